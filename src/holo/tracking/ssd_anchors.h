#pragma once

#include <vector>

#include "engine/base/math.h"

namespace orvanta::holo {

/// Normalised to the model's input.
struct SsdAnchor {
    Vec2 centre;
    Vec2 size;
};

/// The anchor grid of a single-shot detector.
struct SsdAnchorsCalculator {
    struct Options {
        Int2 inputSize;
        float minScale = 0;
        float maxScale = 1;
        Vec2 anchorOffset{0.5f, 0.5f};
        /// One for each layer; when empty, they follow from the strides.
        std::vector<Int2> featureMapSizes;
        /// One for each layer. Neighbouring layers of one stride share a grid.
        std::vector<int> strides;
        std::vector<float> aspectRatios;
        bool reduceBoxesInLowestLayer = false;
        float interpolatedScaleAspectRatio = 0;
        bool fixedAnchorSize = false;
    };

    static std::vector<SsdAnchor> Generate(const Options& options);
    static float CalculateScale(float minScale, float maxScale, int strideIndex, int numStrides);
};

}  // namespace orvanta::holo
