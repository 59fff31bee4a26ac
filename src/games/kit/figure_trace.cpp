/*
 * Sums the drawn length and the part of it that starts off the dots, then holds both against
 * limits.
 */
#include "figure_trace.h"

namespace orvanta::kit {

void FigureTrace::Aim(std::vector<Vec2> dots, float leastShare) {
    float length = 0;
    // Dots at 0, 30 and 70 along a line give 70; a share of 0.5 asks for 35.
    for (size_t i = 1; i < dots.size(); ++i) length += glm::distance(dots[i - 1], dots[i]);
    pointList = std::move(dots);
    minDistance = leastShare * length;
}

void FigureTrace::Follow(Vec2 from, Vec2 to) {
    const float step = glm::distance(from, to);
    mouseDistance_ += step;
    if (std::ranges::none_of(pointList, [&](Vec2 point) { return glm::distance(point, from) < reach; }))
        outMouseDistance_ += step;
}

bool FigureTrace::wins() const {
    return mouseDistance_ >= minDistance && outMouseDistance_ <= mostStraying * mouseDistance_;
}

}  // namespace orvanta::kit
