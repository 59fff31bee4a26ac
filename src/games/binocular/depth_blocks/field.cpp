/*
 * Derives a piece's cells from its shape table and keeps the grid of landed cells. A caller tests
 * a position with Collides, writes the piece in with Land and then clears the rows that became
 * full. Land doesn't check columns or negative rows itself, so it relies on a position that
 * Collides has passed.
 */
#include "field.h"

#include <string_view>

namespace orvanta::depth_blocks {
namespace {

/// Rows from the lowest up.
const std::vector<std::string_view> kBaseShapes[Piece::kShapes] = {
    {"XX.", ".XX"}, {".XX", "XX."}, {"XX", "XX"}, {".X.", "XXX"}, {"XXXX"}, {"X.", "X.", "XX"}, {".X", ".X", "XX"}};

Int2 BoxOf(int shape, int turns) {
    const Int2 box{kBaseShapes[shape][0].size(), kBaseShapes[shape].size()};
    return turns % 2 ? Int2{box.y, box.x} : box;
}

}  // namespace

Piece Piece::AtStart(int shape, int turns) {
    return {shape, turns, {(Field::kColumns - BoxOf(shape, turns).x) / 2, Field::kRows}};
}

std::vector<Int2> Piece::cells() const {
    std::vector<Int2> cells;
    const Int2 base = BoxOf(shape, 0);
    for (int y = 0; y < base.y; ++y)
        for (int x = 0; x < base.x; ++x) {
            if (kBaseShapes[shape][y][x] != 'X') continue;
            Int2 cell{x, y};
            // Each turn maps (x, y) to (height - 1 - y, x) in the box as it was before that turn.
            // In the flat bar, cell (2, 0) becomes (0, 2).
            for (int turn = 0; turn < turns % 4; ++turn) cell = {BoxOf(shape, turn).y - 1 - cell.y, cell.x};
            cells.push_back(corner + cell);
        }
    return cells;
}

bool Field::Collides(const Piece& piece) const {
    // The bounds come first because IsTaken indexes the row without checking them.
    return std::ranges::any_of(piece.cells(),
                               [this](Int2 c) { return c.y < 0 || c.x < 0 || c.x >= kColumns || IsTaken(c); });
}

bool Field::Land(const Piece& piece) {
    bool inside = true;
    for (Int2 cell : piece.cells()) {
        if (cell.y < kRows) rows_[cell.y][cell.x] = true;
        inside &= cell.y < kRows;
    }
    return inside;
}

int Field::RemoveFullRows() {
    // Erasing moves the higher rows down, and the resize adds as many empty ones at the top.
    const size_t count = std::erase_if(rows_, [](const Row& row) { return std::ranges::count(row, false) == 0; });
    rows_.resize(kRows);
    return static_cast<int>(count);
}

}  // namespace orvanta::depth_blocks
