#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace orvanta::holo {

class LowPassFilter {
public:
    /// The share of a new value in the output.
    float alpha = 1;

    /// The first value passes unchanged.
    float Apply(float value) { return *(stored_ = stored_ ? alpha * value + (1 - alpha) * *stored_ : value); }
    float Apply(float value, float newAlpha) {
        alpha = newAlpha;
        return Apply(value);
    }

private:
    std::optional<float> stored_;
};

/// Smooths a value much while it rests and little while it moves.
class RelativeVelocityFilter {
public:
    enum class DistanceMode { LegacyTransition, ForceCurrentScale };

    RelativeVelocityFilter(size_t windowSize, float velocityScale, DistanceMode mode)
        : velocityScale(velocityScale), windowSize_(windowSize), mode_(mode) {}

    float velocityScale;

    /// `time` is in seconds and must rise.
    float Apply(double time, float valueScale, float value);

private:
    struct Move {
        float distance;
        double duration;
    };

    float AlphaAfter(Move move);

    size_t windowSize_;
    DistanceMode mode_;
    std::deque<Move> window_;
    LowPassFilter lowPass_;
    std::optional<double> lastTime_;
    float lastValue_ = 0;
    float lastScale_ = 1;
};

/// One filter for each component.
template <class Vec>
class VectorVelocityFilter {
public:
    VectorVelocityFilter(size_t windowSize, float velocityScale, RelativeVelocityFilter::DistanceMode mode)
        : filters_(Vec::length(), {windowSize, velocityScale, mode}) {}

    void SetVelocityScale(float scale) {
        for (auto& filter : filters_) filter.velocityScale = scale;
    }
    Vec Apply(double time, float valueScale, Vec value) {
        for (int axis = 0; axis < Vec::length(); ++axis)
            value[axis] = filters_[axis].Apply(time, valueScale, value[axis]);
        return value;
    }

private:
    std::vector<RelativeVelocityFilter> filters_;
};

using RelativeVelocityFilter2D = VectorVelocityFilter<Vec2>;
using RelativeVelocityFilter3D = VectorVelocityFilter<Vec3>;

}  // namespace orvanta::holo
