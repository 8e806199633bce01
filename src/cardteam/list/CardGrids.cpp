/*
 * Fits a grid's cells, columns and padding to its width. Each public function gives
 * FitNowAndOnResize a rule that edits a copy of the layout, which is then written back whole.
 */
#include "cardteam/list/CardGrids.h"

#include "shell/utility/GridFitting.h"

#include "engine/theme/Theme.h"

#include <algorithm>

namespace trelm::cardteam {

namespace {

// The fitting runs now, and again whenever the grid's width changes, as a resized window changes it.
template <typename Fit>
void FitNowAndOnResize(DynamicScroll* grid, Fit fit)
{
    if (!grid)
        return;
    // The layout is read anew on each run, so a refit works from the width of that moment.
    const auto apply = [grid, fit] {
        Utility::GridLayout layout = grid->GridLayout();
        fit(layout);
        grid->SetGridLayout(layout);
    };
    apply();
    grid->RefitOnResize(apply);
}

} // namespace

void FitGrid(DynamicScroll* grid, QSizeF designCell, int columns)
{
    FitNowAndOnResize(grid, [designCell, columns](Utility::GridLayout& layout) {
        // Starts again from the designed size, so refits do not build on an earlier result.
        layout.cellSize = designCell;
        Utility::AdjustGridLayout(&layout, designCell, columns);
    });
}

void FitTiles(DynamicScroll* grid, QSizeF designCell)
{
    FitNowAndOnResize(grid, [designCell](Utility::GridLayout& layout) {
        layout.cellSize = designCell;
        const double spacing = std::max(layout.spacingX, double(engine::Theme::kGap));
        const double inner = layout.width - 2 * engine::Theme::kMargin;
        // Columns need one spacing fewer than their number, hence the spacing added to the width.
        // With 1000 inside, cells of 300 and spacing 20, 1020 / 320 gives 3.
        const int columns = std::max(1, int((inner + spacing) / (designCell.width() + spacing)));
        if (columns == 1) {
            // Half the leftover on each side: width 500 and a cell of 300 give 100. A cell wider
            // than the grid gets no padding.
            const double side = std::max((layout.width - designCell.width()) / 2, 0.0);
            layout.columnCount = 1;
            layout.paddingLeft = side;
            layout.paddingRight = side;
            return;
        }
        layout.paddingLeft = layout.paddingRight = engine::Theme::kMargin;
        layout.spacingX = spacing;
        Utility::AdjustGridLayout(&layout, designCell, columns);
    });
}

void FitColumns(DynamicScroll* grid, QSizeF designCell, int columns)
{
    FitNowAndOnResize(grid, [designCell, columns](Utility::GridLayout& layout) {
        layout.cellSize = designCell;
        Utility::AdjustGridCellSize(layout, layout.width, columns);
    });
}

} // namespace trelm::cardteam
