#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "games/kit/cell_grid.h"

namespace orvanta::block_placement {

/// A piece's blocks, on a grid of rows from the top and columns from the left.
struct Figure {
    int rows = 1, columns = 1;
    /// Row by row: 1 for a block.
    std::vector<int> cells;

    bool At(int row, int column) const { return cells[row * columns + column] != 0; }
    int blocks() const;
    /// The block by which the piece is held: (row, column), each the middle one rounded down.
    Int2 Reference() const { return {(rows - 1) / 2, (columns - 1) / 2}; }
};

/// From rows of 0 and 1 parted by "/", such as "0 1 / 1 1".
Figure FigureOf(std::string_view text);

/// The 24 shapes, each drawn with equal chance; only two of the four corners of three blocks are among them.
const std::array<Figure, 24>& Figures();

/// The full lines of a board, each in increasing order.
struct FullLines {
    std::vector<int> columns, rows;
    bool operator==(const FullLines&) const = default;
};

/// A block cleared, and what it scored.
struct Cleared {
    Int2 cell;
    int points;
};

/// The board of 10 by 10 cells as a plain value: x the column from the left, y the row from the top, 1 for a filled
/// cell.
class Board {
public:
    static constexpr int kSide = 10;

    Board() : chess_(kSide, kSide) {}

    bool Filled(Int2 cell) const { return chess_[cell] != 0; }
    void Fill(Int2 cell, bool filled = true) { chess_[cell] = filled ? 1 : 0; }
    int filledCells() const;

    /// The cell that the figure's top-left corner falls on when its reference block lies on `target`.
    static Int2 TopLeft(const Figure& figure, Int2 target) {
        return target - Int2{figure.Reference().y, figure.Reference().x};
    }
    /// All the blocks fall on empty cells of the board.
    bool Fits(const Figure& figure, Int2 target) const;
    /// The cells that the blocks cover, in the order of the figure's blocks, row by row.
    static std::vector<Int2> Covered(const Figure& figure, Int2 target);
    /// Some place on the board takes the figure.
    bool FitsAnywhere(const Figure& figure) const;

    FullLines CheckFullRowsAndColumns() const;
    /// Empties the full lines, columns first, then rows: the k-th line of one drop is worth 10 × k for each of its ten
    /// blocks. A block where a full row crosses a full column counts for both.
    std::vector<Cleared> CheckEliminate();

private:
    kit::CellGrid<int> chess_;
};

/// The cell under a coordinate, measured from the board's reference point one pitch beyond the corner: the first
/// index of a piece held beyond the board is that of its nearest edge cell.
int GetGridIndex(float coord, float boardCoord, bool isY, float pitch);

}  // namespace orvanta::block_placement
