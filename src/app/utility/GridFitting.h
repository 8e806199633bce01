#pragma once

#include <QSizeF>

/// Fits card grids to a width. A count of -1 is `UIManager::currentElementCount`.
namespace trelm::Utility {

/// What a grid's layout is made of, in canvas units.
struct GridLayout {
    /// The grid's own width.
    double width = 0;
    QSizeF cellSize;
    double spacingX = 0;
    double spacingY = 0;
    double paddingLeft = 0;
    double paddingRight = 0;
    int columnCount = 1;
};

/// Equal columns across the width; the cells keep their shape.
void AdjustGridCellSize(GridLayout& grid, double screenWidth, int customElementCount = -1);

/// Fills the grid's own width with cells shaped like `scale`, adding columns where they would grow too large.
void AdjustGridLayout(GridLayout* grid, QSizeF scale, int customElementCount = -1);

} // namespace trelm::Utility
