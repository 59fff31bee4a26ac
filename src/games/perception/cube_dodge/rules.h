#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::cube_dodge {

inline constexpr int kLanes = 7, kMiddleLane = 3;
/// The lanes' x in world units, lane 0 the rightmost. Cubes set off above them, and the figure stands on them.
inline constexpr std::array<float, kLanes> kLaneX = {3.3f, 2.11f, 0.92f, -0.28f, -1.51f, -2.75f, -3.98f};
inline constexpr float kSpawnY = 5.6f, kFigureY = -4.35f;

/// The figure's lane. A step left goes up a lane, a step right down one; at an edge the lane stays.
struct Lane {
    int index = kMiddleLane;

    Lane StepLeft() const { return {index < kLanes - 1 ? index + 1 : index}; }
    Lane StepRight() const { return {index > 0 ? index - 1 : index}; }
    float x() const { return kLaneX[index]; }
};

/// When waves of cubes come, how hard they fall and how many they may hold, from the start of a game.
struct WaveClock {
    static constexpr float kShortestDelay = 0.5f, kGravityGrowth = 0.02f, kDelayShrink = 0.02f;
    static constexpr int kMostCubes = 4, kSecondsPerCube = 12;

    /// Seconds since the game began, and since the last wave.
    float timer = 0, createTimer = 0;
    int createEveryCount = 1;
    /// The next wave's gravity scale, which grows without limit.
    float gravity = 0.3f;
    float delay = 2;

    /// One frame of play. While waves are made, returns the gravity scale of the wave that is due now, if one is.
    std::optional<float> Advance(float frameTime, bool creating = true) {
        timer += frameTime;
        createTimer += frameTime;
        if (!creating || createTimer < std::max(delay, kShortestDelay)) return std::nullopt;
        createTimer = 0;
        const float wave = gravity;
        gravity += kGravityGrowth;
        delay -= kDelayShrink;
        return wave;
    }

    /// The bound of the draws that let further cubes follow in a wave: 1 below 12 s, up to 4 from 36 s on.
    int most() const { return std::min(kMostCubes, createEveryCount + static_cast<int>(timer) / kSecondsPerCube); }
};

/// One cube of a wave: its lane and which of the cube pictures it shows.
struct CubeDraw {
    int lane;
    int picture;
};

/// A wave, in the order its cubes are made: the first always, and after each a draw from [1, `most`) lets another
/// follow while fewer cubes than the draw are made. No lane is used twice.
inline std::vector<CubeDraw> DrawWave(int most, int pictures, RandomSource& random) {
    std::vector<int> free;
    for (int lane = 0; lane < kLanes; ++lane) free.push_back(lane);
    std::vector<CubeDraw> wave;
    do {
        const int pick = random.Index(free);
        const int lane = free[pick];
        free.erase(free.begin() + pick);
        wave.push_back({lane, random.Range(0, pictures)});
    } while (static_cast<int>(wave.size()) < random.Range(1, most) && !free.empty());
    return wave;
}

}  // namespace orvanta::cube_dodge
