#pragma once

#include <QSizeF>

namespace engine {
class LayoutGroup;
}

/// Fits card grids to a width. A count of -1 is `UIManager::currentElementCount`.
namespace trelm::Utility {

/// Equal columns across the width; the cells keep their shape.
void AdjustGridCellSize(engine::LayoutGroup* grid, double screenWidth, int customElementCount = -1);

/// Fills the grid's own width with cells shaped like `scale`, adding columns where they would grow too large.
void AdjustGridLayout(engine::LayoutGroup* grid, QSizeF scale, int customElementCount = -1);

} // namespace trelm::Utility
