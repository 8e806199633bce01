/*
 * Lays tiles out in centred rows and moves them there, either at once or with staggered tweens.
 * Playing the arrangement first stacks the tiles at one point, waits, then animates them to
 * positions computed from their index and the tile count. Removing a tile shortens the list and
 * snaps the rest. Positions are reckoned from the content's centre with y up and converted to item
 * coordinates when applied.
 */
#include "devtools/layout/TestAnimation.h"

#include "engine/core/Tween.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace trelm::devtools {

TestAnimation::TestAnimation(QQuickItem* parent) : engine::Component(parent)
{
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(true);
}

void TestAnimation::keyPressEvent(QKeyEvent* event)
{
    // Holding Space down would otherwise start the arrangement over and over.
    if (event->isAutoRepeat())
        return;
    if (event->key() == Qt::Key_Space)
        PlayCardAnimatedArrangement();
    else if (event->key() == Qt::Key_S)
        RemoveCard();
    else
        engine::Component::keyPressEvent(event);
}

QPointF TestAnimation::TargetOf(int index, int count) const
{
    // A column count below 1 is taken as one column.
    const int c = std::max(1, columns());
    const double w = cellSize().width(), h = cellSize().height();
    const double sx = spacing().width(), sy = spacing().height();
    // Rounds up: 7 tiles in 3 columns need 3 rows.
    const int rows = (count + c - 1) / c;
    const double viewportHeight = viewport()->height(), contentHeight = content()->height();

    // The first row's centre when the grid starts at the top of the viewport, or of the grid
    // itself if that is taller. Two rows of 420 with spacing 24 and no padding need 864; in a
    // viewport of 1000 that gives 500 - 210 = 290.
    const double centreStart =
        std::max(viewportHeight, h * rows + sy * (rows - 1) + paddingTop() + paddingBottom()) / 2 - h / 2;
    double start = centreStart;
    if (expandDownwards()) {
        const double top = contentHeight / 2 - h / 2 - paddingTop();
        // Several rows use the centred start; a single row takes the lower of the two starts,
        // unless it is centred at 0 just below.
        start = count > c || centreStart < top ? centreStart : top;
        if (rows == 1 && centerIfSingleRow())
            start = 0;
    }
    const int k = index % c, r = index / c;
    // The last row may be short: with 5 tiles in 3 columns it holds 2. At width 300 and spacing 24
    // these span 624, so their centres lie at -162 and 162.
    const int inRow = r == rows - 1 ? count - c * r : c;
    const double x = (w + sx) * k + w / 2 - (w * inRow + sx * (inRow - 1)) / 2;
    return {x, start - (h + sy) * r};
}

void TestAnimation::Place(QQuickItem* tile, QPointF position) const
{
    // Item coordinates start at the top left with y down, so y is subtracted, and half the tile's
    // size turns its centre into its corner.
    tile->setX(content()->width() / 2 + position.x() - tile->width() / 2);
    tile->setY(content()->height() / 2 - position.y() - tile->height() / 2);
}

void TestAnimation::AnimateCards(bool forceSnap)
{
    const auto& tiles = tuplePoolRect();
    const int count = static_cast<int>(tiles.size());
    if (count == 0)
        return;
    keepTopInsideViewport = count <= std::max(1, columns());
    for (int i = 0; i < count; ++i) {
        QQuickItem* tile = tiles[i];
        // A destroyed tile is passed over but still counts, so its place in the grid stays empty.
        if (!engine::IsAlive(tile))
            continue;
        // The size comes first, because the corner positions below depend on it.
        tile->setSize(cellSize());
        const QPointF target = TargetOf(i, count);
        if (forceSnap) {
            // A tween still running would pull the tile away from its snapped place.
            engine::Tween::KillAll(tile);
            Place(tile, target);
            continue;
        }
        const double x = content()->width() / 2 + target.x() - tile->width() / 2;
        const double y = content()->height() / 2 - target.y() - tile->height() / 2;
        // Both axes share one delay and duration, so a tile moves in a straight line. At the
        // default stagger of 0.04, the third tile starts 0.08 seconds after the first.
        for (const auto& [property, to] : {std::pair{"x", x}, std::pair{"y", y}})
            engine::Tween::Property(tile, property, to, arrangementDuration())
                .SetEase(arrangementEase)
                .SetDelay(arrangementStagger() * i);
    }
}

void TestAnimation::SetupAtCenter()
{
    // The viewport's middle when the content is scrolled to its top: content 2000 high in a
    // viewport of 1000 gives 500 above the content's centre.
    const double offset = (content()->height() - viewport()->height()) / 2;
    for (QQuickItem* tile : tuplePoolRect()) {
        if (!engine::IsAlive(tile))
            continue;
        engine::Tween::KillAll(tile);
        Place(tile, {0, offset});
        tile->setVisible(true);
    }
}

engine::Routine TestAnimation::PlayArrangement()
{
    if (tuplePoolRect().isEmpty())
        co_return;
    SetupAtCenter();
    co_await engine::Seconds(delayBeforeAnimationStart());
    AnimateCards(false);
}

void TestAnimation::RemoveCard()
{
    if (!removeCardRt())
        return;
    removeCardRt()->setVisible(false);
    // Taken out before the rest are arranged, so that they close the gap. A second call finds
    // nothing to remove and merely snaps the tiles again.
    m_tuplePoolRect.removeAll(removeCardRt());
    AnimateCards(true);
}

} // namespace trelm::devtools
