/*
 * Sizes the cells of a card grid to the width at hand. One way hands the work to
 * `FitEqualColumns`; the other searches for a column count whose cells stay within 1.7 times the
 * reference width, then spreads the spare width over gaps and sides.
 */
#include "shell/utility/GridFitting.h"

#include "engine/core/Numbers.h"

#include <algorithm>

namespace trelm::Utility {

namespace {

constexpr double kMinimumGap = 15;
constexpr int kMostColumns = 200;

int ColumnsFor(int customElementCount)
{
    return customElementCount == -1 ? kCardsPerRow : customElementCount;
}

} // namespace

void AdjustGridCellSize(GridLayout& grid, double screenWidth, int customElementCount)
{
    FitEqualColumns(grid, screenWidth, ColumnsFor(customElementCount));
}

void AdjustGridLayout(GridLayout* grid, QSizeF scale, int customElementCount)
{
    if (!grid)
        return;
    grid->columnCount = ColumnsFor(customElementCount);
    const double width = grid->width;
    const double referenceWidth = scale.width();
    double cellWidth = 0;
    double left = 0;
    double right = 0;
    double spacing = 0;

    // A single column is centred without minimum gaps: a width of 500 gives a cell of 300 with 100
    // on each side.
    if (customElementCount == 1) {
        left = right = engine::RoundToInt(width * 0.2);
        cellWidth = width * 0.6;
    } else {
        left = std::max(grid->paddingLeft, kMinimumGap);
        right = std::max(grid->paddingRight, kMinimumGap);
        spacing = std::max(grid->spacingX, kMinimumGap);
        if (width - left - right <= 0)
            return;
        const double maxCell = referenceWidth * 1.7;
        const double extra = referenceWidth * 0.1;
        int columns = grid->columnCount;
        double remainder = 0;
        int gaps = 0;
        // With width 1000, reference width 180 and gaps of 15, three columns would need cells of
        // 313.3, above the limit of 306. Capped at 306 they leave 22 spare, within the 72 that
        // gaps and sides may take, so three columns stay and each gap grows to 26.
        for (;; ++columns) {
            if (columns > kMostColumns)
                return;
            gaps = std::max(columns - 1, 0);
            const double cell = (width - left - right - spacing * gaps) / columns;
            if (cell <= maxCell) {
                cellWidth = cell;
                remainder = width - (spacing * gaps + cell * columns + left + right);
                break;
            }
            remainder = width - (maxCell * columns + spacing * gaps + left + right);
            // The small addend absorbs floating-point rounding at the limit.
            if (remainder <= 2 * extra + extra * gaps + 0.0001) {
                cellWidth = maxCell;
                break;
            }
        }
        grid->columnCount = columns;
        if (remainder > 0) {
            // The spare width goes first into the gaps, then, up to a tenth of a cell, into each side.
            const double extraGaps = extra * gaps;
            const double toGaps = std::min(extraGaps, remainder);
            const double side = std::min(extra, std::max(remainder - toGaps, 0.0) * 0.5);
            if (gaps > 0)
                spacing = std::max(spacing + toGaps / gaps, kMinimumGap);
            left = std::max(double(engine::RoundToInt(left + side)), kMinimumGap);
            right = std::max(double(engine::RoundToInt(right + side)), kMinimumGap);
        }
    }
    // Height follows width in the proportions of `scale`; the lower bound keeps a zero reference
    // width from dividing.
    grid->cellSize = {cellWidth, scale.height() / std::max(referenceWidth, 0.000001) * cellWidth};
    grid->spacingX = spacing;
    grid->paddingLeft = engine::RoundToInt(left);
    grid->paddingRight = engine::RoundToInt(right);
}

} // namespace trelm::Utility
