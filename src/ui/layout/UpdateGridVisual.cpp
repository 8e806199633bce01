#include "UpdateGridVisual.h"

#include "GridCells.h"

#include <algorithm>

namespace trelm {

void UpdateGridVisual::Start()
{
    UpdateGrid();
    // A window that changes width refits the grid, as a phone turned on its side would.
    connect(grid(), &QQuickItem::widthChanged, this, &UpdateGridVisual::UpdateGrid);
}

void UpdateGridVisual::UpdateGrid()
{
    QQuickItem* positioner = grid();
    if (!positioner)
        return;
    Utility::GridLayout layout;
    layout.width = positioner->width();
    layout.cellSize = designCellSize();
    layout.spacingX = positioner->property("columnSpacing").toDouble();
    layout.paddingLeft = positioner->property("leftPadding").toDouble();
    layout.paddingRight = positioner->property("rightPadding").toDouble();
    const int columns = std::max(positioner->property("columns").toInt(), 1);
    Utility::FitEqualColumns(layout, layout.width, columns);
    SetCellWidth(layout.cellSize.width());
    SetCellHeight(layout.cellSize.height());
}

} // namespace trelm
