/*
 * Works out, without a scene, which shapes exist, where one fits, what it covers, and which lines
 * are full and what they score. Places are named by the cell under a figure's reference, and
 * TopLeft turns that into the corner. Filling and clearing are separate steps: a piece's cells are
 * filled first, then CheckEliminate empties the full lines.
 */
#include "blocks.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"

namespace orvanta::block_placement {

int Figure::blocks() const { return static_cast<int>(std::ranges::count(cells, 1)); }

// The last row's width is the one kept, so rows must be equally long, or At would index the wrong
// cell. "0 1 / 1 1" gives 2 rows, 2 columns and the cells 0, 1, 1, 1.
Figure FigureOf(std::string_view text) {
    // A Figure is 1 by 1 by default, so the counts are set to zero before rows are added.
    Figure figure{0, 0, {}};
    for (const std::string& row : Split(text, "/")) {
        int columns = 0;
        for (const char c : row)
            if (c == '0' || c == '1') {
                figure.cells.push_back(c - '0');
                ++columns;
            }
        figure.columns = columns;
        ++figure.rows;
    }
    return figure;
}

// Built on the first call, then shared. The tests pick shapes by their index in this list.
const std::array<Figure, 24>& Figures() {
    static const std::array<Figure, 24> figures = [] {
        constexpr std::string_view kShapes[] = {"1",
                                                "1 1",
                                                "1 1 1",
                                                "1 1 1 1",
                                                "1 / 1",
                                                "1 / 1 / 1",
                                                "1 / 1 / 1 / 1",
                                                "1 0 / 1 1",
                                                "0 1 / 1 1",
                                                "1 1 / 1 1",
                                                "1 0 0 / 1 1 1",
                                                "0 0 1 / 1 1 1",
                                                "1 0 / 1 0 / 1 1",
                                                "0 1 / 0 1 / 1 1",
                                                "1 1 / 0 1 / 0 1",
                                                "1 1 / 1 0 / 1 0",
                                                "0 1 1 / 1 1 0",
                                                "1 1 0 / 0 1 1",
                                                "0 1 / 1 1 / 1 0",
                                                "1 0 / 1 1 / 0 1",
                                                "0 1 0 / 1 1 1",
                                                "1 1 1 / 0 1 0",
                                                "1 0 / 1 1 / 1 0",
                                                "0 1 / 1 1 / 0 1"};
        std::array<Figure, 24> made;
        for (size_t i = 0; i < made.size(); ++i) made[i] = FigureOf(kShapes[i]);
        return made;
    }();
    return figures;
}

int Board::filledCells() const {
    int filled = 0;
    for (const Int2& cell : chess_.Cells()) filled += chess_[cell];
    return filled;
}

bool Board::Fits(const Figure& figure, Int2 target) const {
    const Int2 corner = TopLeft(figure, target);
    // Tested before the cells, so that the grid isn't read outside its bounds. A flat bar of four
    // aimed at x = 8 has its corner at 7, and 7 + 4 = 11 exceeds 10.
    if (corner.x < 0 || corner.y < 0 || corner.x + figure.columns > kSide || corner.y + figure.rows > kSide)
        return false;
    return std::ranges::none_of(Covered(figure, target), [this](Int2 cell) { return Filled(cell); });
}

// The target itself may stay uncovered: "0 1 / 1 1" has a hole at its reference, so at (4, 4) it
// covers (5, 4), (4, 5) and (5, 5). Bounds aren't checked here.
std::vector<Int2> Board::Covered(const Figure& figure, Int2 target) {
    const Int2 corner = TopLeft(figure, target);
    std::vector<Int2> cells;
    for (int i = 0; i < figure.rows; ++i)
        for (int j = 0; j < figure.columns; ++j)
            if (figure.At(i, j)) cells.push_back(corner + Int2{j, i});
    return cells;
}

bool Board::FitsAnywhere(const Figure& figure) const {
    const Int2 reference{figure.Reference().y, figure.Reference().x};
    // The loops run over corners, 0 to 6 for a width of 4; adding the reference undoes what
    // TopLeft subtracts.
    for (int x = 0; x <= kSide - figure.columns; ++x)
        for (int y = 0; y <= kSide - figure.rows; ++y)
            if (Fits(figure, Int2{x, y} + reference)) return true;
    return false;
}

FullLines Board::CheckFullRowsAndColumns() const {
    FullLines full;
    for (int x = 0; x < kSide; ++x) {
        bool whole = true;
        for (int y = 0; y < kSide; ++y) whole = whole && Filled({x, y});
        if (whole) full.columns.push_back(x);
    }
    for (int y = 0; y < kSide; ++y) {
        bool whole = true;
        for (int x = 0; x < kSide; ++x) whole = whole && Filled({x, y});
        if (whole) full.rows.push_back(y);
    }
    return full;
}

std::vector<Cleared> Board::CheckEliminate() {
    // Both kinds of line are found before any cell is emptied, since clearing a column first would
    // break the rows that cross it.
    const FullLines full = CheckFullRowsAndColumns();
    std::vector<Cleared> cleared;
    // Runs on from columns to rows: two columns and a row score 100 + 200 + 300 = 600.
    int k = 1;
    for (const int x : full.columns) {
        for (int y = 0; y < kSide; ++y) cleared.push_back({{x, y}, 10 * k});
        ++k;
    }
    for (const int y : full.rows) {
        for (int x = 0; x < kSide; ++x) cleared.push_back({{x, y}, 10 * k});
        ++k;
    }
    for (const Cleared& block : cleared) Fill(block.cell, false);
    return cleared;
}

int GetGridIndex(float coord, float boardCoord, bool isY, float pitch) {
    // Rows count downward while y grows upward, so the subtraction is turned round.
    const float d = isY ? boardCoord - coord : coord - boardCoord;
    // Cell i's middle lies at (i + 1) × pitch, and its span begins half a pitch before. With a
    // pitch of 84, d = 84 gives 0.5 and index 0, and d = 168 gives 1.5 and index 1.
    const int index = static_cast<int>(std::floor(d / pitch - 0.5f));
    return std::clamp(index, 0, Board::kSide - 1);
}

}  // namespace orvanta::block_placement
