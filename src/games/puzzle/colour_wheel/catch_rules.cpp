/*
 * Rounds a direction to the nearest quarter turn and wraps negatives: 0 degrees gives segment 3.
 */
#include "catch_rules.h"

#include <cmath>

namespace orvanta::colour_wheel {

int SegmentAt(float degrees) {
    const int steps = static_cast<int>(std::lround((degrees - 90) / 90));
    return ((steps % kSegments) + kSegments) % kSegments;
}

}  // namespace orvanta::colour_wheel
