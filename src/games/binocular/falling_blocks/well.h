#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::falling_blocks {

/// Four blocks around a pivot. Cells count columns from the left and rows from the bottom.
struct Piece {
    static constexpr int kShapes = 7;
    static Piece OfShape(int shape);

    Int2 pivot;
    std::array<Int2, 4> offsets;
    /// The square looks the same from every side.
    bool turns = true;

    Int2 cell(int block) const { return pivot + offsets[block]; }
    Piece Moved(Int2 step) const { return {pivot + step, offsets, turns}; }
    /// A quarter turn clockwise.
    Piece Turned() const;
};

/// The grid that pieces fall into.
class Well {
public:
    static constexpr int kRows = 23;

    explicit Well(int columns) : columns_(columns), rows_(kRows, Row(columns)) {}

    /// Every block lies on a free cell of the grid.
    bool Fits(const Piece& piece) const;
    /// Leaves the piece's blocks where they are and removes the full rows. Returns those from the lowest up, each as
    /// its number after the ones below it have gone.
    std::vector<int> Land(const Piece& piece);
    /// The rows up to the highest block.
    int height() const;
    int columns() const { return columns_; }
    bool IsTaken(Int2 cell) const { return rows_[cell.y][cell.x]; }

private:
    using Row = std::vector<bool>;

    int columns_;
    std::vector<Row> rows_;
};

}  // namespace orvanta::falling_blocks
