/*
 * Holds the rules of the board: dealing mines, opening cells, turning flags and deciding the end.
 * A press first asks whether it fell on an open number; if so, the flags around decide between
 * opening the block and pulsing, and otherwise the cell itself is opened or flagged. Neighbour
 * counts are filled once after the mines are laid, and the flood relies on them. Once the state
 * leaves Playing, both kinds of press return at once.
 */
#include "minefield.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"

namespace orvanta::minesweeper {

std::vector<Int2> BlockAround(Int2 size, Int2 cell) {
    std::vector<Int2> block;
    for (int x = cell.x - 1; x <= cell.x + 1; ++x)
        for (int y = cell.y - 1; y <= cell.y + 1; ++y)
            if (x >= 0 && y >= 0 && x < size.x && y < size.y) block.push_back({x, y});
    // The cell itself is in the block: 9 cells inside the board, 6 at an edge, 4 in a corner.
    return block;
}

Minefield Minefield::Dealt(RandomSource& random) {
    Minefield field({kColumns, kRows});
    // One draw a cell in this fixed order, so a seed gives the same board again.
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) field.cells_[{x, y}].mine = random.Value() <= kMineChance;
    field.Count();
    return field;
}

Minefield Minefield::Of(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be one, and none may be longer.
    Minefield field({static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size())});
    for (int row = 0; row < std::ssize(rows); ++row)
        for (int x = 0; x < std::ssize(rows[row]); ++x)
            field.cells_[{x, field.size().y - 1 - row}].mine = rows[row][x] == '*';
    field.Count();
    return field;
}

void Minefield::Count() {
    for (const Int2& cell : cells_.Cells()) cells_[cell].count = BombCount(cell);
}

int Minefield::mines() const {
    const auto cells = cells_.Cells();
    return static_cast<int>(std::ranges::count_if(cells, [this](Int2 cell) { return cells_[cell].mine; }));
}

int Minefield::IsSpace(Int2 cell) const {
    if (!cells_.Contains(cell) || cells_[cell].look != Look::Open) return -1;
    return cells_[cell].count;
}

int Minefield::BombCount(Int2 cell) const {
    int mines = 0;
    for (const Int2& near : BlockAround(size(), cell)) mines += near != cell && cells_[near].mine;
    return mines;
}

int Minefield::GetHongQiCount(Int2 cell) const {
    const auto block = BlockAround(size(), cell);
    return static_cast<int>(std::ranges::count_if(block, [this](Int2 c) { return cells_[c].look == Look::Flag; }));
}

bool Minefield::IsGameWin() const {
    return !cells_.Find([](const Cell& cell) { return !cell.mine && cell.look == Look::Covered; });
}

std::vector<Int2> Minefield::Open(Int2 cell) {
    std::vector<Int2> pulsed;
    if (state_ != State::Playing || !cells_.Contains(cell)) return pulsed;
    // A blank open cell gives 0 and goes on to the flood, which scores nothing for cells already
    // open.
    if (IsOpenElement(cell, pulsed) > 0) return pulsed;
    if (cells_[cell].mine) {
        ShowAllBomb();
        state_ = State::Lost;
        return pulsed;
    }
    kit::CellGrid<char> visited(size().x, size().y);
    FloodCover(cell, visited);
    if (IsGameWin()) state_ = State::Won;
    return pulsed;
}

std::vector<Int2> Minefield::Flag(Int2 cell) {
    std::vector<Int2> pulsed;
    if (state_ != State::Playing || !cells_.Contains(cell)) return pulsed;
    // From here the cell is covered or flagged, since open ones gave 0 or more.
    if (IsOpenElement(cell, pulsed) >= 0) return pulsed;
    Look& look = cells_[cell].look;
    look = look == Look::Flag ? Look::Covered : Look::Flag;
    return pulsed;
}

int Minefield::IsOpenElement(Int2 cell, std::vector<Int2>& pulsed) {
    const int number = IsSpace(cell);
    if (number <= 0) return number;
    const int flags = GetHongQiCount(cell);
    Log::Info(fmt::format("intOpen:{0}, bombCount:{1}", number, flags));
    // Surplus flags count too: a 1 with two flags beside it opens its block.
    if (flags >= number) {
        ShowZhouBian(cell);
        return number;
    }
    for (const Int2& near : BlockAround(size(), cell))
        if (cells_[near].look == Look::Covered) pulsed.push_back(near);
    return number;
}

void Minefield::Uncover(Int2 cell) {
    Cell& shown = cells_[cell];
    // Keeps a cell from scoring twice, as the flood may reach one that is already open.
    if (shown.look != Look::Open) ++opened_;
    shown.look = Look::Open;
}

void Minefield::FloodCover(Int2 cell, kit::CellGrid<char>& visited) {
    // Without the visited mark, two blank neighbours would call each other for ever. The first
    // cell must not be a mine, as that is not looked at here.
    if (!cells_.Contains(cell) || visited[cell]) return;
    visited[cell] = 1;
    Uncover(cell);
    if (cells_[cell].count > 0) return;
    // Only the four side neighbours: every neighbour of a cell without mines around is safe.
    for (const Int2& step : {Int2{-1, 0}, Int2{1, 0}, Int2{0, -1}, Int2{0, 1}}) FloodCover(cell + step, visited);
}

void Minefield::ShowZhouBian(Int2 cell) {
    bool hit = false;
    for (int x = cell.x - 1; x <= cell.x + 1; ++x)
        for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
            const Int2 near{x, y};
            if (!cells_.Contains(near) || cells_[near].look == Look::Flag) continue;
            // A mine ends this column of the block; the next columns are still opened.
            if (cells_[near].mine) {
                hit = true;
                break;
            }
            if (cells_[near].look == Look::Open) continue;
            Uncover(near);
            kit::CellGrid<char> visited(size().x, size().y);
            // Flags skipped above can still be opened by this flood.
            FloodCover(near, visited);
        }
    // A mine hit outweighs a win, and the cells opened on the way keep their points.
    if (hit) {
        ShowAllBomb();
        state_ = State::Lost;
    } else if (IsGameWin()) {
        state_ = State::Won;
    }
}

void Minefield::ShowAllBomb() {
    // Flags on safe cells stay, while flagged mines are shown as mines.
    for (const Int2& cell : cells_.Cells())
        if (cells_[cell].mine) cells_[cell].look = Look::Mine;
}

}  // namespace orvanta::minesweeper
