#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <QVector2D>

#include <map>

namespace trelm {

/// A demonstration scroller with momentum, elastic ends and recycled cells numbered "Item 1" onwards.
/// Nothing of the app uses it; it shows the technique on its own.
class CustomiOSRecyclerScroller : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

public:
    enum class ScrollDirection { Vertical, Horizontal };
    Q_ENUM(ScrollDirection)

private:
    SCENE_VALUE(ScrollDirection, direction, ScrollDirection::Vertical)
    SCENE_VALUE(double, DecelerationRate, 0.96)
    SCENE_VALUE(double, VelocityBlendFactor, 0.7)
    SCENE_VALUE(double, StopThreshold, 50)
    SCENE_OPTIONAL_REF(QQuickItem, contentRectTransform)
    SCENE_OPTIONAL_REF(QQuickItem, viewportRectTransform)
    /// The resource path of a cell's view; its first label shows the item's number.
    SCENE_VALUE(QString, cellPrefab)
    SCENE_VALUE(double, cellSize, 100)
    SCENE_VALUE(int, totalItemCount, 100)

public:
    static constexpr double VelocityCalculationTime = 0.05;

    explicit CustomiOSRecyclerScroller(QQuickItem* parent = nullptr);

    /// The items that have a cell on screen, in order.
    QList<int> ActiveIndices() const;
    QQuickItem* CellOf(int index) const;
    int PooledCount() const { return int(m_pooledCells.size()); }
    QVector2D Velocity() const { return m_currentVelocity; }
    bool IsCoasting() const { return m_isCoasting; }
    /// Along the axis, as the app counts: 0 at the start, growing as later items come into view.
    double ScrollPosition() const;
    void SetScrollPosition(double position);

protected:
    void Awake() override;
    void Start() override { Recycle(); }
    void LateUpdate() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsVertical() const { return m_direction == ScrollDirection::Vertical; }
    double ContentLength() const { return m_cellSize * m_totalItemCount; }
    /// The pointer along the axis, growing as content that follows it moves towards later items.
    double Along(QPointF point) const;
    void Coast();
    void Recycle();
    QQuickItem* TakeCell();

    engine::Template m_template;
    double m_viewportLength = 0;
    QVector2D m_currentVelocity;
    bool m_isCoasting = false;
    bool m_isDragging = false;
    double m_lastDragPosition = 0;
    double m_dragStartTime = 0;
    std::map<int, QPointer<QQuickItem>> m_activeCells;
    QList<QPointer<QQuickItem>> m_pooledCells;
};

} // namespace trelm
