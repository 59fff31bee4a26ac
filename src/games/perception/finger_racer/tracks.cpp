#include "tracks.h"

#include <array>
#include <string_view>

namespace orvanta::finger_racer {
namespace {

Course ReadCourse(kit::LevelRow& row) {
    constexpr std::array<std::string_view, 2> kKinds{"open", "loop"};
    Course course{.width = row.Float(), .checkpoints = row.Int()};
    course.loop = row.OneOf(kKinds) == 1;
    while (!row.AtEnd()) {
        const float x = row.Float();
        course.points.push_back({x, row.Float()});
    }
    if (course.width <= 0) row.Fail("a road needs a width");
    if (course.checkpoints < 1) row.Fail("a track needs at least its finish");
    if (course.points.size() < (course.loop ? 3u : 2u)) row.Fail("too few points for a road");
    return course;
}

}  // namespace

const kit::LevelFile<Course> kTracks("finger_racer", "levels/tracks", ReadCourse);

}  // namespace orvanta::finger_racer
