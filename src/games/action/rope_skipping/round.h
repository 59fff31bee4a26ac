#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/math.h"
#include "games/kit/interval.h"

namespace orvanta::rope_skipping {

/// One run of rope skipping as a plain value: the clock, the score, the combo and the rope's pace. The screen only
/// feeds it the figure's height at each bottom of the swing and the frame time.
struct Round {
    static constexpr int kStartSeconds = 180, kMissPenalty = 10, kCheerBonus = 6, kPointsPerCheer = 10;
    /// Seconds per half swing: it starts at the slowest, and each speed-up or slow-down is one step.
    static constexpr float kSlowestHalfSwing = 1, kSpeedStep = 0.05f;
    static constexpr int kMostSpeedUps = 10;
    /// The figure counts as in the air above this anchored height.
    static constexpr float kAirborneAbove = -320;

    /// What one bottom of the swing brought.
    struct Judgement {
        bool cleared = false;
        /// From the second good jump in a row on: the combo badge shows `combo`.
        bool badge = false;
        /// The score reached the next cheer: a cheering picture, and more time.
        bool cheer = false;
    };

    int score = 0;
    /// Good jumps in a row.
    int combo = 0;
    /// The score that brings the next cheer.
    int cheerScore = kPointsPerCheer;
    int secondsLeft = kStartSeconds;
    /// Counted in whole steps, so that ten speed-ups land on exactly half a second and no further.
    int speedUps = 0;
    /// Toward the next whole second.
    kit::Interval second;
    bool running = true;

    float halfSwing() const { return kSlowestHalfSwing - kSpeedStep * static_cast<float>(speedUps); }

    /// The rope reached the bottom with the figure's feet at this anchored height.
    Judgement Judge(float figureY) {
        Judgement judged;
        if (figureY > kAirborneAbove) {
            judged.cleared = true;
            ++score;
            if (++combo >= 2) {
                judged.badge = true;
                speedUps = std::min(speedUps + 1, kMostSpeedUps);
            }
            if (score == cheerScore) {
                judged.cheer = true;
                cheerScore = score + kPointsPerCheer;
                secondsLeft += kCheerBonus;
            }
        } else {
            speedUps = std::max(speedUps - 1, 0);
            secondsLeft = std::max(secondsLeft - kMissPenalty, 0);
            combo = 0;
        }
        return judged;
    }

    /// Advances the clock by a frame; true once, in the frame in which the time runs out.
    bool Tick(float seconds) {
        if (!running) return false;
        if (!second.Tick(seconds)) return false;
        if (--secondsLeft > 0) return false;
        secondsLeft = 0;
        running = false;
        return true;
    }
};

/// The uniform Catmull–Rom spline between `p1` and `p2`, at t from 0 to 1.
inline Vec3 RopePoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

/// The line's vertices through the control points: 20 for each span, at depth `z`. None for fewer than two points.
inline std::vector<Vec3> RopeLine(const std::vector<Vec3>& points, float z) {
    constexpr int kPerSpan = 20;
    std::vector<Vec3> line;
    const int count = static_cast<int>(points.size());
    if (count < 2) return line;
    line.reserve((count - 1) * kPerSpan);
    for (int k = 0; k + 1 < count; ++k) {
        const Vec3 p0 = points[std::max(k - 1, 0)], p3 = points[std::min(k + 2, count - 1)];
        for (int i = 0; i < kPerSpan; ++i) {
            Vec3 vertex = RopePoint(p0, points[k], points[k + 1], p3, static_cast<float>(i) / kPerSpan);
            vertex.z = z;
            line.push_back(vertex);
        }
    }
    return line;
}

}  // namespace orvanta::rope_skipping
