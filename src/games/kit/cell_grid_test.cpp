/*
 * Tests the board and its layout on small boards written as text, which GridOf parses and RowsOf
 * turns back, so that a mismatch shows up as whole rows. A stored 0 is an empty cell and stands as
 * '.' in the text. The falling test carries one grid through its steps, so their order matters.
 */
#include "games/kit/cell_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/kit/cell_layout.h"

namespace orvanta::kit {
namespace {

using testing::ElementsAre;
using Grid = CellGrid<char>;

/// '.' is an empty cell.
Grid GridOf(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be one, and the others must be no shorter.
    Grid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (Int2 cell : grid.Cells())
        if (const char sign = rows[cell.y][cell.x]; sign != '.') grid[cell] = sign;
    return grid;
}

std::vector<std::string> RowsOf(const Grid& grid) {
    std::vector<std::string> rows(grid.rows(), std::string(grid.columns(), '.'));
    for (Int2 cell : grid.Cells())
        if (grid[cell]) rows[cell.y][cell.x] = grid[cell];
    return rows;
}

TEST(CellGrid, KeepsToItsCellsAndThrowsOutsideThem) {
    EXPECT_THROW(Grid(0, 3), std::invalid_argument);
    Grid grid = GridOf({"ab.", "..c"});
    EXPECT_EQ(grid.size(), (Int2{3, 2}));
    EXPECT_EQ(grid.At({1, 0}), 'b');
    // By arithmetic alone {3, 0} would give index 3, which is cell (0, 1); the check of the cell
    // itself has to catch it.
    for (Int2 outside : {Int2{-1, 0}, Int2{3, 0}, Int2{0, 2}, Int2{0, -1}}) {
        EXPECT_FALSE(grid.Contains(outside));
        EXPECT_EQ(grid.At(outside), 0) << "empty outside";
        EXPECT_THROW(grid[outside], std::out_of_range) << "no wrapping into the next row";
    }
    EXPECT_EQ(grid.IndexOf({2, 1}), 5);
    EXPECT_EQ(grid.CellOf(5), (Int2{2, 1}));
    EXPECT_EQ(grid.Find([](char sign) { return sign == 'c'; }), (Int2{2, 1}));
    EXPECT_FALSE(grid.Find([](char sign) { return sign == 'z'; }));
}

TEST(CellGrid, NeighboursShareASideAndLieOnTheBoard) {
    const Grid grid(3, 2);
    // ElementsAre holds the order too, which is that of kNeighbourSteps, leaving out the steps
    // that end off the board.
    EXPECT_THAT(grid.Neighbours({0, 0}), ElementsAre(Int2{1, 0}, Int2{0, 1}));
    EXPECT_THAT(grid.Neighbours({1, 1}), ElementsAre(Int2{2, 1}, Int2{0, 1}, Int2{1, 0}));
    EXPECT_TRUE(Grid::AreNeighbours({1, 1}, {1, 2}));
    EXPECT_FALSE(Grid::AreNeighbours({1, 1}, {2, 2})) << "corners touch";
    EXPECT_FALSE(Grid::AreNeighbours({1, 1}, {1, 1}));
}

TEST(CellGrid, SwapsAndLetsColumnsFallOneCellAStep) {
    Grid grid = GridOf({"ab#", "a..", "..."});
    grid.Swap({0, 0}, {1, 0});
    EXPECT_THAT(RowsOf(grid), ElementsAre("ba#", "a..", "..."));

    const auto letters = [](char sign) { return sign >= 'a' && sign <= 'z'; };
    const auto empty = [](char sign) { return sign == 0; };
    // Row 1 goes first: its 'a' leaves (0, 1), so the 'b' above can follow in the same step. The
    // '#' fails `letters` and stays up.
    EXPECT_THAT(grid.FallOneStep(letters, empty),
                ElementsAre(Grid::Move{{0, 1}, {0, 2}}, Grid::Move{{0, 0}, {0, 1}}, Grid::Move{{1, 0}, {1, 1}}));
    EXPECT_THAT(RowsOf(grid), ElementsAre("..#", "ba.", "a.."));
    grid.FallOneStep(letters, empty);
    EXPECT_THAT(RowsOf(grid), ElementsAre("..#", "b..", "aa."));
    EXPECT_TRUE(grid.FallOneStep(letters, empty).empty()) << "settled";
}

TEST(CellLayout, PutsTheMiddleOfTheBoardAtItsMiddleAndFindsCellsBack) {
    // The origin is (10, 0) - (1.5, 1) * (100, -50) = (-140, 50).
    const auto layout = CellLayout::Centred({4, 3}, {100, -50}, {10, 0});
    EXPECT_EQ(layout.PositionOf({0, 0}), (Vec2{-140, 50}));
    EXPECT_EQ(layout.PositionOf({3, 2}), (Vec2{160, -50}));
    // An offset of 49 and -24 is just under half a pitch, so rounding still finds the same cell.
    for (Int2 cell : Grid(4, 3).Cells()) EXPECT_EQ(layout.CellAt(layout.PositionOf(cell) + Vec2{49, -24}), cell);
    EXPECT_EQ(layout.CellAt({-300, 0}), (Int2{-2, 1})) << "beyond the board";
}

}  // namespace
}  // namespace orvanta::kit
