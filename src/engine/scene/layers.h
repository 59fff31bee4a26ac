#pragma once

#include <cstdint>

namespace orvanta {

/// Cameras and physics queries pick objects by layer. Games may use 8 to 11 and 21 to 31 for their own ends.
namespace layers {
inline constexpr int kDefault = 0, kUI = 5, kCanvas2d = 12, kUnderlay = 13, kLeftEye = 19, kRightEye = 20;
}

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(auto... layer) { return (LayerMask{0} | ... | (LayerMask{1} << layer)); }

}  // namespace orvanta
