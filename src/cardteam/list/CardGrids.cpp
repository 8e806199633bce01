#include "cardteam/list/CardGrids.h"

#include "app/utility/GridFitting.h"

#include "engine/theme/Theme.h"

#include <algorithm>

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

void FitTiles(DynamicScroll* grid, QSizeF designCell)
{
    if (!grid)
        return;
    Utility::GridLayout layout = grid->GridLayout();
    layout.cellSize = designCell;
    const double spacing = std::max(layout.spacingX, double(engine::Theme::kGap));
    const double inner = layout.width - 2 * engine::Theme::kMargin;
    const int columns = std::max(1, int((inner + spacing) / (designCell.width() + spacing)));
    if (columns == 1) {
        const double side = std::max((layout.width - designCell.width()) / 2, 0.0);
        layout.columnCount = 1;
        layout.paddingLeft = side;
        layout.paddingRight = side;
    } else {
        layout.paddingLeft = layout.paddingRight = engine::Theme::kMargin;
        layout.spacingX = spacing;
        Utility::AdjustGridLayout(&layout, designCell, columns);
    }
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
