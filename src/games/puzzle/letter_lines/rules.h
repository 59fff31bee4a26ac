#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::letter_lines {

/// Seconds that each level gives.
inline constexpr int kLevelSeconds = 90;
/// Points of the curve drawn between two control points.
inline constexpr int kStepsPerSegment = 20;

/// Letters in a level, counted from 0: 3, 4, 5, 6, then one more every second level from 5, up to 10.
int LetterCount(int level);
/// Segments of each curve: one more every second level.
int SegmentCount(int level);
/// Points for a level won with so many seconds left: 4 for 90, 1 for 29.
int WinPoints(int secondsLeft);

/// Shuffles in place: each item in turn from the back swaps with one at random from those before it and itself.
template <class T>
void Shuffle(std::vector<T>& items, RandomSource& random) {
    for (int n = static_cast<int>(items.size()); n > 0;) {
        const int k = random.Range(0, n);
        --n;
        std::swap(items[k], items[n]);
    }
}

/// Who goes where in one level: the letters of the top row, in order, those of the bottom row, and for each curve,
/// by its letter's place at the top, the end place (by the same count) where it comes down.
struct Deal {
    std::vector<std::string> top, bottom;
    std::vector<int> endOfCurve;

    static Deal Of(int letters, RandomSource& random);
};

/// The control points of a curve from `from` towards `to`, in `segments` steps: the points between lie on the
/// straight way, and all but the last of them stray sideways by up to a unit.
std::vector<Vec3> ControlPoints(Vec3 from, Vec3 to, int segments, RandomSource& random);
/// The point at `t` (0 to 1) of the Catmull-Rom segment from `p1` to `p2`.
Vec3 CurvePoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
/// `kStepsPerSegment` points a segment through the control points, each at depth `z`. The last stops a step short of
/// the last control point. Nothing for fewer than two.
std::vector<Vec3> Curve(const std::vector<Vec3>& points, float z);

}  // namespace orvanta::letter_lines
