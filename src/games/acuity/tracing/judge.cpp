/*
 * Adds up how long a tracing is and how much of it strayed, and weighs both to decide a win.
 */
#include "judge.h"

namespace orvanta::tracing {
namespace {

constexpr float kReach = 60, kMostStraying = 0.25f;

}  // namespace

void Judge::Follow(Vec2 from, Vec2 to) {
    const float step = glm::distance(from, to);
    mouseDistance_ += step;
    // A step counts as strayed by its start alone, whole or not at all.
    if (std::ranges::none_of(pointList, [from](Vec2 point) { return glm::distance(point, from) < kReach; }))
        outMouseDistance_ += step;
}

bool Judge::wins() const {
    return mouseDistance_ >= minDistance && outMouseDistance_ <= kMostStraying * mouseDistance_;
}

}  // namespace orvanta::tracing
