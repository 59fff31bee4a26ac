/*
 * Holds the rules of the game apart from anything drawn: level records and their clocks, points,
 * the dealing of a board and the judging of clicks. Deal places the second cells of the hidden
 * pairs first and then fills the other cells from left to right. Selection keeps just the chosen
 * cell; the digits belong to the caller, and a made pair is marked by zeros in them.
 */
#include "board.h"

#include <algorithm>

#include "engine/base/log.h"
#include "games/kit/level_file.h"

namespace orvanta::make_ten {
namespace {

constexpr int kTen = 10, kSecondsLessPerLevel = 30, kShortestSeconds = 30, kThirds = 3;

}  // namespace

LevelData ReadLevel(kit::LevelRow& row) {
    // A board that fits the screen, with cells a finger can tell apart, and a clock no shorter than the game's own
    // shortest, in which a child reads the board and makes its first ten.
    constexpr int kMostSeconds = 600, kMostRows = 8, kMostCellsARow = 10;
    // Braces run the four calls from left to right, in the order of the fields; as arguments of a
    // function their order would be open.
    const LevelData level{row.Int(kShortestSeconds, kMostSeconds), row.Int(1, kMostRows), row.Int(2, kMostCellsARow),
                          row.Int(1, kMostRows * kMostCellsARow / 2)};
    // Each pair takes an odd cell of its own, and a board has cells / 2 of them: 7 in 15 cells.
    // With more pairs Deal would draw from an empty list.
    if (level.PairNum > level.cells() / 2) row.Fail("the pairs do not fit the board");
    return level;
}

namespace {

/// The last level is played again and again; four times those shipped.
const kit::LevelFile<LevelData> kLevels("make_ten", "levels/levels", ReadLevel, {.most = 24});

/// A digit from 1 to 9.
int Digit(RandomSource& random) { return random.Range(1, kTen); }

}  // namespace

std::vector<LevelData> LoadLevels() { return kLevels.Load(); }

int LevelSeconds(const std::vector<LevelData>& levels, int level) {
    const int last = static_cast<int>(levels.size()) - 1;
    // `levels` must hold at least one record, or the index here is -1.
    const LevelData& record = levels[std::min(level, last)];
    if (level <= last) return record.Time;
    return std::max(record.Time - kSecondsLessPerLevel * (level - last), std::min(kShortestSeconds, record.Time));
}

int LevelPoints(int secondsLeft, int recordSeconds) {
    const int perPoint = recordSeconds / kThirds;
    // With 75 s left of 90 a point takes 30 s, so the result is 75 / 30 + 1 = 3. A record under 3
    // s would make the divisor 0.
    return (perPoint == 0 ? 0 : secondsLeft / perPoint) + 1;
}

Board Board::Deal(const LevelData& level, RandomSource& random) {
    const int cells = level.cells();
    std::vector<int> odd;
    for (int cell = 1; cell < cells; cell += 2) odd.push_back(cell);
    Board board{std::vector<int>(cells, 0), {}};
    for (int pair = 0; pair < level.PairNum; ++pair) {
        const int drawn = random.Range(0, static_cast<int>(odd.size()));
        board.pairs.push_back(odd[drawn]);
        odd.erase(odd.begin() + drawn);
    }
    std::ranges::sort(board.pairs);
    Log::Info(fmt::format("pairs at {} ({})", fmt::join(board.pairs, " "), board.pairs.size()));

    // 0 is no digit, so the first pair may take any. Two pairs side by side that both ended in 4
    // would read 6 4 6 4, and the 4 and 6 in the middle would make ten as well.
    int previous = 0;
    for (const int cell : board.pairs) {
        int digit = Digit(random);
        while (digit == previous) digit = Digit(random);
        board.digits[cell] = previous = digit;
    }
    // Goes from left to right, so that the cell before is settled when a filler is compared with
    // it.
    for (int cell = 0; cell < cells; ++cell) {
        if (std::ranges::binary_search(board.pairs, cell)) continue;
        if (std::ranges::binary_search(board.pairs, cell + 1)) {
            board.digits[cell] = kTen - board.digits[cell + 1];
            continue;
        }
        int digit = Digit(random);
        while (cell > 0 && digit + board.digits[cell - 1] == kTen) digit = Digit(random);
        board.digits[cell] = digit;
    }
    return board;
}

Selection::Outcome Selection::Click(int cell, std::vector<int>& digits) {
    // Tested first, so that a click on a cleared cell leaves the selection as it was.
    if (digits[cell] == 0) return Outcome::Ignored;
    const int selected = selected_;
    // Neighbours also holds for a cell and itself, so a second click on the selected cell passes
    // this test and ends in Kept.
    if (selected < 0 || !Neighbours(selected, cell)) {
        selected_ = cell;
        return Outcome::Selected;
    }
    if (selected == cell) return Outcome::Kept;
    selected_ = -1;
    if (digits[selected] + digits[cell] != kTen) return Outcome::NoPair;
    digits[selected] = digits[cell] = 0;
    return Outcome::Pair;
}

}  // namespace orvanta::make_ten
