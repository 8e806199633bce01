#pragma once

#include <QSizeF>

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

/// That many equal columns across the width (one column takes 60% of it); the cells keep their shape.
void FitEqualColumns(GridLayout& grid, double screenWidth, int count);

} // namespace trelm::Utility
