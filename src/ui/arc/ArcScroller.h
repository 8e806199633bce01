#pragma once

#include "ui/list/DynamicScrollTuple.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <QPointer>
#include <QVector2D>

#include <vector>

namespace trelm {

/// A carousel of cards along a curve around a centred card: the cards shrink, turn and fade with their distance
/// from the centre, follow the finger, glide to a whole card when let go, and the centred card has focus.
/// A press on a card's button that moves on becomes a drag of the carousel and no tap. A card that wants the turn
/// about its upright axis shows it from its `yRotation` property.
class ArcScroller : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

public:
    enum class PathType { CircleSegment, Spiral, Parabola };
    Q_ENUM(PathType)

private:
    SCENE_REF(QQuickItem, content)
    SCENE_VALUE(double, radius, 300)
    SCENE_VALUE(double, angleBetweenItems, 15)
    SCENE_VALUE(double, arcRotationOffset, 0)
    SCENE_VALUE(double, verticalCompression, 0.5)
    SCENE_VALUE(PathType, pathType, PathType::CircleSegment)
    SCENE_VALUE(double, spiralRadiusStep, 40)
    SCENE_VALUE(QVector2D, parabolaParams, 140, -38)
    SCENE_VALUE(bool, invertHorizontal, false)
    SCENE_VALUE(bool, invertVertical, false)
    SCENE_VALUE(double, focusedScale, 1.2)
    SCENE_VALUE(double, minScale, 0.7)
    SCENE_VALUE(double, snapLerpSpeed, 12)
    SCENE_VALUE(bool, fadeWithDistance, true)
    SCENE_VALUE(double, minAlpha, 0.3)
    SCENE_VALUE(bool, useYRotation, true)
    SCENE_VALUE(double, yRotationPerItem, 22)
    SCENE_VALUE(double, maxYRotation, 90)
    SCENE_VALUE(double, zTiltMultiplier, 0.3)
    SCENE_VALUE(double, pixelsPerItem, 160)
    SCENE_VALUE(bool, continuousDrag, true)
    SCENE_VALUE(double, stepDeadZone, 8)
    SCENE_VALUE(bool, animateStep, true)
    SCENE_VALUE(double, cancelClickDragThreshold, 12)
    /// Drags that start on a card's button move the carousel.
    SCENE_VALUE(bool, autoAddRelayToItems, true)

public:
    explicit ArcScroller(QQuickItem* parent = nullptr);

    engine::Event<int> OnIndexChanged;

    /// Rebuilds the carousel from the cards, one card made from the template for each, and centres the first.
    template <typename T>
    void SetupItems(const std::vector<std::shared_ptr<T>>& cards, const engine::Template& itemPrefab,
                    const std::function<void()>& onComplete = {});

    void SnapToIndex(int index, bool immediate = false);
    Q_INVOKABLE void Next() { SnapToIndex(m_targetIndex + 1); }
    Q_INVOKABLE void Previous() { SnapToIndex(m_targetIndex - 1); }
    Q_INVOKABLE void OnCardSelected();

    double ScrollPosition() const { return m_scrollPosition; }
    int TargetIndex() const { return m_targetIndex; }
    const QList<QPointer<QQuickItem>>& Items() const { return m_items; }
    IDynamicScrollTuple* FocusedCard() const { return m_focusedCard; }

    // The drag, as the pointer drives it; positions along the carousel, in canvas units.
    void OnBeginDrag(QPointF pointer);
    void OnDrag(QPointF pointer);
    void OnEndDrag();

protected:
    void Update() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void Reset();
    void Append(QQuickItem* card, IDynamicScrollTuple* tuple);
    void Finish(const std::function<void()>& onComplete);
    void Layout();
    void UpdateFocus();
    int Count() const { return int(m_items.size()); }
    int Nearest(double position) const;

    QList<QPointer<QQuickItem>> m_items;
    std::vector<IDynamicScrollTuple*> m_tuples;
    IDynamicScrollTuple* m_focusedCard = nullptr;
    double m_scrollPosition = 0;
    int m_targetIndex = 0;
    double m_dragStartScrollPos = 0;
    QPointF m_dragStartPointer;
    bool m_steppedThisDrag = false;
    bool m_isDragging = false;
    int m_lastFocusedIndex = -1;
    // A press on a card, until it has moved far enough to be a drag.
    std::optional<QPointF> m_cardPress;
    /// Where a press on the carousel itself began, until it moves far enough to be a drag.
    std::optional<QPointF> m_pressAt;
};

template <typename T>
void ArcScroller::SetupItems(const std::vector<std::shared_ptr<T>>& cards, const engine::Template& itemPrefab,
                             const std::function<void()>& onComplete)
{
    engine::log::Info("ArcScroller SetupItems called with {0} items.", cards.size());
    Reset();
    for (size_t i = 0; i < cards.size(); ++i) {
        QQuickItem* card = itemPrefab.Instantiate(content());
        auto* tuple = dynamic_cast<DynamicScrollTupleBase*>(card);
        if (tuple)
            tuple->Bind(cards[i], int(i));
        Append(card, tuple);
    }
    Finish(onComplete);
}

} // namespace trelm
