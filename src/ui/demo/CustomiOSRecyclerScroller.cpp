/*
 * Scrolls a long list by moving one content item and reusing a small set of cells for the items in
 * view. A press and its moves shift the content directly; the release hands a speed to Coast,
 * which carries on frame by frame until it slows down. LateUpdate runs Coast before Recycle, so
 * cells are matched to the position the content has just taken. That position is kept nowhere but
 * in the content's own x or y.
 */
#include "CustomiOSRecyclerScroller.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/widgets/Label.h"

#include <QMouseEvent>

#include <cmath>

namespace trelm {

namespace {
// Speed gained per second for each unit of overshoot; negative, so that it points back towards the
// edge.
constexpr double kSpring = -10;
constexpr double kEdgeKeep = 0.9;
constexpr double kMaxSpeed = 8000;
} // namespace

CustomiOSRecyclerScroller::CustomiOSRecyclerScroller(QQuickItem* parent) : Component(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void CustomiOSRecyclerScroller::Awake()
{
    if (!contentRectTransform() || !viewportRectTransform() || m_cellPrefab.isEmpty()) {
        engine::log::Error("[CustomiOSRecyclerScroller] The content, the viewport and the cell template must be "
                           "assigned.");
        SetEnabledSelf(false);
        return;
    }
    m_template = engine::Template(m_cellPrefab);
    m_viewportLength = IsVertical() ? viewportRectTransform()->height() : viewportRectTransform()->width();
    if (IsVertical())
        contentRectTransform()->setHeight(ContentLength());
    else
        contentRectTransform()->setWidth(ContentLength());
}

double CustomiOSRecyclerScroller::ScrollPosition() const
{
    // The content moves up (or left) as the scroll goes on.
    return IsVertical() ? -contentRectTransform()->y() : -contentRectTransform()->x();
}

void CustomiOSRecyclerScroller::SetScrollPosition(double position)
{
    if (IsVertical())
        contentRectTransform()->setY(-position);
    else
        contentRectTransform()->setX(-position);
}

// Negated to run the same way as ScrollPosition: a finger going up from y 300 to 260 gives -300,
// then -260, so the scroll grows by 40.
double CustomiOSRecyclerScroller::Along(QPointF point) const
{
    return IsVertical() ? -point.y() : -point.x();
}

QList<int> CustomiOSRecyclerScroller::ActiveIndices() const
{
    QList<int> indices;
    for (const auto& [index, cell] : m_activeCells)
        indices.append(index);
    return indices;
}

QQuickItem* CustomiOSRecyclerScroller::CellOf(int index) const
{
    const auto found = m_activeCells.find(index);
    return found == m_activeCells.end() ? nullptr : found->second.data();
}

void CustomiOSRecyclerScroller::LateUpdate()
{
    if (m_isCoasting) {
        engine::frames::Request(); // a coast moves with the frames' time until it stops
        Coast();
    }
    Recycle();
}

void CustomiOSRecyclerScroller::Coast()
{
    const double dt = engine::clock::DeltaTime();
    double velocity = IsVertical() ? m_currentVelocity.y() : m_currentVelocity.x();
    double position = ScrollPosition() + velocity * dt;
    velocity *= m_DecelerationRate;
    // Past either end the content is pulled back, and loses a tenth of the overshoot a frame.
    const double end = ContentLength() < m_viewportLength ? 0 : ContentLength() - m_viewportLength;
    // With 100 cells of 100 and a viewport of 800, end is 9200. At 9300, a frame of 0.016 s
    // changes the speed by -16 and brings the position to 9290.
    if (position > end) {
        velocity += (position - end) * kSpring * dt;
        position = end + (position - end) * kEdgeKeep;
    } else if (position < 0) {
        velocity += position * kSpring * dt;
        position *= kEdgeKeep;
    }
    SetScrollPosition(position);
    velocity = std::clamp(velocity, -kMaxSpeed, kMaxSpeed);
    m_currentVelocity = IsVertical() ? QVector2D(0, velocity) : QVector2D(velocity, 0);
    // The threshold is compared with the squared speed, so the default 50 ends the coast below
    // about 7 units a second.
    if (m_currentVelocity.lengthSquared() < m_StopThreshold) {
        m_isCoasting = false;
        m_currentVelocity = {};
    }
}

void CustomiOSRecyclerScroller::Recycle()
{
    if (!contentRectTransform() || !m_template.IsSet())
        return;
    const double position = ScrollPosition();
    // The range leaves out last and takes in partly visible cells: position 250, a viewport of 800
    // and cells of 100 give 2 and 11, so items 2 to 10. The clamps keep an overshoot from asking
    // for items that do not exist.
    const int first = std::clamp(int(std::floor(position / m_cellSize)), 0, m_totalItemCount);
    const int last = std::clamp(int(std::ceil((position + m_viewportLength) / m_cellSize)), 0, m_totalItemCount);
    // Cells that left the view are pooled before new ones are taken, so the loop below can reuse
    // them in the same pass.
    for (auto it = m_activeCells.begin(); it != m_activeCells.end();) {
        if (it->first >= first && it->first < last) {
            ++it;
            continue;
        }
        // A cell destroyed elsewhere reads as null here; its entry is dropped without reaching the
        // pool.
        if (it->second) {
            it->second->setVisible(false);
            m_pooledCells.append(it->second);
        }
        it = m_activeCells.erase(it);
    }
    for (int i = first; i < last; ++i) {
        if (m_activeCells.contains(i))
            continue;
        QQuickItem* cell = TakeCell();
        if (!cell)
            return;
        m_activeCells[i] = cell;
        // A pooled cell still has the place and text of its former item, so both are set again.
        cell->setPosition(IsVertical() ? QPointF(0, m_cellSize * i) : QPointF(m_cellSize * i, 0));
        if (auto* label = cell->findChild<engine::Label*>())
            label->SetText(QString("Item %1").arg(i + 1));
    }
}

QQuickItem* CustomiOSRecyclerScroller::TakeCell()
{
    while (!m_pooledCells.isEmpty()) {
        QPointer<QQuickItem> cell = m_pooledCells.takeFirst();
        if (cell) {
            cell->setVisible(true);
            return cell;
        }
    }
    QQuickItem* cell = m_template.Instantiate(contentRectTransform());
    if (!cell)
        return nullptr;
    if (IsVertical())
        cell->setSize({contentRectTransform()->width(), m_cellSize});
    else
        cell->setSize({m_cellSize, contentRectTransform()->height()});
    return cell;
}

void CustomiOSRecyclerScroller::mousePressEvent(QMouseEvent* event)
{
    m_isDragging = true;
    m_isCoasting = false;
    m_currentVelocity = {};
    m_lastDragPosition = Along(event->position());
    m_dragStartTime = engine::clock::Time();
    event->accept();
}

void CustomiOSRecyclerScroller::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_isDragging)
        return;
    const double at = Along(event->position());
    // No limit is applied here, so the content can be dragged past either end; Coast pulls it back
    // after the release.
    SetScrollPosition(ScrollPosition() + at - m_lastDragPosition);
    m_lastDragPosition = at;
    m_dragStartTime = engine::clock::Time() - VelocityCalculationTime;
}

void CustomiOSRecyclerScroller::mouseReleaseEvent(QMouseEvent* event)
{
    if (!std::exchange(m_isDragging, false))
        return;
    // A move sets the start time 0.05 s back, so a release 12 units further on, with the clock
    // unchanged, counts as 240 units a second. A press without a move can leave no elapsed time,
    // and the floor avoids dividing by zero.
    const double elapsed = std::max(engine::clock::Time() - m_dragStartTime, 1e-6);
    const double speed = (Along(event->position()) - m_lastDragPosition) / elapsed;
    QVector2D velocity = IsVertical() ? QVector2D(0, speed) : QVector2D(speed, 0);
    if (m_currentVelocity.lengthSquared() > 0.01)
        velocity = velocity * m_VelocityBlendFactor + m_currentVelocity * (1 - m_VelocityBlendFactor);
    m_currentVelocity = velocity;
    // Set even when the speed is zero, because the pull back from the ends happens only in Coast.
    m_isCoasting = true;
}

} // namespace trelm
