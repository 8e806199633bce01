#pragma once

#include "ui/list/DynamicScroll.h"

#include <QSizeF>

/// Card grids fitted to their width through the app's grid utilities. A column count of -1 is the count that the
/// mode's card grids share.
namespace trelm::cardteam {

/// Cells shaped like `designCell` across the grid's width, as large as they may grow: a column is added where
/// they would grow too large, and one column takes three fifths of the width.
void FitGrid(DynamicScroll* grid, QSizeF designCell, int columns = -1);

/// As many columns of `designCell` as the width holds, at least one. One column keeps the designed size, centred;
/// more are fitted as `FitGrid` fits them, so the tiles keep about their size as the width grows.
void FitTiles(DynamicScroll* grid, QSizeF designCell);

/// That many equal columns across the grid's width, the cells keeping the shape of `designCell`.
void FitColumns(DynamicScroll* grid, QSizeF designCell, int columns);

} // namespace trelm::cardteam
