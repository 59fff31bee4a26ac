/*
 * Reads the levels of the line puzzle and works out which lines cross. `LinesOf` turns the points'
 * lists of neighbours into lines, and `Crossings::Of` tests them against each other for a given
 * layout. `ReadLevel` uses both through `Unplayable`, so a level whose recorded solution doesn't
 * solve it is refused while loading. The functions keep no state between calls.
 */
#include "tangle.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "games/kit/level_file.h"

namespace orvanta::untangle_lines {
namespace {

/// Below this a triple product is taken as zero: the segments lie in one plane, or run in one direction.
constexpr double kTolerance = 1e-6;

// The ends may come in either order, and ranges that just touch count as overlapping: 0 to 2 meets
// 2 to 5.
bool Overlap(float a1, float a2, float b1, float b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

}  // namespace

std::vector<Vec3> LevelData018::SolvedLayout() const {
    std::vector<Vec3> layout;
    for (const PointData& point : pointDatas) layout.push_back(point.pointPos);
    // Moves are applied in order, so the last one counts if a point is moved twice.
    for (const SolutionMove& move : solution) layout.at(move.point) = Vec3{move.to, 0};
    return layout;
}

// A row holds the allowed moves, the points and the solution, parted by "|". A point is written as
// x, y and its neighbours, so "0 50 1,2" stands at (0, 50) and is joined to points 1 and 2.
LevelData018 ReadLevel(kit::LevelRow& row) {
    // Stars that a child can tell apart on the board, and moves that it can count.
    constexpr int kMostMoves = 20, kMostPoints = 30;
    const auto place = [&row] {
        const float x = row.Float(-kBoardHalf.x, kBoardHalf.x);
        return Vec2{x, row.Float(-kBoardHalf.y, kBoardHalf.y)};
    };
    LevelData018 level;
    level.stepNumber = row.Int(1, kMostMoves);
    if (!row.Take('|')) row.Fail("\"|\" comes before the points");
    do {
        if (level.pointDatas.size() == kMostPoints) row.Fail("a level has at most 30 points");
        PointData point;
        point.pointPos = Vec3{place(), 0};
        // The number of points isn't known yet, so an index is held only to the overall limit
        // here. In a level of four points a 4 gets through and is refused by the loop further
        // down.
        do point.bridgeIndexes.push_back(row.Int(0, kMostPoints - 1));
        while (row.Take(','));
        level.pointDatas.push_back(std::move(point));
    } while (row.Take(';'));
    if (!row.Take('|')) row.Fail("\"|\" comes before the solution");
    const int points = static_cast<int>(level.pointDatas.size());
    do {
        SolutionMove move;
        move.point = row.Int(0, points - 1);
        move.to = place();
        level.solution.push_back(move);
    } while (row.Take(';'));

    for (int i = 0; i < points; ++i) {
        const PointData& point = level.pointDatas[i];
        for (int other : point.bridgeIndexes)
            if (other < 0 || other >= points || other == i) row.Fail("a point is joined to no other point");
    }
    if (std::ssize(level.solution) > level.stepNumber) row.Fail("the solution takes more moves than are allowed");
    if (const auto problem = Unplayable(level)) row.Fail(*problem);
    return level;
}

std::vector<PointPair> LinesOf(const LevelData018& level) {
    std::vector<PointPair> lines;
    std::set<PointPair> made;
    for (int i = 0; i < std::ssize(level.pointDatas); ++i)
        for (int j : level.pointDatas[i].bridgeIndexes) {
            // A line that both of its ends list is made once, in the direction in which it was
            // first met.
            if (made.insert(KeyOf({i, j})).second) lines.push_back({i, j});
        }
    return lines;
}

// Rules out segments in different planes, then parallel ones, then those whose boxes are apart,
// and last checks that each segment's ends lie on opposite sides of the other. For (0,0)-(4,4) and
// (0,4)-(4,0) both last products are 256, so they cross. Lines that share a star give a product of
// 0 and don't count as crossing.
bool TryGetIntersectPoint(Vec3 p1, Vec3 p2, Vec3 q1, Vec3 q2) {
    const Vec3 u = p2 - p1, w = q2 - q1;
    if (std::abs(static_cast<double>(glm::dot(u, glm::cross(p1 - q1, w)))) > kTolerance) return false;
    const Vec3 normal = glm::cross(u, w);
    if (static_cast<double>(glm::dot(normal, normal)) <= kTolerance) return false;
    for (int axis = 0; axis < 3; ++axis)
        if (!Overlap(p1[axis], p2[axis], q1[axis], q2[axis])) return false;
    if (glm::dot(glm::cross(u, p1 - q1), glm::cross(u, q2 - p1)) <= 0) return false;
    return glm::dot(glm::cross(p1 - q1, w), glm::cross(q1 - p2, w)) > 0;
}

Crossings Crossings::Of(std::span<const Vec3> points, std::span<const PointPair> lines) {
    Crossings crossings;
    for (const auto& [a, b] : lines) {
        int crossed = 0;
        for (const auto& [c, d] : lines)
            if (KeyOf({a, b}) != KeyOf({c, d}) && TryGetIntersectPoint(points[a], points[b], points[c], points[d]))
                ++crossed;
        crossings.ofLine.push_back(crossed);
        // Each crossing is counted from both of its lines, so two lines that cross once give a
        // count of 2.
        crossings.count += crossed;
        // A point gathers the look of each line that ends in it, not the raw number of crossings.
        for (int end : {a, b}) crossings.weightOfPoint[end] += LookOf(crossed);
    }
    return crossings;
}

// Returns nothing for a playable level: something must be crossed at the start, and nothing after
// the solution.
std::optional<std::string> Unplayable(const LevelData018& level) {
    const std::vector<PointPair> lines = LinesOf(level);
    std::vector<Vec3> start;
    for (const PointData& point : level.pointDatas) start.push_back(point.pointPos);
    if (Crossings::Of(start, lines).count == 0) return "no line is crossed at the start";
    if (Crossings::Of(level.SolvedLayout(), lines).count != 0) return "the solution leaves a line crossed";
    return std::nullopt;
}

Vec2 ClampToBoard(Vec2 anchored) { return glm::clamp(anchored, -kBoardHalf, kBoardHalf); }

}  // namespace orvanta::untangle_lines
