#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::billiards {

/// The table: its bed lies in the x-z plane, ball centres at `kBedY`; a shot at angle T runs along (sin T, 0, cos T).
struct ConstOfGame {
    static constexpr float rotationStep = 0.1f;
    static constexpr Vec3 CUEBALL_POSITION{0, 0.98f, -8};
    static constexpr float MAX_SPEED = 50;
    static constexpr float kBedY = 0.98f, kBallRadius = 0.5f;
    /// Beyond these a ball centre has left the bed, into a pocket's mouth.
    static constexpr float kBedHalfX = 6.1f, kBedHalfZ = 12.3f;
    /// Beyond this, the aim ray's point lies on an end cushion.
    static constexpr float kEndCushionZ = 12.2f;
    static constexpr int kObjectBalls = 15;
};

/// The design screen of 800 x 480, and where it stands on a real screen: scaled to the screen's height and centred
/// across.
struct ConstOfMenu {
    static constexpr float desiginWidth = 800, desiginHeight = 480;

    static Mat4 getMatrix(Vec2 screen) {
        const float scale = screen.y / desiginHeight;
        Mat4 matrix{1};
        matrix[0][0] = matrix[1][1] = scale;
        matrix[3][0] = (screen.x - desiginWidth * scale) / 2;
        return matrix;
    }
    static Mat4 getInvertMatrix(Vec2 screen) { return glm::inverse(getMatrix(screen)); }
};

/// The rack's order: 15 ball values 0-14, with `index` at place `length / 2` and each other value drawn uniformly from
/// those left.
inline std::array<int, 15> RandomArray(RandomSource& random, int length = 8, int index = 7) {
    std::vector<int> left;
    for (int value = 0; value < 15; ++value)
        if (value != index) left.push_back(value);
    std::array<int, 15> order{};
    for (int place = 0; place < 15; ++place) {
        if (place == length / 2) {
            order[place] = index;
            continue;
        }
        // A random index in [0, count - 0.1), truncated.
        const int at = static_cast<int>(random.Range(0.f, static_cast<float>(left.size()) - 0.1f));
        order[place] = left[at];
        left.erase(left.begin() + at);
    }
    return order;
}

/// Where the ball of row i (1-5), place j stands in a rack of balls of half-width `a`; it takes array position
/// (i - 1) i / 2 + j.
inline Vec3 RackPlace(int row, int place, float a) {
    return {2 * a * static_cast<float>(place) - a * static_cast<float>(row - 1), ConstOfGame::kBedY,
            2 * a * static_cast<float>(row - 1) + 4.8f};
}

/// The power bar: 22 bars, of which the slider's value v chooses v x 22, truncated.
struct Power {
    static constexpr int totalBars = 22;
    static int BarsOf(float value) { return static_cast<int>(value * static_cast<float>(totalBars)); }
    /// The cue ball's speed: the player's by the bars (0 at one bar), the computer's always full.
    static float ShotSpeed(int bars, bool player) {
        return player ? static_cast<float>(bars - 1) / static_cast<float>(totalBars) * ConstOfGame::MAX_SPEED
                      : ConstOfGame::MAX_SPEED;
    }
};

inline Vec3 ShotDirection(float degrees) {
    const float t = glm::radians(degrees);
    return {std::sin(t), 0, std::cos(t)};
}

/// The cue's angle when it points from the cue ball at `point`.
inline float AngleTowards(Vec3 cue, Vec3 point) {
    return glm::degrees(std::atan2(cue.x - point.x, cue.z - point.z)) - 180;
}

/// The first object ball along the aim, and how far along the line the cue ball touches it.
struct AimTarget {
    int index;
    float distance;
};

/// Among the balls, those within one diameter of the aim line and ahead of the cue ball; the nearest is the target.
/// None at an aim of exactly +-90 degrees.
inline std::optional<AimTarget> TargetAlong(Vec3 cue, float degrees, std::span<const Vec3> balls) {
    if (std::abs(degrees) == 90) return std::nullopt;
    const Vec3 along = ShotDirection(degrees);
    std::optional<AimTarget> nearest;
    float nearestD = 0;
    for (int i = 0; i < static_cast<int>(balls.size()); ++i) {
        Vec3 to = balls[i] - cue;
        to.y = 0;
        const float d = glm::length(to);
        const float ahead = glm::dot(to, along);
        if (d > 0 && ahead <= 0) continue;
        const float e = glm::length(to - ahead * along);
        if (e >= 2 * ConstOfGame::kBallRadius) continue;
        if (nearest && d >= nearestD) continue;
        nearestD = d;
        nearest = AimTarget{i, std::sqrt(std::max(0.f, d * d - e * e)) - std::sqrt(std::max(0.f, 1 - e * e))};
    }
    return nearest;
}

/// Without a target, how far along the line the cue ball stops at the cushion that the aim ray meets at `hit`. None
/// where no cushion was met or the aim runs along it: the aids then stay where they were.
inline std::optional<float> CushionDistance(Vec3 cue, float degrees, std::optional<Vec3> hit) {
    if (!hit) return std::nullopt;
    const float t = glm::radians(degrees);
    const float k = std::abs(hit->z) > ConstOfGame::kEndCushionZ ? std::cos(t) : std::sin(t);
    if (std::abs(k) < 1e-6f) return std::nullopt;
    return glm::length(Vec2{hit->x - cue.x, hit->z - cue.z}) - std::abs(0.5f / k);
}

/// The points of both sides, and who is at the table. The side that pots scores; at 15 the game is over.
struct Tally {
    int score = 0, aiScore = 0;
    bool isMeHuiHe = true;

    void Pot() { ++(isMeHuiHe ? score : aiScore); }
    bool over() const { return score + aiScore >= ConstOfGame::kObjectBalls; }
    bool won() const { return score > aiScore; }
};

/// Who shoots next: a side that potted an object ball shoots again, otherwise the turn passes.
struct Turn {
    bool isMeCanHit = true;
    int ballInNum = 0;

    void Decide() {
        if (ballInNum == 0) {
            isMeCanHit = !isMeCanHit;
        } else {
            ballInNum = 0;
        }
    }
};

/// The computer's sweep: 100 aim points from `from` to 1 unit beyond the target in +z.
struct Sweep {
    static constexpr int kSteps = 100;
    static constexpr float kStepSeconds = 0.02f, kPauseSeconds = 0.2f;
    static Vec3 Point(Vec3 from, Vec3 target, int step) {
        return from + (target - from) * (static_cast<float>(step) / (kSteps - 1)) + Vec3{0, 0, 1};
    }
};

/// A ball's roll over one physics step: it slows by 1.2 % and stops below 0.1. Beyond the bed it loses three
/// quarters of its speed once, and bounces softly; on the bed a jump of 3 or more is stopped.
struct Roll {
    static constexpr float kKeep = 0.988f, kStopSquared = 0.01f, kPocketKeep = 0.25f, kJump = 3;
    static constexpr float kBedBounce = 1, kPocketBounce = 0.2f;

    static bool OffTheBed(Vec3 at) {
        return std::abs(at.z) > ConstOfGame::kBedHalfZ || std::abs(at.x) > ConstOfGame::kBedHalfX;
    }

    bool outside = false;
    float bounciness = kBedBounce;

    /// Returns the ball's velocity after the step.
    Vec3 Step(Vec3 at, Vec3 velocity) {
        velocity *= kKeep;
        if (glm::dot(velocity, velocity) < kStopSquared) velocity = {};
        if (OffTheBed(at)) {
            if (!outside) velocity *= kPocketKeep;
            outside = true;
            bounciness = kPocketBounce;
        } else {
            outside = false;
            if (velocity.y >= kJump) velocity = {};
            bounciness = kBedBounce;
        }
        return velocity;
    }
};

}  // namespace orvanta::billiards
