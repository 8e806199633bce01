#include "engine/widgets/SnapPager.h"

#include <cmath>

namespace engine {
namespace {

// A flick this fast, in units a second, turns the page however little it moved.
constexpr double kTurningSpeed = 600;

} // namespace

SnapPager::SnapPager(QQuickItem* parent) : ScrollView(parent)
{
    setFlickableDirection(HorizontalFlick);
    m_glide.setDuration(250);
    m_glide.setEasingCurve(QEasingCurve::OutCubic);
    connect(this, &QQuickFlickable::draggingChanged, this, [this] {
        if (!isDragging())
            Settle();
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

void SnapPager::Settle()
{
    if (width() <= 0)
        return;
    const double velocity = horizontalVelocity();
    int page = static_cast<int>(std::lround(contentX() / width()));
    if (std::abs(velocity) > kTurningSpeed)
        page = m_currentPage + (velocity > 0 ? 1 : -1);
    cancelFlick();
    GoToPage(page);
}

} // namespace engine
