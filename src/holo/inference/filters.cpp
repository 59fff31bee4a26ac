/*
 * Smooths a value with a weight that follows its speed: slow changes are damped strongly, and fast
 * ones pass almost at once.
 */
#include "holo/inference/filters.h"

#include "engine/base/log.h"

namespace orvanta::holo {

float RelativeVelocityFilter::Apply(double time, float valueScale, float value) {
    // Leaves the state untouched, and keeps a duration of zero out of the division below.
    if (lastTime_ && time <= *lastTime_) {
        Log::Warning("New timestamp is equal or less than the last one.");
        return value;
    }
    const float distance = mode_ == DistanceMode::ForceCurrentScale ? (value - lastValue_) * valueScale
                                                                    : value * valueScale - lastValue_ * lastScale_;
    // The first value has no speed yet and gets full weight.
    const float alpha = lastTime_ ? AlphaAfter({distance, time - *lastTime_}) : 1;
    lastValue_ = value;
    lastScale_ = valueScale;
    lastTime_ = time;
    return lowPass_.Apply(value, alpha);
}

float RelativeVelocityFilter::AlphaAfter(Move move) {
    constexpr double kAssumedFrameSeconds = 1.0 / 30;
    const double longest = (window_.size() + 1) * kAssumedFrameSeconds;
    Move sum = move;
    for (const Move& earlier : window_) {
        if (sum.duration + earlier.duration > longest) break;
        sum = {sum.distance + earlier.distance, sum.duration + earlier.duration};
    }
    window_.push_back(move);
    if (window_.size() > windowSize_) window_.pop_front();
    // Standing still gives 0; a scaled speed of 1 gives 0.5, and 9 gives 0.9.
    return 1 - 1 / (1 + velocityScale * std::abs(sum.distance / static_cast<float>(sum.duration)));
}

}  // namespace orvanta::holo
