#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::sliding_puzzle {

/// A sliding puzzle of N by N places, as a plain value: the numbers 1 to N² - 1 and the gap, numbered N², row by row.
struct Board {
    int side = 3;
    /// The number at each place, row by row.
    std::vector<int> numbers;

    /// In order: 1 to N², the gap last.
    static Board Ordered(int side);
    /// Shuffled as the game shuffles, each place exchanged with one drawn at random, and then made solvable: an
    /// arrangement of the wrong parity has its first two numbers exchanged.
    static Board Shuffled(int side, RandomSource& random);

    int gap() const { return side * side; }
    int places() const { return side * side; }
    /// The place of the gap, from 0.
    int GapPlace() const;
    int PlaceOf(int number) const;

    /// Moves the number at `place` (from 0) into the gap when it lies beside it, in its row or its column. Says
    /// whether it moved. A number at the end of a row is not beside the gap at the start of the next.
    bool Move(int place);
    bool Solved() const;
    /// Whether moves can bring it into order: by the parity of its inversions and, on an even side, of the gap's row.
    bool Solvable() const;
};

/// Plays a board into order in the way a patient child would, one row and then one column at a time, each number
/// (or the last two of a row or column, together) brought home by the shortest way that leaves those home in place.
/// Returns the places to press, in order; for a board that cannot be solved, nothing.
std::optional<std::vector<int>> Solve(Board board);

/// The next place to press, or nothing for a solved or unsolvable board.
std::optional<int> NextPress(const Board& board);

}  // namespace orvanta::sliding_puzzle
