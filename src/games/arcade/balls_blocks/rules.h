#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/math.h"

namespace orvanta::balls_blocks {

/// How many items a new row holds, one of them the ball pickup: the first size whose bound the draw `r` (0 to 99)
/// does not exceed, by the turn in which the row enters; a draw above every bound takes `otherwise`.
inline int RowSize(int r, int turn) {
    struct Step {
        int size, bound;
    };
    struct Band {
        int lastTurn;
        std::array<Step, 3> steps;
        int otherwise;
    };
    constexpr Step kNone{0, -1};
    static constexpr Band kBands[] = {
        {10, {{{2, 20}, {3, 50}, kNone}}, 4},   {20, {{{2, 5}, {3, 35}, {4, 75}}}, 5},
        {30, {{{3, 25}, {4, 60}, {5, 85}}}, 6}, {40, {{{3, 10}, {4, 40}, {5, 75}}}, 6},
        {50, {{{3, 5}, {4, 35}, {5, 75}}}, 6},  {60, {{{4, 30}, {5, 70}, kNone}}, 6},
        {70, {{{4, 25}, {5, 65}, kNone}}, 6},   {90, {{{4, 20}, {5, 60}, kNone}}, 6},
        {100, {{{4, 15}, {5, 55}, kNone}}, 6},  {200, {{{5, 40}, kNone, kNone}}, 6},
        {300, {{{5, 30}, kNone, kNone}}, 6},
    };
    for (const Band& band : kBands) {
        if (turn > band.lastTurn) continue;
        for (const Step step : band.steps)
            if (r <= step.bound) return step.size;
        return band.otherwise;
    }
    return 6;
}

/// Which of `looks` pictures a block that enters in `turn` wears: a stronger one every few turns, up to the last.
inline float LookOfTurn(int turn, int looks) {
    const float t = static_cast<float>(turn);
    const float look = 0.1f * t + 0.11f * t;
    return std::min(look, static_cast<float>(looks - 1));
}

/// The look of a block hit down to `health` from `start`, whose look was `look`: it weakens as its number falls.
inline int LookAfterHit(int health, int start, float look) {
    if (look >= static_cast<float>(start)) return std::max(health - 1, 0);
    return static_cast<int>(static_cast<float>(health) / (static_cast<float>(start) / look));
}

/// The blocks broken in one turn: the k-th scores 10 k, and from the tenth on 100.
struct Combo {
    static constexpr int kMost = 10;
    int count = 0;

    /// Counts a break and returns its points.
    int Break() {
        if (count < kMost) ++count;
        return count * 10;
    }
    /// The group of break sounds, 1 to 5, that rises with the combo.
    int SoundGroup() const { return count <= 1 ? 1 : count <= 3 ? 2 : count <= 5 ? 3 : count <= 7 ? 4 : 5; }
};

/// The aim's turn about the view axis, in degrees from straight up (positive to the left), for a pointer that lies
/// `towards` from the launch point. Below the launch point it keeps to the pointer's side.
inline float AimAngle(Vec2 towards) {
    constexpr float kMost = 83;
    if (glm::length(towards) <= 1e-5f) return 0;
    const Vec2 d = glm::normalize(towards);
    float angle = std::atan2(d.y, d.x) * kRadToDeg - 90;
    if (angle < -180) angle += 360;
    return std::clamp(angle, -kMost, kMost);
}

/// The way a ray goes on from a wall with normal `normal`.
inline Vec2 Reflect(Vec2 way, Vec2 normal) { return way - 2 * glm::dot(way, normal) * normal; }

}  // namespace orvanta::balls_blocks
