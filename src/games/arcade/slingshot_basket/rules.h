#pragma once

#include <vector>

#include "engine/base/math.h"

namespace orvanta::slingshot_basket {

/// What a drag from the ball to a point makes of the throw. Points are in world units.
struct Aim {
    static constexpr float kMaxSpeed = 16, kPull = 7;
    /// The gauge's mask rests at this height and rises with the drag, by at most `kGaugeRange`.
    static constexpr float kGaugeRest = -2.9f, kGaugeRange = 2.3f;

    /// Seven times the drag, towards the drag point.
    static Vec2 Pull(Vec2 point, Vec2 ball) { return kPull * (point - ball); }
    /// Never faster than 16: a longer one is scaled down to that.
    static Vec2 Cap(Vec2 velocity) {
        const float speed = glm::length(velocity);
        return speed > kMaxSpeed ? velocity * (kMaxSpeed / speed) : velocity;
    }
    /// The arrow's turn about the view axis, in degrees from straight up: positive when the point is left of the ball.
    static float ArrowAngle(Vec2 point, Vec2 ball) {
        const Vec2 drag = point - ball;
        return glm::degrees(std::atan2(-drag.x, drag.y));
    }
    static float GaugeY(Vec2 point, Vec2 ball) {
        return std::min(glm::distance(point, ball), kGaugeRange) + kGaugeRest;
    }
};

struct Wall {
    Vec2 at;
    /// About the view axis, in degrees.
    float angle = 0;
};

/// A level: where the basket and the table stand, its walls, and a drag from the ball that scores.
struct Level {
    Vec2 basket, table;
    std::vector<Wall> walls;
    Vec2 drag;
};

/// Balls, score and level of a run of levels. Each level gives three balls.
struct Run {
    static constexpr int kBalls = 3;
    int lifeCount = kBalls;
    int currentLevel = 0;
    int score = 0;

    /// The level that starts: the index wraps to the first when it reaches the last level, which is never played.
    void StartLevel(int levelCount) {
        if (currentLevel >= levelCount - 1) currentLevel = 0;
        lifeCount = kBalls;
    }
    /// A ball comes into play; `lifeCount` is then the balls still waiting.
    void NewBall() { lifeCount -= 1; }
    bool BallsLeft() const { return lifeCount > 0; }
    /// 3 for the first ball of a level, 2 for the second, 1 for the third.
    void Scored() { score += lifeCount + 1; }
    /// Life icon `i` shows while that many balls wait.
    bool IconShown(int i) const { return i < lifeCount; }
};

}  // namespace orvanta::slingshot_basket
