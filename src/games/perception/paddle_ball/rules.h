#pragma once

#include "engine/base/math.h"

namespace orvanta::paddle_ball {

/// A ball that comes down within this many units of the paddle's middle is hit; exactly this far still counts.
constexpr float kReach = 120;
/// The ball is low enough to meet the paddle only while it is drawn smaller than this.
constexpr float kLowScale = 0.6f;

/// What a landing does: nothing while the ball is still high, else a hit or a miss, and in either case the ball then
/// drifts by its offset from the paddle.
struct Landing {
    enum class Outcome { TooHigh, Hit, Miss };
    Outcome outcome = Outcome::TooHigh;
    Vec2 offset{};

    static Landing Judge(float ballScale, Vec2 ball, Vec2 paddle) {
        if (ballScale >= kLowScale) return {};
        const Vec2 offset = ball - paddle;
        return {glm::length(offset) <= kReach ? Outcome::Hit : Outcome::Miss, offset};
    }
};

/// The level after a hit: one up once `level` squared (times the step factor) falls short of the hits, so level L + 1
/// comes at L² + 1 hits.
inline int LevelAfter(int level, int hits, int scoreInit = 1) {
    return level * scoreInit * level < hits ? level + 1 : level;
}

}  // namespace orvanta::paddle_ball
