#pragma once

#include <vector>

#include "engine/base/random.h"

namespace orvanta::kit {
class LevelRow;
}

namespace orvanta::make_ten {

/// One level: its seconds, its rows, the cells of a row and the pairs hidden in it.
struct LevelData {
    int Time, RawCount, ConstraintCount, PairNum;

    int cells() const { return RawCount * ConstraintCount; }
};

/// "seconds rows cells pairs": a clock of at least the game's shortest, and a board that fits the screen.
LevelData ReadLevel(kit::LevelRow& row);
/// The levels of levels/levels.txt, in order.
std::vector<LevelData> LoadLevels();

/// The seconds of level `level` (from 0). Past the last record each level has 30 s less, but never less than 30 s,
/// or than the record's own time where that is shorter, so that the clock still runs out and the bonus stays whole.
int LevelSeconds(const std::vector<LevelData>& levels, int level);

/// The points of a won level: a third of the record's time per point, plus one.
int LevelPoints(int secondsLeft, int recordSeconds);

/// The digits of a board, row by row, and where its hidden pairs lie.
struct Board {
    std::vector<int> digits;
    /// The second cell of each hidden pair, ascending; the first is the cell before it.
    std::vector<int> pairs;

    /// Hidden pairs lie on odd cells and their left neighbours. Two hidden pairs in a row never share a digit, and no
    /// other cell makes ten with the cell before it.
    static Board Deal(const LevelData& level, RandomSource& random);
};

/// Two cells side by side in board order, which joins the end of a row to the start of the next.
inline bool Neighbours(int a, int b) { return a - b <= 1 && b - a <= 1; }

/// A selection among the cells, and what a click does to it.
class Selection {
public:
    enum class Outcome { Ignored, Selected, Kept, Pair, NoPair };

    /// `digits`: the cells' digits, 0 where a cell is cleared, which takes no click. A pair clears its two cells.
    Outcome Click(int cell, std::vector<int>& digits);
    /// The selected cell, or -1.
    int selected() const { return selected_; }
    void Clear() { selected_ = -1; }

private:
    int selected_ = -1;
};

}  // namespace orvanta::make_ten
