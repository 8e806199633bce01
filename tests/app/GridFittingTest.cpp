#include "shell/utility/GridFitting.h"

#include <gtest/gtest.h>

namespace {

using trelm::Utility::AdjustGridLayout;
using trelm::Utility::GridLayout;

TEST(GridFittingTest, OneColumnIsThreeFifthsOfTheWidthWhateverTheCellShape)
{
    for (const QSizeF scale : {QSizeF(300, 420), QSizeF(2000, 100)}) {
        GridLayout grid{.width = 1000, .spacingX = 40, .paddingLeft = 3, .paddingRight = 3, .columnCount = 4};
        AdjustGridLayout(&grid, scale, 1);
        EXPECT_EQ(grid.columnCount, 1);
        EXPECT_DOUBLE_EQ(grid.cellSize.width(), 600);
        EXPECT_DOUBLE_EQ(grid.cellSize.height(), 600 * scale.height() / scale.width());
        EXPECT_EQ(grid.paddingLeft, 200);
        EXPECT_EQ(grid.paddingRight, 200);
        EXPECT_EQ(grid.spacingX, 0);
    }
}

TEST(GridFittingTest, AGridNarrowerThanItsPaddingsOnlyTakesTheCount)
{
    GridLayout grid{.width = 30, .cellSize = {10, 10}, .spacingX = 4, .columnCount = 5};
    AdjustGridLayout(&grid, {300, 420}, 2);
    EXPECT_EQ(grid.columnCount, 2);
    EXPECT_EQ(grid.cellSize, QSizeF(10, 10));
    EXPECT_EQ(grid.spacingX, 4);
    AdjustGridLayout(nullptr, {300, 420}, 2); // nothing to fit
}

TEST(GridFittingTest, CellsFillTheWidthAndKeepTheirShape)
{
    // Three cells of (1080 - 2 * 15 - 2 * 15) / 3 = 340 fit under 1.7 times the reference width of 300.
    GridLayout grid{.width = 1080, .columnCount = 1};
    AdjustGridLayout(&grid, {300, 450}, -1);
    EXPECT_EQ(grid.columnCount, 3);
    EXPECT_DOUBLE_EQ(grid.cellSize.width(), 340);
    EXPECT_DOUBLE_EQ(grid.cellSize.height(), 510);
    EXPECT_EQ(grid.spacingX, 15);
    EXPECT_EQ(grid.paddingLeft, 15);
}

TEST(GridFittingTest, CellsThatWouldGrowTooLargeMakeRoomForAnotherColumn)
{
    // Two cells of 100 would each be 517 wide, far over 170: columns are added until they fit.
    GridLayout grid{.width = 1080};
    AdjustGridLayout(&grid, {100, 100}, 2);
    EXPECT_GT(grid.columnCount, 2);
    EXPECT_LE(grid.cellSize.width(), 170.0001);
    const double used = grid.cellSize.width() * grid.columnCount + grid.spacingX * (grid.columnCount - 1) +
                        grid.paddingLeft + grid.paddingRight;
    EXPECT_NEAR(used, 1080, 1); // the paddings are whole numbers
}

TEST(GridFittingTest, EqualColumnsAcrossAWidth)
{
    GridLayout grid{.cellSize = {200, 300}, .spacingX = 20, .paddingLeft = 30, .paddingRight = 30};
    trelm::Utility::AdjustGridCellSize(grid, 1080, -1);
    EXPECT_EQ(grid.columnCount, 3);
    EXPECT_DOUBLE_EQ(grid.cellSize.width(), (1080 - 40 - 60) / 3.0);
    EXPECT_DOUBLE_EQ(grid.cellSize.height(), grid.cellSize.width() * 1.5);
}

} // namespace
