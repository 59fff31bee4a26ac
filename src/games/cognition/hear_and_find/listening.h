#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::hear_and_find {

/// Which object lies at each place of the board: objects drawn at random, none twice, onto the places in a shuffled
/// order. `objectCount` must be at least `places`.
inline std::vector<int> DealBoard(int objectCount, int places, RandomSource& random) {
    std::vector<int> order(places), free(objectCount), board(places);
    for (int i = 0; i < places; ++i) order[i] = i;
    for (int i = 0; i < objectCount; ++i) free[i] = i;
    random.Shuffle(order);
    for (int i = 0; i < places; ++i) {
        const int pick = random.Index(free);
        board[order[i]] = free[pick];
        free.erase(free.begin() + pick);
    }
    return board;
}

/// The sound announced and the points: a tap is judged against the last announcement, as often as it is tapped.
struct Listening {
    static constexpr int kPointsPerRightTap = 10;

    /// The name of the object whose sound was announced last; empty before the first.
    std::string answer;
    int score = 0;

    /// Announces one of the names, at random; the same one may come again.
    const std::string& Announce(const std::vector<std::string>& names, RandomSource& random) {
        return answer = random.Pick(names);
    }
    /// Whether the tapped object is the one heard, or nothing before the first announcement.
    std::optional<bool> Tap(const std::string& name) {
        if (answer.empty()) return std::nullopt;
        const bool right = name == answer;
        if (right) score += kPointsPerRightTap;
        return right;
    }
};

}  // namespace orvanta::hear_and_find
