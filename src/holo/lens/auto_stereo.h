#pragma once

#include "engine/platform/web_cam.h"
#include "holo/lens/interleaver.h"
#include "holo/lens/pmts.h"

namespace orvanta::holo {

/// Drives the lens screen: keeps its calibration, the camera and the raster for the viewer's head.
struct AutoStereo {
    /// The user's corrections of the two pitches and the phase.
    static inline Vec3 DeltaHVO{0, 0, 0};
    /// Null when there is no camera.
    static inline std::shared_ptr<WebCamTexture> webCamTexture;

    /// Loads the calibration, unless that has succeeded before, and opens the camera.
    static void Activate(ParameterList deviceParameter = ParameterList::Auto);
    static void SetViews(std::shared_ptr<Texture> left, std::shared_ptr<Texture> right);
    /// Eyes that give no raster leave the last one.
    static void Calibration(const Eyes& eyes);
    /// Lets go of the camera and the views.
    static void Dispose();

    /// For an image that fills the screen. It interleaves as it is drawn, so the views are never a frame late.
    static std::shared_ptr<Material> Result();
    static const Raster& raster();
    static const std::string& ParameterName();
};

}  // namespace orvanta::holo
