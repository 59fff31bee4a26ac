#pragma once

#include <limits>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace orvanta::ball_road {

/// The ball's run: how fast it goes, and its sideways moves, which keep it on the road.
struct Roll {
    static constexpr float kRoadEdge = 4.4f;
    static constexpr float kGrowth = 0.5f;
    /// Where the caps of 30, 40 and 50 end.
    float disIndex1 = 500, disIndex2 = 1000, disIndex3 = 1500;
    float speed = 6;
    float turnSpeed = 6;

    /// The cap at distance `z`; none beyond the last.
    float Cap(float z) const {
        if (z < disIndex1) return 30;
        if (z < disIndex2) return 40;
        if (z < disIndex3) return 50;
        return std::numeric_limits<float>::infinity();
    }
    void Speed(float z, float frameTime) { speed = std::min(speed + kGrowth * frameTime, std::max(speed, Cap(z))); }

    /// Drag steering: x moves towards the target by a share of the gap.
    static float Follow(float x, float target, float frameTime) {
        return x + (target - x) * std::clamp(3 * frameTime, 0.f, 1.f);
    }
    /// Button steering: -1 left, +1 right, else the arrow keys' axis.
    float Sideways(float h, float frameTime) const { return h * turnSpeed * frameTime; }
    static float OnRoad(float x) { return std::clamp(x, -kRoadEdge, kRoadEdge); }
    static int Score(float z) { return static_cast<int>(std::floor(z)); }
};

/// A row of blocks across the road with one gap, at a distance along a segment.
struct BarrierRow {
    float z = 0;
    float gapCentre = 0, gapWidth = 4;
};

/// The rows of one 1000-long segment, from its start. At 50 a second a ball that follows the pointer goes from one
/// gap to the next, wherever they lie, and the first stretch is clear for a start.
struct Barriers {
    static constexpr float kLength = 1000;
    static constexpr float kClear = 60;
    static constexpr float kSpacing = 70;
    static constexpr float kBallRadius = 0.5f;

    static std::vector<BarrierRow> Deal(RandomSource& random) {
        std::vector<BarrierRow> rows;
        for (float z = kClear; z < kLength - kSpacing / 2; z += kSpacing) {
            const float width = random.Range(3.2f, 4.6f);
            rows.push_back({z + random.Range(-8.f, 8.f), random.Range(-3.4f, 3.4f), width});
        }
        return rows;
    }
};

}  // namespace orvanta::ball_road
