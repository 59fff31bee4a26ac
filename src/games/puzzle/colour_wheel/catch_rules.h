#pragma once

#include <string_view>

namespace orvanta::colour_wheel {

/// The score and the falling speed of the colour-wheel catch, as each ball lands.
struct CatchRules {
    enum class Landing { Right, Wrong, Over };

    int score = 0;
    /// World units a second, given to the next ball; the template's start.
    float speed = 0.5f;

    /// A ball touches a segment: right when the ball's name holds the segment's name. Right adds 2, wrong takes 1;
    /// a score below 0 stays 0 and ends the run. The speed follows the score either way.
    Landing Land(std::string_view ballName, std::string_view segmentName) {
        const bool right = ballName.find(segmentName) != std::string_view::npos;
        Landing landing = Landing::Right;
        if (right) {
            score += 2;
        } else if (--score < 0) {
            score = 0;
            landing = Landing::Over;
        } else {
            landing = Landing::Wrong;
        }
        speed = static_cast<float>(score) / 10 + 0.1f;
        return landing;
    }
};

/// The wheel has four segments; segment i points at 90 + 90 i degrees in the wheel's own space, and the wheel turned
/// by `AngleFacingUp(i)` brings it to the top, where balls land.
constexpr int kSegments = 4;
constexpr float AngleFacingUp(int segment) { return -90.f * segment; }
/// The segment of the wheel's own space in direction `degrees` (counterclockwise from the right).
int SegmentAt(float degrees);

}  // namespace orvanta::colour_wheel
