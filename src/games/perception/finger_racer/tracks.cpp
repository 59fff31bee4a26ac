#include "tracks.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

namespace orvanta::finger_racer {
namespace {

/// A road lies on its picture and has room for a car.
constexpr float kHalfWidth = kTrackPicture.x / 2, kHalfHeight = kTrackPicture.y / 2, kNarrowest = 60, kWidest = 400;
constexpr int kMostCheckpoints = 12;

}  // namespace

Course ReadCourse(kit::LevelRow& row) {
    constexpr std::array<std::string_view, 2> kKinds{"open", "loop"};
    Course course{.width = row.Float(kNarrowest, kWidest), .checkpoints = row.Int(1, kMostCheckpoints)};
    course.loop = row.OneOf(kKinds) == 1;
    while (!row.AtEnd()) {
        const float x = row.Float(-kHalfWidth, kHalfWidth);
        course.points.push_back({x, row.Float(-kHalfHeight, kHalfHeight)});
    }
    if (course.points.size() < (course.loop ? 3u : 2u)) row.Fail("too few points for a road");
    const Course::Line line = course.MiddleLine();
    if (line.length() < 2 * Course::kStartAhead) row.Fail("the road is too short for a start");
    // The curve through the points swings out beyond them where it turns.
    for (const Vec2& point : line.at)
        if (std::abs(point.x) > kHalfWidth || std::abs(point.y) > kHalfHeight)
            row.Fail(fmt::format("the road swings off its picture at {:.0f}, {:.0f}", point.x, point.y));
    return course;
}

std::string TrackPicture(int index) { return fmt::format("track_{:02}", index + 1); }

std::optional<std::string> OffItsPicture(const Course& course, const Bitmap& picture) {
    for (const Vec2& point : course.MiddleLine().at)
        if (RoadPicture::OffRoad(picture, RoadPicture::PixelOf(point, kTrackPicture, picture.size())))
            return fmt::format("its road leaves the road of its picture at {:.0f}, {:.0f}", point.x, point.y);
    return std::nullopt;
}

/// Every track is laid out when the game starts; four times those shipped.
const kit::LevelFile<Course> kTracks("finger_racer", "levels/tracks", ReadCourse, {.most = 40});

}  // namespace orvanta::finger_racer
