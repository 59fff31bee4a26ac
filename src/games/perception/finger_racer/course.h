#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace orvanta::finger_racer {

/// The rectangle of a track's picture on the canvas, in canvas units; a track's points are measured from its middle.
inline constexpr Vec2 kTrackPicture{1680, 800};

/// A track's road: the line along its middle, which curves through the points of its row (a Catmull-Rom curve, as
/// its picture draws it), its width, and the checkpoints along it, of which the last is the finish.
struct Course {
    /// The car stands this far along the road at the start, clear of the finish of a loop.
    static constexpr float kStartAhead = 80;
    /// Of the middle line, per span between two points.
    static constexpr int kSamplesPerSpan = 24;

    float width = 0;
    int checkpoints = 0;
    /// The road comes back to its start, where the finish lies.
    bool loop = false;
    /// Canvas units from the middle of the track's picture, y up.
    std::vector<Vec2> points;

    /// The middle line, closely sampled from its start to the finish, and the length along it of each sample.
    struct Line {
        std::vector<Vec2> at;
        std::vector<float> along;

        float length() const { return along.back(); }
        Vec2 PointAt(float distance) const { return at[IndexAt(distance)]; }
        /// Degrees from +x of the road's direction there.
        float HeadingAt(float distance) const {
            const size_t i = std::min(IndexAt(distance), at.size() - 2);
            return AngleOf(at[i + 1] - at[i]);
        }
        size_t IndexAt(float distance) const {
            const auto found = std::ranges::lower_bound(along, std::clamp(distance, 0.f, length()));
            return std::min(static_cast<size_t>(found - along.begin()), at.size() - 1);
        }
    };

    Line MiddleLine() const {
        Line line;
        const int count = static_cast<int>(points.size());
        const int spans = loop ? count : count - 1;
        for (int span = 0; span < spans; ++span)
            for (int step = 0; step < kSamplesPerSpan; ++step)
                line.at.push_back(OnSpan(span, static_cast<float>(step) / kSamplesPerSpan));
        line.at.push_back(OnSpan(spans - 1, 1));
        line.along.push_back(0);
        for (size_t i = 1; i < line.at.size(); ++i)
            line.along.push_back(line.along.back() + glm::distance(line.at[i - 1], line.at[i]));
        return line;
    }

    /// How far along the road each checkpoint lies, evenly from the start to the finish at the end.
    std::vector<float> CheckpointDistances(const Line& line) const {
        std::vector<float> distances;
        for (int i = 1; i <= checkpoints; ++i)
            distances.push_back(kStartAhead + (line.length() - kStartAhead) * static_cast<float>(i) / checkpoints);
        return distances;
    }

private:
    /// The point of the curve between points `span` and `span` + 1; an open road's ends continue straight.
    Vec2 OnSpan(int span, float t) const {
        const int count = static_cast<int>(points.size());
        const auto point = [&](int i) {
            if (loop) return points[(i % count + count) % count];
            if (i < 0) return 2.f * points[0] - points[1];
            if (i >= count) return 2.f * points[count - 1] - points[count - 2];
            return points[i];
        };
        const Vec2 p0 = point(span - 1), p1 = point(span), p2 = point(span + 1), p3 = point(span + 2);
        const float t2 = t * t, t3 = t2 * t;
        return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                       (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
    }
};

/// Whether a point of the track's picture lies on the road, which the picture's alpha marks.
struct RoadPicture {
    static constexpr float kAlphaThreshold = 0.1f;

    /// The picture's pixel under a point of its rectangle, measured from the rectangle's middle: u and v, the
    /// point's share of the width and height, are clamped to 0..1, so a point beyond the right or top edge lands on
    /// the pixel just outside.
    static Int2 PixelOf(Vec2 local, Vec2 rectSize, Int2 pictureSize) {
        const float u = Clamp01((local.x + rectSize.x / 2) / rectSize.x);
        const float v = Clamp01((local.y + rectSize.y / 2) / rectSize.y);
        return {FloorToInt(u * static_cast<float>(pictureSize.x)), FloorToInt(v * static_cast<float>(pictureSize.y))};
    }

    /// A pixel outside the picture is off the road too.
    static bool OffRoad(const Bitmap& picture, Int2 pixel, float threshold = kAlphaThreshold) {
        if (!picture.Contains(pixel.x, pixel.y)) return true;
        return static_cast<float>(picture.At(pixel.x, pixel.y).a) / 255 < threshold;
    }
};

/// How the car follows the finger in one step of `seconds`: straight towards it at `speed` units a frame of 1/60 s,
/// and turning, once it is more than `kNear` away, so that its nose (the picture points left) faces it.
struct Steering {
    static constexpr float kNear = 5;
    static constexpr float kFramesPerSecond = 60;

    float followSpeed = 10, orientationSpeed = 10;

    Vec2 NextPosition(Vec2 car, Vec2 finger, float seconds) const {
        return MoveTowards(car, finger, followSpeed * seconds * kFramesPerSecond);
    }
    /// Nothing while the finger is near.
    std::optional<Quat> NextRotation(Quat car, Vec2 at, Vec2 finger, float seconds) const {
        if (glm::distance(at, finger) <= kNear) return std::nullopt;
        const Quat toward = FromEuler({0, 0, AngleOf(finger - at) - 180});
        return glm::slerp(car, toward, Clamp01(orientationSpeed * seconds));
    }
};

}  // namespace orvanta::finger_racer
