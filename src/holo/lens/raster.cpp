#include "holo/lens/raster.h"

namespace orvanta::holo {
namespace {

/// The first and the last band reach on outwards.
size_t BandOf(float distance, const CaliData& lens) {
    size_t band = 0;
    for (size_t i = 0; i < lens.lineHP.size(); ++i)
        if (distance >= lens.distRealList[i]) band = i;
    return band;
}

}  // namespace

std::optional<Raster> Raster::For(const Eyes& eyes, const CaliData& lens, Vec3 deltaHVO) {
    if (lens.lineHP.empty() || eyes.distance() == 0) return std::nullopt;

    const float distance = lens.d1 / eyes.distance() + lens.d2;
    const float offsetAB = lens.a * eyes.midpoint().x + lens.b * eyes.midpoint().y;
    const float offsetW = lens.w1 * distance * distance + lens.w2 * distance + lens.w3;
    const size_t band = BandOf(distance, lens);
    const Raster raster{.h_pitch = lens.lineHP[band].At(distance) + deltaHVO.x,
                        .v_pitch = lens.lineVP[band].At(distance) + deltaHVO.y,
                        .Offset = lens.lineOff[band].At(distance) + deltaHVO.z + offsetAB - offsetW,
                        .distReal = distance};
    if (raster.h_pitch == 0 || !std::isfinite(raster.tanTheta() + raster.Offset)) return std::nullopt;
    return raster;
}

}  // namespace orvanta::holo
