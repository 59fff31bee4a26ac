#pragma once

#include <array>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::number_cloud {

/// The three lanes of clouds, in world units from the middle.
inline constexpr float kLaneX = 3.4f;
inline constexpr int kLanes = 3;
/// Lines of clouds lie this far apart, the first at height 0.
inline constexpr float kLinePitch = 5;
/// The first line's answer; line i answers `kFirstAnswer + i`.
inline constexpr int kFirstAnswer = 1;
inline constexpr int kStartSeconds = 180;
/// Every tenth point gives this much more time.
inline constexpr int kBonusSeconds = 10, kPointsForBonus = 10;

using LineNumbers = std::array<int, kLanes>;

/// The numbers of line `line`, one per lane: its answer and two wrong numbers near it, each drawn on its own. The
/// first three lines (answers 1 to 3) show only numbers above the answer, so that no cloud reads 0 or less.
inline LineNumbers DealLine(int line, RandomSource& random) {
    const int answer = kFirstAnswer + line;
    auto wrong = [&] {
        const bool above = line < 3 || random.Chance(0.5f);
        const int step = random.Chance(0.5f) ? 1 : 2;
        return above ? answer + step : answer - step;
    };
    std::vector<int> numbers{answer};
    numbers.push_back(wrong());
    numbers.push_back(wrong());
    random.Shuffle(numbers);
    return {numbers[0], numbers[1], numbers[2]};
}

/// The x of each digit of a number on its cloud, in the cloud's units, for one to four digits.
inline std::vector<float> DigitPlaces(int digits) {
    constexpr float kPitch = 0.4f;
    std::vector<float> places;
    for (int i = 0; i < digits; ++i) places.push_back((i - (digits - 1) / 2.f) * kPitch);
    return places;
}

/// The seconds that a point gives: more time at every tenth.
inline int SecondsForPoint(int score) { return score > 0 && score % kPointsForBonus == 0 ? kBonusSeconds : 0; }

/// The height of the camera rig, which follows the avatar up, and down again as far as its resting height.
inline float RigHeight(float avatarY, bool rising, float rigY) {
    constexpr float kBelowAvatar = 1, kRest = 1, kFollowAbove = 2;
    return (rising && avatarY > kFollowAbove) || (!rising && rigY > kRest) ? avatarY - kBelowAvatar : kRest;
}

/// The lane (-1, 0 or 1) of a holder at that x.
inline int LaneOf(float x) { return x < -kLaneX / 2 ? -1 : x > kLaneX / 2 ? 1 : 0; }

}  // namespace orvanta::number_cloud
