#pragma once

#include "ui/layout/GridCells.h"

/// Fits card grids to a width. A count of -1 is `kCardsPerRow`.
namespace trelm::Utility {

/// Cells in a row of a card grid.
constexpr int kCardsPerRow = 3;

/// Equal columns across the width; the cells keep their shape.
void AdjustGridCellSize(GridLayout& grid, double screenWidth, int customElementCount = -1);

/// Fills the grid's own width with cells shaped like `scale`, adding columns where they would grow too large.
void AdjustGridLayout(GridLayout* grid, QSizeF scale, int customElementCount = -1);

} // namespace trelm::Utility
