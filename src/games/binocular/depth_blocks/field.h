#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::depth_blocks {

/// One of the seven shapes, turned, with the lowest-left cell of its box at `corner`.
struct Piece {
    static constexpr int kShapes = 7;

    int shape = 0;
    /// Quarter turns counter-clockwise.
    int turns = 0;
    Int2 corner;

    /// Just above the middle of the field.
    static Piece AtStart(int shape, int turns);
    std::vector<Int2> cells() const;
};

/// Cells count columns from the left and rows from the bottom, both from 0.
class Field {
public:
    static constexpr int kColumns = 10, kRows = 18;

    /// Above the field nothing collides.
    bool Collides(const Piece& piece) const;
    bool IsTaken(Int2 cell) const { return cell.y < kRows && rows_[cell.y][cell.x]; }
    /// False when the piece sticks out above the field.
    bool Land(const Piece& piece);
    /// Returns how many there were.
    int RemoveFullRows();

private:
    using Row = std::array<bool, kColumns>;
    std::vector<Row> rows_{kRows, Row{}};
};

}  // namespace orvanta::depth_blocks
