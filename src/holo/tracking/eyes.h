#pragma once

#include "engine/base/math.h"

namespace orvanta::holo {

/// The centres of the irises, normalised to a picture, with y upward.
struct Eyes {
    Vec2 left{0, 0};
    Vec2 right{0, 0};

    Vec2 midpoint() const { return (left + right) / 2.f; }
    float distance() const { return glm::distance(left, right); }
    /// Two distinct points that are near the picture. Anything else is a model's failure.
    bool plausible() const { return distance() > 0 && glm::length(left - 0.5f) < 1 && glm::length(right - 0.5f) < 1; }
};

}  // namespace orvanta::holo
