/*
 * Holds the rules of the grid: the shapes, the quarter turn, the test for a free place and the
 * removal of full rows. Callers try a moved or turned copy of a piece with Fits before they accept
 * it or pass it to Land, which writes without checking. The grid keeps exactly kRows rows
 * throughout.
 */
#include "well.h"

namespace orvanta::falling_blocks {

// The shape must lie in 0 to kShapes - 1, as it indexes the table directly.
Piece Piece::OfShape(int shape) {
    static const Piece kAll[kShapes] = {{.offsets = {{{-1, 0}, {0, 0}, {1, 0}, {2, 0}}}},
                                        {.offsets = {{{-1, 0}, {0, 0}, {1, 0}, {0, 1}}}},
                                        {.offsets = {{{-1, 0}, {0, 0}, {1, 0}, {1, 1}}}},
                                        {.offsets = {{{-1, 0}, {0, 0}, {1, 0}, {-1, 1}}}},
                                        {.offsets = {{{-1, 0}, {0, 0}, {0, 1}, {1, 1}}}},
                                        {.offsets = {{{1, 0}, {0, 0}, {0, 1}, {-1, 1}}}},
                                        {.offsets = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, .turns = false}};
    return kAll[shape];
}

Piece Piece::Turned() const {
    Piece turned = *this;
    // With rows counted upwards, (x, y) to (y, -x) is clockwise: the block at (2, 0) goes to (0,
    // -2).
    if (turns)
        for (Int2& offset : turned.offsets) offset = {offset.y, -offset.x};
    return turned;
}

bool Well::Fits(const Piece& piece) const {
    return std::ranges::all_of(piece.offsets, [&](Int2 offset) {
        const Int2 cell = piece.pivot + offset;
        // The bounds come first, because IsTaken indexes the grid unchecked.
        return cell.x >= 0 && cell.x < columns_ && cell.y >= 0 && cell.y < kRows && !IsTaken(cell);
    });
}

std::vector<int> Well::Land(const Piece& piece) {
    for (Int2 offset : piece.offsets) rows_[piece.pivot.y + offset.y][piece.pivot.x + offset.x] = true;

    std::vector<int> cleared;
    for (int row = 0; row < kRows; ++row) {
        // Removing a row drops the next one into the same index, so the index is tested again.
        // Full rows 2 and 3 are returned as 2, 2.
        while (rows_[row] == Row(columns_, true)) {
            rows_.erase(rows_.begin() + row);
            rows_.emplace_back(columns_);
            cleared.push_back(row);
        }
    }
    return cleared;
}

int Well::height() const {
    // Counts down from the top: a highest block in row 4 gives 5, and an empty well gives 0.
    int rows = kRows;
    while (rows > 0 && rows_[rows - 1] == Row(columns_)) --rows;
    return rows;
}

}  // namespace orvanta::falling_blocks
