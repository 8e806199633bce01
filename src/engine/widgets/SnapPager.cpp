#include "engine/widgets/SnapPager.h"

#include "engine/core/Clock.h"

#include <cmath>

namespace engine {
namespace {

// A flick this fast, in units a second, turns the page however little it moved.
constexpr double kTurningSpeed = 600;
// The speed of a release is the content's over this last stretch of the drag.
constexpr double kSpeedSpan = 0.1;

} // namespace

SnapPager::SnapPager(QQuickItem* parent) : ScrollView(parent)
{
    setFlickableDirection(HorizontalFlick);
    m_glide.setDuration(250);
    m_glide.setEasingCurve(QEasingCurve::OutCubic);
    connect(this, &QQuickFlickable::draggingChanged, this, [this] {
        if (isDragging()) {
            m_trail.clear();
            Follow();
        } else {
            Settle();
        }
    });
    connect(this, &QQuickFlickable::contentXChanged, this, [this] {
        if (isDragging())
            Follow();
    });
    connect(this, &QQuickFlickable::contentWidthChanged, this, &SnapPager::pageCountChanged);
    connect(this, &QQuickItem::widthChanged, this, [this] {
        // Wider or narrower pages move the page's place: it stays the one shown, whole.
        if (!isDragging() && width() > 0) {
            m_glide.stop();
            setContentX(m_currentPage * width());
        }
        Q_EMIT pageCountChanged();
    });
}

int SnapPager::PageCount() const
{
    return width() > 0 ? std::max(1, static_cast<int>(std::lround(contentWidth() / width()))) : 0;
}

void SnapPager::GoToPage(int page, bool animated)
{
    page = std::clamp(page, 0, std::max(0, PageCount() - 1));
    m_glide.stop();
    const double target = page * width();
    if (animated) {
        m_glide.setStartValue(contentX());
        m_glide.setEndValue(target);
        m_glide.start();
    } else {
        setContentX(target);
    }
    if (page != m_currentPage) {
        m_currentPage = page;
        Q_EMIT currentPageChanged();
        onPageChanged.Raise(page);
    }
}

void SnapPager::Follow()
{
    // The frame clock, not the view's own speed: that one is sampled at moments of its own and often still holds
    // the speed of the drag's first move, or none, when the finger lifts.
    const double now = clock::Time();
    while (m_trail.size() > 1 && now - m_trail[1].time >= kSpeedSpan)
        m_trail.pop_front();
    m_trail.push_back({now, contentX()});
}

double SnapPager::ReleaseSpeed() const
{
    if (m_trail.size() < 2)
        return 0;
    // Over the last stretch, or the whole drag when it is shorter. The content moves only at the samples, so where
    // it was when the stretch began is the last sample before: a finger held still before the release, or before a
    // flick, adds no speed.
    const double now = clock::Time();
    double since = m_trail.front().time;
    double from = m_trail.front().x;
    for (const Sample& sample : m_trail) {
        if (sample.time <= now - kSpeedSpan) {
            since = now - kSpeedSpan;
            from = sample.x;
        }
    }
    const double span = now - since;
    return span > 0 ? (m_trail.back().x - from) / span : 0;
}

void SnapPager::Settle()
{
    if (width() <= 0)
        return;
    const double velocity = ReleaseSpeed();
    int page = static_cast<int>(std::lround(contentX() / width()));
    if (std::abs(velocity) > kTurningSpeed)
        page = m_currentPage + (velocity > 0 ? 1 : -1);
    cancelFlick();
    GoToPage(page);
}

} // namespace engine
