#pragma once

#include "engine/scene/Component.h"

#include <QEasingCurve>
#include <QPointF>
#include <QQmlListProperty>

namespace trelm::devtools {

/// Arranges card tiles in a grid whose every row is centred, and animates them there from the centre. Space plays
/// the arrangement; S removes the chosen tile and snaps the rest to their new places.
class TestAnimation : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(double, delayBeforeAnimationStart, 0.5)
    SCENE_VALUE(double, arrangementDuration, 0.6)
    SCENE_VALUE(double, arrangementStagger, 0.04)
    SCENE_VALUE(bool, expandDownwards, true)
    SCENE_VALUE(bool, centerIfSingleRow, true)
    /// The card tiles, in order.
    Q_PROPERTY(QQmlListProperty<QQuickItem> tuplePoolRect READ TuplePoolRectProperty)
    SCENE_REF(QQuickItem, viewport)
    SCENE_REF(QQuickItem, content)
    SCENE_OPTIONAL_REF(QQuickItem, removeCardRt)
    // The grid: its column count, cell size, spacing and padding.
    SCENE_VALUE(int, columns, 3)
    SCENE_VALUE(QSizeF, cellSize, QSizeF(300, 420))
    SCENE_VALUE(QSizeF, spacing, QSizeF(24, 24))
    SCENE_VALUE(double, paddingTop, 0)
    SCENE_VALUE(double, paddingBottom, 0)

public:
    explicit TestAnimation(QQuickItem* parent = nullptr);

    QEasingCurve arrangementEase{QEasingCurve::OutCubic};
    /// Whether all tiles fit in one row, as of the last arrangement.
    bool keepTopInsideViewport = true;

    Q_INVOKABLE void PlayCardAnimatedArrangement() { StartCoroutine(PlayArrangement()); }
    Q_INVOKABLE void RemoveCard();
    void AnimateCards(bool forceSnap);
    void SetupAtCenter();

    const QList<QQuickItem*>& tuplePoolRect() const { return m_tuplePoolRect; }
    QQmlListProperty<QQuickItem> TuplePoolRectProperty() { return {this, &m_tuplePoolRect}; }

    /// Where the tile of that index goes, from the content's centre with y up.
    QPointF TargetOf(int index, int count) const;

protected:
    void Start() override { forceActiveFocus(); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    engine::Routine PlayArrangement();
    /// Places a tile by its anchored position: from the content's centre, y up.
    void Place(QQuickItem* tile, QPointF position) const;

    QList<QQuickItem*> m_tuplePoolRect;
};

} // namespace trelm::devtools
