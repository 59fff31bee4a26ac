#pragma once

#include <optional>

#include "holo/lens/cali_data.h"
#include "holo/tracking/eyes.h"

namespace orvanta::holo {

/// The lenses as one viewer sees them on the screen: slanted stripes, measured in pixels.
struct Raster {
    /// The period along a row and along a column. Their signs give the direction of the slant.
    float h_pitch = 0, v_pitch = 0;
    /// The x at which a period begins in the bottom row.
    float Offset = 0;
    /// Of the viewer, in the unit of the calibration's distances.
    float distReal = 0;

    float pitch() const { return std::abs(h_pitch); }
    float tanTheta() const { return h_pitch / v_pitch; }

    /// `deltaHVO` is added to the two pitches and the offset. Empty when the eyes give no raster.
    static std::optional<Raster> For(const Eyes& eyes, const CaliData& lens, Vec3 deltaHVO = {});
};

}  // namespace orvanta::holo
