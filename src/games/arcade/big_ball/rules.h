#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::big_ball {

/// The player's ball as it grows: how big it is, how fast the others roll, and how many it has eaten.
struct Growth {
    float playerCurrentSize = 0.15f;
    float speed = 0.4f;
    int score = 0;

    /// A ball no bigger than the player's is eaten; a bigger one ends the game.
    bool CanEat(float size) const { return size <= playerCurrentSize; }
    void Eat() {
        score += 1;
        speed += 0.02f;
        playerCurrentSize += 0.001f;
    }
    /// Units a second that every ball rolls.
    float BallSpeed() const { return 6 * speed; }
};

/// A point on an edge of the play field: 0 right, 1 top, 2 left (its lower half only), 3 bottom; any other the middle.
inline Vec3 EdgePoint(int edge, RandomSource& random) {
    switch (edge) {
        case 0: return {15, random.Range(-10, 10), 0};
        case 1: return {random.Range(-15, 15), 10, 0};
        case 2: return {-15, random.Range(-10, 0), 0};
        case 3: return {random.Range(-15, 15), -10, 0};
        default: return {0, 0, 0};
    }
}

/// Where a new ball starts and where it rolls to: always another edge.
struct Launch {
    int from = 0, to = 0;
    Vec3 start{}, arm{};

    static Launch Draw(RandomSource& random) {
        Launch launch;
        launch.from = random.Range(0, 4);
        launch.start = EdgePoint(launch.from, random);
        const int drawn = random.Range(0, 4);
        launch.to = drawn == launch.from ? (launch.from + 2) % 4 : drawn;
        launch.arm = EdgePoint(launch.to, random);
        return launch;
    }
};

/// A new ball's size, within 0.1 of the player's.
inline float DrawSize(float playerCurrentSize, RandomSource& random) {
    return random.Range(playerCurrentSize - 0.1f, playerCurrentSize + 0.1f);
}

/// Each of red, green and blue either dark or bright, so that no two looks are alike grey.
inline Color DrawColor(RandomSource& random) {
    std::array<float, 3> channels{};
    for (float& channel : channels)
        channel = random.Range(0, 2) == 0 ? random.Range(0.f, 0.2f) : random.Range(0.8f, 1.f);
    return {channels[0], channels[1], channels[2], 1};
}

/// A ball's step along its way in one physics step; it is gone once it is within 0.05 of its end.
struct Roll {
    static constexpr float kArrived = 0.05f;

    static bool Arrived(Vec3 at, Vec3 arm) { return glm::distance(at, arm) <= kArrived; }
    static Vec3 Step(Vec3 at, Vec3 arm, float stepTime, float speed) {
        return MoveTowards(at, arm, stepTime * 6 * speed);
    }
};

/// Seconds of game time between two new balls.
inline constexpr float kSpawnPeriod = 0.3f;

}  // namespace orvanta::big_ball
