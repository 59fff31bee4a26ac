#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::ball_into_cup {

/// One entry of the level table: where the table top stands and turns, where the cup stands on it, and whether the
/// cup slides to and fro.
struct CupLevel {
    Vec2 deskTopPos;
    /// Degrees about z.
    float deskTopRot = 0;
    Vec2 cupPos;
    bool canMove = false;
};

/// The fixed sizes of the throw, in world units.
struct Throw {
    static constexpr Vec2 kStart{-3, 2};
    static constexpr float kMaxForce = 2, kReleaseForce = 5.6f, kG = 9.8f, kBallRadius = 0.18f;
    static constexpr int kLine1Num = 10;
    static constexpr float kLostAfter = 5, kLossWait = 1.2f;

    /// Where the pull line ends: at the pointer, or on the circle of `kMaxForce` toward it.
    static Vec2 PullEnd(Vec2 ball, Vec2 pointer) {
        const Vec2 pull = pointer - ball;
        const float length = glm::length(pull);
        return length > kMaxForce ? ball + pull / length * kMaxForce : pointer;
    }
    /// The ball flies away from the pull.
    static Vec2 ReleaseVelocity(Vec2 ball, Vec2 pointer) { return (ball - PullEnd(ball, pointer)) * kReleaseForce; }

    /// The predicted horizontal reach at which the path has fallen 5 below the ball, within ±15.
    static float Reach(Vec2 v) {
        const float s = v.x * (v.y / kG + std::sqrt(10 / kG + v.y * v.y / (kG * kG)));
        return std::clamp(s, -15.f, 15.f);
    }
    /// The path's height at x; none for a vertical throw, whose path is no function of x.
    static std::optional<float> PathY(Vec2 ball, Vec2 v, float x) {
        if (v.x == 0) return std::nullopt;
        const float dx = x - ball.x;
        return ball.y + v.y / v.x * dx - kG * dx * dx / (2 * v.x * v.x);
    }
    /// The dotted preview, as many points as it shows; empty for a vertical pull, which keeps no preview.
    static std::vector<Vec2> Preview(Vec2 ball, Vec2 v) {
        std::vector<Vec2> points;
        if (v.x == 0) return points;
        const float s = Reach(v), xUnit = s / kLine1Num;
        const int shown = std::min(std::max(kLine1Num - std::abs(static_cast<int>(std::floor(s))), 15), kLine1Num);
        for (int i = 0; i < shown; ++i) {
            const float x = ball.x + xUnit * static_cast<float>(i);
            points.push_back({x, *PathY(ball, v, x)});
        }
        return points;
    }
};

/// Which entry a level index plays, and how often it has come round.
struct LevelPick {
    int level = 0, round = 0, entry = 0;

    static LevelPick Of(int currentLevel, int entries) {
        LevelPick pick;
        pick.level = currentLevel > 60 ? 0 : currentLevel;
        pick.round = pick.level / entries;
        pick.entry = pick.level - entries * pick.round;
        return pick;
    }
    /// A sliding cup's sweep: 2 − 0.5 × round seconds, and never under half a second.
    float sweepSeconds() const { return std::max(2 - 0.5f * static_cast<float>(round), 0.5f); }
};

/// How far a sliding cup goes to either side of its place.
inline constexpr float kSwayReach = 0.5f;

/// A sliding cup's offset in x from its place, `seconds` after it started at `-kSwayReach`: linear, back and forth.
inline float SwayOffset(float seconds, float sweep) {
    const float phase = std::fmod(seconds / sweep, 2.f);
    return 2 * kSwayReach * ((phase <= 1 ? phase : 2 - phase) - 0.5f);
}

/// Points for a win: 3 with the first ball, 2 with the second, 1 with the third. `lifeCount` is the balls after it.
inline int PointsForWin(int lifeCount) { return lifeCount + 1; }

/// The cup: its inside, in its own frame, and where it stands in the world.
struct Cup {
    static constexpr float kInnerHalf = 0.62f, kWall = 0.1f, kDepth = 1.1f, kBottom = 0.12f;
    /// The table top's half size; the cup stands on its top face.
    static constexpr float kDeskHalfWidth = 1.8f, kDeskHalfHeight = 0.15f;

    Vec2 origin;  // the middle of the cup's floor
    float degrees = 0;

    static Cup Of(const CupLevel& level, float slide = 0) {
        const float turn = glm::radians(level.deskTopRot);
        const Vec2 local{level.cupPos.x + slide, level.cupPos.y};
        const Vec2 turned{local.x * std::cos(turn) - local.y * std::sin(turn),
                          local.x * std::sin(turn) + local.y * std::cos(turn)};
        return {level.deskTopPos + turned, level.deskTopRot};
    }
    /// A world point in the cup's frame.
    Vec2 Local(Vec2 world) const {
        const float turn = glm::radians(-degrees);
        const Vec2 d = world - origin;
        return {d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn)};
    }
};

/// A throw of a ball from `from` at `v`, followed in steps of the physics, against the cup alone: whether the ball's
/// middle comes down through the cup's mouth clear of both rims, having passed over the rims and the table before.
inline bool Drops(const Cup& cup, Vec2 from, Vec2 v, float margin = 0.06f) {
    constexpr float kStep = 0.02f;
    const float clear = Throw::kBallRadius + margin;
    const float mouth = Cup::kBottom + Cup::kDepth;
    Vec2 at = from;
    Vec2 local = cup.Local(at);
    for (int step = 0; step < 400; ++step) {
        v.y -= Throw::kG * kStep;
        const Vec2 next = at + v * kStep;
        const Vec2 nextLocal = cup.Local(next);
        // Near the cup, the ball must stay above its rims and the table top until it falls into the mouth.
        if (std::abs(nextLocal.x) < Cup::kDeskHalfWidth + clear && nextLocal.y < mouth + clear) {
            const bool inside = std::abs(nextLocal.x) < Cup::kInnerHalf - clear;
            if (!inside) return false;
            if (local.y >= mouth && nextLocal.y < mouth) return true;
            if (local.y < mouth) return false;
        }
        // Out of the top of the view, or down past the tables.
        if (next.y > 4.6f || next.y < -6) return false;
        at = next;
        local = nextLocal;
    }
    return false;
}

/// A pull of at most `Throw::kMaxForce` from `from` that drops the ball into the cup, the shortest of the steepest
/// that do; none where no pull does.
inline std::optional<Vec2> PullInto(const Cup& cup, Vec2 from = Throw::kStart) {
    for (int degrees = 75; degrees >= 20; degrees -= 1) {
        const float turn = glm::radians(static_cast<float>(degrees));
        const Vec2 along{std::cos(turn), std::sin(turn)};
        std::optional<float> first, last;
        for (float length = 0.2f; length <= Throw::kMaxForce + 1e-4f; length += 0.01f) {
            if (Drops(cup, from, along * length * Throw::kReleaseForce)) {
                if (!first) first = length;
                last = length;
            } else if (first) {
                break;
            }
        }
        // The middle of the lengths that fall in, so that a small error still does.
        if (first) return -along * ((*first + *last) / 2);
    }
    return std::nullopt;
}

}  // namespace orvanta::ball_into_cup
