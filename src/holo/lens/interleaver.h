#pragma once

#include "engine/render/material.h"
#include "holo/lens/raster.h"

namespace orvanta::holo {

/// A material that gives each sub-pixel of the screen to the view whose eye sees it. It shows the left view until it
/// has a raster.
class Interleaver {
public:
    Interleaver();

    void SetLens(const CaliData& lens);
    void SetRaster(const Raster& raster);
    void SetViews(std::shared_ptr<Texture> left, std::shared_ptr<Texture> right);

    const std::shared_ptr<Material>& material() const { return material_; }

private:
    std::shared_ptr<Material> material_;
};

}  // namespace orvanta::holo
