#pragma once

#include <vector>

#include "engine/base/math.h"

namespace orvanta::leaping_fish {

/// The point of the quadratic Bezier curve from `start` through the pull of `center` to `end` at `t`, 0 to 1.
inline Vec2 GetBezierPoint(float t, Vec2 start, Vec2 center, Vec2 end) {
    const float u = 1 - t;
    return u * u * start + 2 * t * u * center + t * t * end;
}

/// A jump's path after its start: `resolution` points along the curve whose pull lies `height` above the middle of
/// `start` and `end`, ending on `end`. It peaks half of `height` above the start's line.
inline std::vector<Vec3> GetBezier(Vec2 start, Vec2 end, float height, int resolution) {
    const Vec2 center = (start + end) / 2.f + Vec2{0, height};
    std::vector<Vec3> points;
    for (int i = 1; i <= resolution; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(resolution);
        points.emplace_back(GetBezierPoint(t, start, center, end), 0);
    }
    return points;
}

/// The level's seconds and its catches. A second passes when `CurTime`, which starts at 1, drops below 0.
struct LevelClock {
    static constexpr int kSeconds = 60;

    int SubTime = kSeconds, AllTime = kSeconds;
    float CurTime = 1;

    /// True when a second has passed in these `seconds` of play.
    bool Advance(float seconds) {
        CurTime -= seconds;
        if (CurTime >= 0) return false;
        --SubTime;
        CurTime = 1;
        return true;
    }
    bool over() const { return SubTime <= 0; }
    int elapsed() const { return AllTime - SubTime; }
    /// Fish that leap at each second: one a second for the first 20, then two, then three.
    int FishAtTick() const { return elapsed() / 20 + 1; }
    /// Fish that leap as the game opens.
    int FishAtStart() const { return elapsed() / 10 + 1; }
};

/// The catches that win level `level` (from 1).
inline int LevelGoal(int level) { return 5 * level; }

/// The total catch needed by the end of the next level, after `caught` fish won this one.
inline int NextTarget(int target, int caught) { return target + caught + 5; }

/// The boat that takes a fish: above its lower edge and strictly between its ends.
struct Boat {
    float lowerEdge, left, right;

    bool Takes(Vec2 release) const { return release.y > lowerEdge && release.x > left && release.x < right; }
};

/// The bucket nearest to a point; of equally near ones, the first. -1 when there is none.
inline int NearestBucket(const std::vector<Vec3>& buckets, Vec3 point) {
    int nearest = -1;
    float distance = -1;
    for (int i = 0; i < static_cast<int>(buckets.size()); ++i) {
        const float here = glm::distance(buckets[i], point);
        if (distance < 0 || here < distance) nearest = i, distance = here;
    }
    return nearest;
}

}  // namespace orvanta::leaping_fish
