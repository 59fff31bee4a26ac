#pragma once

#include <optional>
#include <string_view>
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

/// The pieces of the court in world units, each box by its whole size about its middle.
namespace court {
struct Box {
    Vec2 at, size;
};
inline constexpr Vec2 kPlank{2.4f, 0.26f};
/// The basket's two posts and floor, which the ball bounces off, and the net's trigger between them.
inline constexpr Box kPosts[] = {{{-0.82f, 0}, {0.14f, 1.1f}}, {{0.82f, 0}, {0.14f, 1.1f}}};
inline constexpr Box kFloor{{0, -0.55f}, {1.8f, 0.14f}}, kNet{{0, -0.25f}, {1.3f, 0.4f}};
/// The ball waits this far above the table's middle, where no force moves it until it is thrown.
inline constexpr Vec2 kBallOnTable{0, 0.732f};
inline constexpr float kBallRadius = 0.5f, kBallScale = 0.6f;

/// Whether a circle and a box turned by `degrees` about its middle overlap.
inline bool Overlap(Vec2 centre, float radius, Box box, float degrees = 0) {
    const Vec2 away = centre - box.at;
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    const Vec2 local{away.x * c + away.y * s, away.y * c - away.x * s};
    return glm::distance(local, glm::clamp(local, -box.size / 2.f, box.size / 2.f)) < radius;
}
}  // namespace court

/// Why a level cannot be played, or nothing: the ball waiting on the table must touch neither the net, where it would
/// score before the throw, nor a post, the basket's floor or a wall, which would push it off before the child aims.
inline std::optional<std::string_view> UnplayableLevel(const Level& level) {
    using namespace court;
    const Vec2 ball = level.table + kBallOnTable;
    const float radius = kBallRadius * kBallScale;
    if (Overlap(ball, radius, {level.basket + kNet.at, kNet.size})) return "the ball waits in the net";
    for (const Box& part : {kPosts[0], kPosts[1], kFloor})
        if (Overlap(ball, radius, {level.basket + part.at, part.size})) return "the ball waits against the basket";
    for (const Wall& wall : level.walls)
        if (Overlap(ball, radius, {wall.at, kPlank}, wall.angle)) return "the ball waits against a wall";
    return std::nullopt;
}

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
