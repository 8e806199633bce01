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
    connect(this, &QQuickItem::widthChanged, this, &SnapPager::pageCountChanged);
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
    // Held still before the release, the drag ends with no speed.
    const double now = clock::Time();
    if (now - m_trail.back().time > kSpeedSpan)
        return 0;
    const double span = now - m_trail.front().time;
    return span > 0 ? (m_trail.back().x - m_trail.front().x) / span : 0;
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
