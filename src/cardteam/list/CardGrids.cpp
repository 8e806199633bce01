#include "cardteam/list/CardGrids.h"

#include "shell/utility/GridFitting.h"

namespace trelm::cardteam {

void FitGrid(DynamicScroll* grid, QSizeF designCell, int columns)
{
    if (!grid)
        return;
    Utility::GridLayout layout = grid->GridLayout();
    layout.cellSize = designCell;
    Utility::AdjustGridLayout(&layout, designCell, columns);
    grid->SetGridLayout(layout);
}

void FitColumns(DynamicScroll* grid, QSizeF designCell, int columns)
{
    if (!grid)
        return;
    Utility::GridLayout layout = grid->GridLayout();
    layout.cellSize = designCell;
    Utility::AdjustGridCellSize(layout, layout.width, columns);
    grid->SetGridLayout(layout);
}

} // namespace trelm::cardteam
