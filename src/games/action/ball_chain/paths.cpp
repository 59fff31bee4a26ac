#include "paths.h"

#include <algorithm>

namespace orvanta::ball_chain {
namespace {

constexpr float kCornerRadius = 1;
/// Points of the curve that rounds one corner.
constexpr int kCornerSteps = 12;
/// Where the balls may roll: inside the box in which shots fly, and clear of the frame's bars.
constexpr float kHalfWidth = 7.4f, kTop = 4, kBottom = -5.1f;
/// Waypoints nearer than this lay no path between them.
constexpr float kNearestWaypoints = 0.05f;

}  // namespace

std::vector<Vec2> LayPath(const std::vector<Vec2>& waypoints, float spacing, float cornerRadius) {
    if (waypoints.size() < 2) return waypoints;
    // The polyline with each inner corner cut by a quadratic curve between points `cornerRadius` before and after it.
    std::vector<Vec2> dense{waypoints.front()};
    for (size_t i = 1; i + 1 < waypoints.size(); ++i) {
        const Vec2 corner = waypoints[i], in = waypoints[i - 1] - corner, out = waypoints[i + 1] - corner;
        const float cut = std::min({cornerRadius, glm::length(in) / 2, glm::length(out) / 2});
        const Vec2 from = corner + Normalized(in) * cut, to = corner + Normalized(out) * cut;
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float t = static_cast<float>(step) / kCornerSteps;
            dense.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    dense.push_back(waypoints.back());

    // Walks the curve, and sets a point down wherever it has come `spacing` from the last one.
    std::vector<Vec2> path{dense.front()};
    for (size_t i = 1; i < dense.size(); ++i) {
        Vec2 from = dense[i - 1];
        const Vec2 to = dense[i];
        while (glm::distance(path.back(), to) >= spacing) {
            // The point of the segment from..to at `spacing` from the last point laid.
            const Vec2 d = to - from, f = from - path.back();
            const float a = glm::dot(d, d), b = 2 * glm::dot(f, d), c = glm::dot(f, f) - spacing * spacing;
            const float t = std::clamp((-b + std::sqrt(std::max(0.f, b * b - 4 * a * c))) / (2 * a), 0.f, 1.f);
            path.push_back(from + d * t);
            from = path.back();
        }
    }
    return path;
}

ChainLevel ReadChainLevel(kit::LevelRow& row) {
    ChainLevel level;
    level.backdrop = kBackdrops[static_cast<size_t>(row.OneOf(kBackdrops))];
    level.shooter.x = row.Float(-kHalfWidth, kHalfWidth);
    level.shooter.y = row.Float(kBottom, kTop);
    if (!row.Take(':')) row.Fail("the waypoints follow a colon");
    do {
        const Vec2 point{row.Float(-kHalfWidth, kHalfWidth), row.Float(kBottom, kTop)};
        if (!level.waypoints.empty() && glm::distance(point, level.waypoints.back()) < kNearestWaypoints)
            row.Fail("a waypoint lies on the last");
        level.waypoints.push_back(point);
    } while (row.Take(','));
    if (level.waypoints.size() < 2) row.Fail("a path needs two waypoints");
    level.map.pathPointList = LayPath(level.waypoints, kBallDiameter, kCornerRadius);
    level.map.InitMapConfig();
    if (level.map.EndPoint < RolledIn(kLeastRollSeconds))
        row.Fail(
            fmt::format("the chain reaches the end of its path after {} balls, and rolls {} in its first {} seconds",
                        level.map.EndPoint, RolledIn(kLeastRollSeconds), kLeastRollSeconds));
    return level;
}

}  // namespace orvanta::ball_chain
