/*
 * Works out equal cell widths from what the gaps and paddings leave: 1000 wide, 100 taken, 3
 * columns gives 300 each. `count` must be at least 1.
 */
#include "GridCells.h"

namespace trelm::Utility {

void FitEqualColumns(GridLayout& grid, double screenWidth, int count)
{
    const double width = screenWidth - (grid.spacingX * (count - 1) + grid.paddingLeft + grid.paddingRight);
    const double cellWidth = count == 1 ? width * 0.6 : width / count;
    const double aspect = grid.cellSize.width() > 0 ? grid.cellSize.height() / grid.cellSize.width() : 1;
    grid.cellSize = {cellWidth, cellWidth * aspect};
    grid.columnCount = count;
}

} // namespace trelm::Utility
