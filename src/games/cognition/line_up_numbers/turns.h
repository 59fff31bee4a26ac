#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::line_up_numbers {

/// One turn: a few distinct numbers, to be taken smallest first or largest first.
struct Turn {
    bool descending = false;
    /// In the order in which they are to be taken.
    std::vector<int> numList;
};

/// How the turns grow: every other turn from the third brings one more number, a wider range and more time.
struct Turns {
    static constexpr int kRunLength = 3;
    static constexpr int kBonusSeconds = 30;
    /// The numbers of a turn lie below this many tens, and below this number whatever the tens.
    static constexpr int kHighestTop = 99;

    int startCount = 3;
    int zhengQuCount = 0;
    int zengZhangXiShu = 4;

    /// The top of the range, which is left out.
    int top() const { return std::min(10 * zengZhangXiShu, kHighestTop); }

    /// The next turn; `bonusSeconds` is what it adds to the clock.
    Turn Next(RandomSource& random, int& bonusSeconds) {
        bonusSeconds = 0;
        if (++zhengQuCount % kRunLength == 0) {
            ++startCount;
            zhengQuCount = 1;
            ++zengZhangXiShu;
            bonusSeconds = kBonusSeconds;
        }
        Turn turn;
        turn.descending = random.Range(0, 2) == 1;
        std::vector<int> pool(top());
        std::iota(pool.begin(), pool.end(), 0);
        // The count keeps growing, the range does not: a turn never asks for more numbers than there are.
        for (int i = 0; i < startCount && !pool.empty(); ++i) {
            const int index = random.Range(0, static_cast<int>(pool.size()));
            turn.numList.push_back(pool[index]);
            pool.erase(pool.begin() + index);
        }
        std::ranges::sort(turn.numList);
        if (turn.descending) std::ranges::reverse(turn.numList);
        return turn;
    }
};

/// Where the buttons stand: made in the order of taking, each moves in turn, from the first place to the last, to a
/// place drawn from all. Returns the button at each place.
inline std::vector<int> MixPlaces(int count, RandomSource& random) {
    std::vector<int> places(count);
    std::iota(places.begin(), places.end(), 0);
    for (int p = 0; p < count; ++p) {
        const int button = places[p];
        places.erase(places.begin() + p);
        places.insert(places.begin() + random.Range(0, count), button);
    }
    return places;
}

/// The clicks of a game: a right one takes the number and scores a point, a wrong one takes a point off, never
/// below 0.
struct Clicks {
    /// A click on a cleared turn asks nothing, and counts for nothing.
    enum class Verdict { Right, Wrong, Ignored };

    int score = 0;

    Verdict Take(Turn& turn, int number) {
        if (turn.numList.empty()) return Verdict::Ignored;
        const bool right = number == turn.numList.front();
        if (right) turn.numList.erase(turn.numList.begin());
        score = right ? score + 1 : std::max(score - 1, 0);
        return right ? Verdict::Right : Verdict::Wrong;
    }
};

}  // namespace orvanta::line_up_numbers

namespace orvanta::line_up_numbers {

/// The grid on which a turn's buttons stand: as large as the area allows, up to a largest pitch.
struct Grid {
    int columns = 1, rows = 1;
    float pitch = 0;

    static Grid For(int count, float width, float height, float largestPitch) {
        Grid best;
        for (int columns = 1; columns <= std::max(count, 1); ++columns) {
            const int rows = (count + columns - 1) / columns;
            const float pitch = std::min({width / columns, height / rows, largestPitch});
            if (pitch > best.pitch || (pitch == best.pitch && rows < best.rows)) best = {columns, rows, pitch};
        }
        return best;
    }

    /// The centre of a place, counted along the rows from the top left, from the grid's middle; a last row that is
    /// not full stands in the middle.
    std::pair<float, float> At(int place, int count) const {
        const int row = place / columns, column = place % columns;
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        return {(column - (inRow - 1) / 2.f) * pitch, ((rows - 1) / 2.f - row) * pitch};
    }
};

}  // namespace orvanta::line_up_numbers
