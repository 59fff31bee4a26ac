/*
 * Lays out the anchors of a single-shot detector, layer by layer. Generate gathers the sizes of
 * neighbouring layers with the same stride, then puts all of them on every cell of one grid, row
 * by row. The resulting order is what ties an anchor to its row in a model's output, so it must
 * not change.
 */
#include "holo/tracking/ssd_anchors.h"

namespace orvanta::holo {
namespace {

void AddSizesOfLayer(const SsdAnchorsCalculator::Options& options, int layer, std::vector<Vec2>& sizes) {
    const int layers = std::ssize(options.strides);
    const auto scaleOf = [&](int index) {
        return index == layers
                   ? 1
                   : SsdAnchorsCalculator::CalculateScale(options.minScale, options.maxScale, index, layers);
    };
    const auto add = [&](float ratio, float scale) {
        // The ratio is width to height and the area stays scale squared. With fixed sizes only the
        // number of entries matters.
        sizes.push_back(options.fixedAnchorSize ? Vec2{1} : Vec2{scale * std::sqrt(ratio), scale / std::sqrt(ratio)});
    };

    const float scale = scaleOf(layer);
    if (layer == 0 && options.reduceBoxesInLowestLayer) {
        add(1, 0.1f);
        add(2, scale);
        add(0.5f, scale);
        return;
    }
    for (const float ratio : options.aspectRatios) add(ratio, scale);
    // Adds one size between this layer's scale and the next one's, as their geometric mean. Past
    // the last layer the next scale is 1.
    if (options.interpolatedScaleAspectRatio > 0)
        add(options.interpolatedScaleAspectRatio, std::sqrt(scale * scaleOf(layer + 1)));
}

}  // namespace

std::vector<SsdAnchor> SsdAnchorsCalculator::Generate(const Options& options) {
    std::vector<SsdAnchor> anchors;
    for (size_t layer = 0; layer < options.strides.size();) {
        const int stride = options.strides[layer];
        // Rounds up, so a partly covered cell still counts: 128 at stride 8 gives 16, and 130
        // would give 17.
        const Int2 map = options.featureMapSizes.empty() ? (options.inputSize + stride - 1) / stride
                                                         : options.featureMapSizes.at(layer);
        std::vector<Vec2> sizes;
        // This loop advances the outer one's counter, which is why that one has no step of its
        // own.
        for (; layer < options.strides.size() && options.strides[layer] == stride; ++layer)
            AddSizesOfLayer(options, layer, sizes);

        for (int y = 0; y < map.y; ++y)
            for (int x = 0; x < map.x; ++x)
                for (const Vec2& size : sizes)
                    anchors.push_back({(Vec2(x, y) + options.anchorOffset) / Vec2(map), size});
    }
    return anchors;
}

float SsdAnchorsCalculator::CalculateScale(float minScale, float maxScale, int strideIndex, int numStrides) {
    // The divisor is at least 1, so a single layer gets minScale. Four layers from 0.1484375 to
    // 0.75 give layer 1 about 0.349.
    return minScale + (maxScale - minScale) * strideIndex / std::max(numStrides - 1, 1);
}

}  // namespace orvanta::holo
