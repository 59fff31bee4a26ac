/*
 * Sets the size of a level, deals its letters and shapes the curves between the rows. The deal
 * says where each curve ends, control points are placed between two ends, and these become a dense
 * line of points. Chance comes from the caller's source, so the order of draws shapes the result.
 */
#include "rules.h"

#include <algorithm>

namespace orvanta::letter_lines {
namespace {

constexpr int kAllLetters = 26, kMostLetters = 10;

/// The x of a random point inside the unit sphere.
float SidewaysStray(RandomSource& random) {
    // Draws in the cube are repeated until one falls inside the sphere, which makes small strays
    // likelier than large ones.
    for (;;) {
        const Vec3 point{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point.x;
    }
}

}  // namespace

int LetterCount(int level) {
    if (level < 4) return level + 3;
    // Whole division: levels 4 and 5 give 5, levels 14 and 15 give 10, where the cap takes over.
    if (level < 16) return level / 2 + 3;
    return kMostLetters;
}

int SegmentCount(int level) { return level / 2 + 3; }

int WinPoints(int secondsLeft) { return secondsLeft / 30 + 1; }

Deal Deal::Of(int letters, RandomSource& random) {
    std::vector<std::string> left;
    for (int i = 0; i < kAllLetters; ++i) left.emplace_back(1, static_cast<char>('A' + i));
    Deal deal;
    for (int i = 0; i < letters; ++i) {
        // The pick is erased below, so no letter comes twice; `letters` must not exceed 26.
        const int pick = random.Range(0, static_cast<int>(left.size()));
        deal.top.push_back(left[pick]);
        left.erase(left.begin() + pick);
    }
    deal.bottom = deal.top;
    Shuffle(deal.bottom, random);
    for (int i = 0; i < letters; ++i) deal.endOfCurve.push_back(i);
    Shuffle(deal.endOfCurve, random);
    return deal;
}

std::vector<Vec3> ControlPoints(Vec3 from, Vec3 to, int segments, RandomSource& random) {
    std::vector<Vec3> points{from};
    for (int i = 1; i < segments; ++i) {
        Vec3 point = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        // With 3 segments, the point at 1/3 strays and the one at 2/3 stays.
        if (i < segments - 1) point.x += SidewaysStray(random);
        points.push_back(point);
    }
    points.push_back(to);
    return points;
}

Vec3 CurvePoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t * t +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t * t * t);
}

std::vector<Vec3> Curve(const std::vector<Vec3>& points, float z) {
    const int m = static_cast<int>(points.size());
    std::vector<Vec3> curve;
    if (m < 2) return curve;
    curve.reserve((m - 1) * kStepsPerSegment);
    for (int s = 0; s + 1 < m; ++s) {
        // The first and last control points stand in for the neighbours missing at the ends.
        const Vec3 p0 = points[std::max(s - 1, 0)], p1 = points[s], p2 = points[s + 1];
        const Vec3 p3 = points[std::min(s + 2, m - 1)];
        for (int u = 0; u < kStepsPerSegment; ++u) {
            Vec3 point = CurvePoint(p0, p1, p2, p3, static_cast<float>(u) / kStepsPerSegment);
            point.z = z;
            curve.push_back(point);
        }
    }
    return curve;
}

}  // namespace orvanta::letter_lines
