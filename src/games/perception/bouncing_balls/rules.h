#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::bouncing_balls {

/// What one frame of play brings: points, a new countdown value to show, a harder game.
struct Beat {
    int points = 0;
    /// The countdown's value after a tick that counted down.
    int shown = -1;
    bool harder = false;
};

/// The game's two clocks. Every second the countdown ticks: it shows 9, 8, ..., 0, and the tick after 0 starts it
/// again at `nextTime` and makes the game harder, so once every 11 ticks. Points come one every `getScoreTime`
/// seconds, which each harder step shortens by 0.02 s down to 0.1 s.
struct Pace {
    static constexpr float kTick = 1, kShortestPoint = 0.1f, kPointShrink = 0.02f;
    static constexpr int kStartMult = 1, kMultStep = 2;

    int nextTime = 10, remainingTime = 10;
    float oneTime = kTick;
    float getScoreTime = 1, getScoreremainTime = 1;
    /// Shown only.
    int speedMult = kStartMult;

    Beat Advance(float frameTime) {
        Beat beat;
        oneTime -= frameTime;
        if (oneTime <= 0) {
            oneTime = kTick;
            if (remainingTime <= 0) {
                remainingTime = nextTime;
                AddDifficulty();
                beat.harder = true;
            } else {
                beat.shown = --remainingTime;
            }
        }
        getScoreremainTime -= frameTime;
        if (getScoreremainTime <= 0) {
            getScoreremainTime = getScoreTime;
            beat.points = 1;
        }
        return beat;
    }

    void AddDifficulty() {
        speedMult += kMultStep;
        getScoreTime = std::max(kShortestPoint, getScoreTime - kPointShrink);
    }
};

/// Balls start with pushes of 10, and each harder step brings one with 6; a push's strength is half, rounded down.
inline constexpr int kStartSpeed = 10, kStepSpeed = 6, kStartBalls = 2;
inline constexpr int PushOf(int speed) { return speed / 2; }

/// A push: an angle drawn in [-45, 45] and taken as radians, so it may point any way.
inline Vec2 DrawPush(int strength, RandomSource& random) {
    const float theta = random.Range(-45.f, 45.f);
    return {strength * std::cos(theta), strength * std::sin(theta)};
}

/// A new ball's place in canvas units about the field's centre, for a field of `size`: half a point drawn within 10
/// of each edge of a box twice the field's size, so anywhere in the middle half of the field.
inline Vec2 DrawPlace(Vec2 size, RandomSource& random) {
    return {random.Range(10 - size.x, size.x - 10) / 2, random.Range(10 - size.y, size.y - 10) / 2};
}

/// Where the player's piece may go, in canvas units about the centre: 60 inside each edge of the field.
struct Clamp {
    Vec2 wall;

    static Clamp Of(Vec2 fieldSize) { return {fieldSize / 2.f - Vec2{60, 60}}; }
    Vec2 operator()(Vec2 at) const { return {std::clamp(at.x, -wall.x, wall.x), std::clamp(at.y, -wall.y, wall.y)}; }
};

/// A ball comes in over 20 steps of 0.05 s and is harmless until its fade has ended. A new push starts a new fade;
/// the ones already running go on, and the first to end makes the ball harmful again.
struct FadeIn {
    static constexpr int kSteps = 20;
    static constexpr float kStep = 0.05f;

    float elapsed = 0;

    /// 1/20 at once, 20/20 after 0.95 s.
    float alpha() const { return std::min(kSteps, static_cast<int>(elapsed / kStep + 1e-4f) + 1) / float(kSteps); }
    bool done() const { return elapsed >= kSteps * kStep - 1e-4f; }
};

}  // namespace orvanta::bouncing_balls
