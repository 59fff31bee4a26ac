#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "games/kit/cell_grid.h"

namespace orvanta::minesweeper {

/// What a cell shows, which is all that the rules read of it besides its mine.
enum class Look { Covered, Flag, Open, Mine };

struct Cell {
    bool mine = false;
    Look look = Look::Covered;
    /// Mines among the eight around it.
    int count = 0;
};

/// A board of mines as a plain value. Cells are (x, y), x from the left and y from the bottom. A press of the primary
/// button opens a cell, or opens around a number that has as many flags beside it; the secondary one sets or takes a
/// flag. Flags protect nothing, and a first press may find a mine.
class Minefield {
public:
    static constexpr int kColumns = 30, kRows = 20;
    /// Each cell is a mine with this chance, on its own.
    static constexpr float kMineChance = 0.2f;

    enum class State { Playing, Lost, Won };

    /// Cells are dealt column by column from the left, each column from the bottom up.
    static Minefield Dealt(RandomSource& random);
    /// From rows of text, the top row first: '*' a mine, anything else a safe cell. Of any size, for tests.
    static Minefield Of(const std::vector<std::string>& rows);

    Int2 size() const { return cells_.size(); }
    const Cell& operator[](Int2 cell) const { return cells_[cell]; }
    State state() const { return state_; }
    /// Safe cells opened so far: each is worth a point.
    int opened() const { return opened_; }
    int mines() const;

    /// -1 outside the board or for a cell not open; else the number it shows, 0 for none.
    int IsSpace(Int2 cell) const;
    /// Mines among the eight around a cell.
    int BombCount(Int2 cell) const;
    /// Flags among the nine of the block around a cell, itself included.
    int GetHongQiCount(Int2 cell) const;
    /// No safe cell is still covered: a flag over a safe cell counts as done.
    bool IsGameWin() const;

    /// The primary button. Returns the covered cells that pulse, since a number was pressed with too few flags.
    std::vector<Int2> Open(Int2 cell);
    /// The secondary button: on a number it does as the primary; on a covered or flagged cell it turns the flag.
    std::vector<Int2> Flag(Int2 cell);

private:
    explicit Minefield(Int2 size) : cells_(size.x, size.y) {}
    void Count();

    /// On a number: opens around it when enough flags lie there, or else pulses. Returns the cell's state as
    /// `IsSpace` does.
    int IsOpenElement(Int2 cell, std::vector<Int2>& pulsed);
    void FloodCover(Int2 cell, kit::CellGrid<char>& visited);
    void ShowZhouBian(Int2 cell);
    void ShowAllBomb();
    /// Shows the cell's number; a point when it did not show it already.
    void Uncover(Int2 cell);

    kit::CellGrid<Cell> cells_;
    State state_ = State::Playing;
    int opened_ = 0;
};

/// The 3 by 3 block around a cell that lies on the board, column by column from the left, each from the bottom.
std::vector<Int2> BlockAround(Int2 size, Int2 cell);

}  // namespace orvanta::minesweeper
