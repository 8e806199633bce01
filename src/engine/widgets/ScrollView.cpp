#include "engine/widgets/ScrollView.h"

#include <QWheelEvent>

namespace engine {
namespace {

// The share of the range that the content can travel; a view that fits its content counts its own size.
double Travel(double content, double view)
{
    return content > view ? content - view : std::max(view, 1.0);
}

// How far the content can move: a view that fits its content does not move it.
double Room(double content, double view)
{
    return std::max(content - view, 0.0);
}

} // namespace

ScrollView::ScrollView(QQuickItem* parent) : QQuickFlickable(parent)
{
    setBoundsBehavior(DragAndOvershootBounds);
    setClip(true);
    const auto moved = [this] {
        Q_EMIT positionChanged();
        onValueChanged.Raise({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
    };
    connect(this, &QQuickFlickable::contentYChanged, this, moved);
    connect(this, &QQuickFlickable::contentXChanged, this, moved);
    connect(this, &QQuickFlickable::draggingChanged, this, [this] {
        if (isDragging())
            onBeginDrag.Raise();
        else
            onEndDrag.Raise();
    });
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    QQuickFlickable::wheelEvent(event);
    onWheel.Raise(event->angleDelta().y());
}

double ScrollView::VerticalNormalizedPosition() const
{
    return 1 - (contentY() - originY()) / Travel(contentHeight(), height());
}

void ScrollView::SetVerticalNormalizedPosition(double position)
{
    setContentY(originY() + (1 - position) * Room(contentHeight(), height()));
}

double ScrollView::HorizontalNormalizedPosition() const
{
    return (contentX() - originX()) / Travel(contentWidth(), width());
}

void ScrollView::SetHorizontalNormalizedPosition(double position)
{
    setContentX(originX() + position * Room(contentWidth(), width()));
}

} // namespace engine
