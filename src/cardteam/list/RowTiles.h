#pragma once

#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace trelm {

/// The tiles of that type among a row layout's children, in their order.
template <typename Tile>
std::vector<QPointer<Tile>> TilesOf(QQuickItem* layout)
{
    std::vector<QPointer<Tile>> tiles;
    for (QQuickItem* child : layout->childItems()) {
        if (auto* tile = qobject_cast<Tile*>(child))
            tiles.emplace_back(tile);
    }
    return tiles;
}

/// Fills a grid row's tiles, one a column: the tile of each column whose item is present is shown and filled with
/// it and the index `indexOf(column)` gives; the others, and all of them without items, are hidden.
template <typename Tile, typename Item, typename IndexOf>
void FillRowTiles(const std::vector<QPointer<Tile>>& tiles, const std::vector<std::shared_ptr<Item>>* items,
                  IndexOf indexOf)
{
    for (std::size_t column = 0; column < tiles.size(); ++column) {
        Tile* tile = tiles[column];
        if (!tile)
            continue;
        const bool present = items && column < items->size() && (*items)[column];
        tile->SetActive(present);
        if (present)
            tile->UpdateTuple((*items)[column], indexOf(column));
    }
}

} // namespace trelm
