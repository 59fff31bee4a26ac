#pragma once

#include "holo/inference/interpreter.h"
#include "holo/inference/texture_resizer.h"
#include "holo/tracking/eyes.h"

namespace orvanta::holo {

/// Follows eyes that have been found, by looking only at a small box around each.
class FastEyeTracker {
public:
    /// Throws `ModelError`.
    FastEyeTracker();

    /// Empty when either eye is lost.
    std::optional<Eyes> FastEyeTracking(const Texture& square, const Eyes& last);

    /// In pixels, for eyes that many pixels apart.
    static Int2 BoxSize(float eyeDistance);
    /// Reads the models' 4 x 4 grids of scores and offsets. The place is in pixels from the box's bottom left.
    static std::optional<Int2> analyseResult(std::span<const float> scores, std::span<const float> offsets, Int2 box);

private:
    std::optional<Vec2> FindEye(const Texture& square, Int2 around, Int2 box);

    Interpreter anchorModel_;
    Interpreter regModel_;
    TextureResizer resizer_;
    std::vector<float> input_;
};

}  // namespace orvanta::holo
