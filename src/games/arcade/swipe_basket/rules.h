#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/math.h"

namespace orvanta::swipe_basket {

/// What a swipe from its start to the finger makes of the ball. Points and lengths are in world units.
struct Swipe {
    static constexpr float MIN_SWIPE_MAGNITUDE = 0.3f, MAX_SWIPE_MAGNITUDE = 1.25f, MAX_BALL_Y = 0.15f;
    /// The bounds of a throw's direction.
    static constexpr Vec2 minSwipe{-0.55f, 0.85f}, maxSwipe{0.5f, 1};

    /// How far the ball is lifted while the finger moves up by `d`, and what that leaves of the throw's force.
    struct Lift {
        float height = 0;
        float force = 1;
    };
    static Lift LiftFor(Vec2 d) {
        if (d.y <= 0) return {};
        const float height = std::min(d.y / MAX_SWIPE_MAGNITUDE * MAX_BALL_Y, MAX_BALL_Y);
        return {height, 1 - 0.0175f * height / MAX_BALL_Y};
    }
    /// A swipe that goes 1.25 units and not downwards throws while the finger is still down.
    static bool ThrowsAtOnce(Vec2 d) { return d.y >= 0 && glm::length(d) >= MAX_SWIPE_MAGNITUDE; }
    /// Whether a swipe that ends there throws; a short, downward or overlong one puts the ball back.
    static bool ReleaseThrows(Vec2 d) {
        const float length = glm::length(d);
        return !(length < MIN_SWIPE_MAGNITUDE || d.y < 0 || length > MAX_SWIPE_MAGNITUDE);
    }
    /// The swipe's direction, kept within the bounds of a throw.
    static Vec2 Direction(Vec2 d) {
        const Vec2 unit = glm::normalize(d);
        return {std::clamp(unit.x, minSwipe.x, maxSwipe.x), std::clamp(unit.y, minSwipe.y, maxSwipe.y)};
    }
    /// Where aim assistance sends a ball that would hit its band at `hit`: halfway towards the band's middle across.
    static Vec2 Assisted(Vec2 ball, Vec2 hit, float bandCenterX) {
        return glm::normalize(Vec2{(hit.x + bandCenterX) / 2, hit.y} - ball);
    }
};

/// The ball's throw: a force along the aim, and a turn that follows its sideways part.
struct Throw {
    static constexpr float THROW_FORCE = 500, TORQUE = 10;
    static Vec2 Force(Vec2 aim, float force) { return aim * THROW_FORCE * force; }
    static float Torque(Vec2 aim) { return std::clamp(aim.x * TORQUE, -1.f, 1.f); }
};

/// A bounce off the rim: a steep first bounce is sped up, and one that would go straight up and down on a hoop that
/// stands still is tipped aside.
inline Vec2 FixVelocity(Vec2 velocity, bool firstTouch, bool hoopStill) {
    float speed = glm::length(velocity);
    if (speed == 0) return velocity;
    Vec2 u = velocity / speed;
    if (firstTouch && std::abs(u.x) <= 0.3f) speed *= 1.33f;
    if (hoopStill && std::abs(u.x) < 0.1f) u.x = u.x < 0 ? -0.1f : 0.1f;
    return speed * u;
}

/// How far the game has come: from the third point on the ball starts anywhere across, from the sixth the hoop moves
/// and speeds up with every point.
struct Stages {
    static constexpr int STAGE_1 = 2, STAGE_2 = 5;
    static constexpr float kSpeedUp = 0.055f;
    int stage = 0;

    /// For a point, with the score before it; says whether the hoop speeds up.
    bool AddPoint(int scoreBefore) {
        switch (stage) {
            case 0:
                if (scoreBefore >= STAGE_1 && scoreBefore < STAGE_2) stage = 1;
                return false;
            case 1:
                if (scoreBefore >= STAGE_2) stage = 2;
                return false;
            default: return true;
        }
    }
};

/// The flight of a thrown ball, step by physics step: the throw's force acts for one step, and the ball's own
/// gravity begins half a second later. For the bot, which aims as a good player would.
struct Flight {
    static constexpr float kStep = 0.02f, kGravityAfter = 0.5f, kGravity = 15;
    float mass = 1;

    /// Where across, and after how long, the ball comes down through the height `y`; none if it never rises to it.
    std::optional<std::pair<float, float>> DownThrough(Vec2 from, Vec2 aim, float force, float y) const {
        Vec2 at = from, velocity = Throw::Force(aim, force) * kStep / mass;
        bool above = false;
        for (float t = 0; t < 6; t += kStep) {
            if (t >= kGravityAfter - 1e-4f) velocity.y -= kGravity / mass * kStep;
            const Vec2 next = at + velocity * kStep;
            if (next.y > y) above = true;
            if (above && next.y <= y) return std::pair{next.x, t + kStep};
            at = next;
        }
        return std::nullopt;
    }
};

}  // namespace orvanta::swipe_basket
