#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "holo/tracking/eyes.h"

namespace orvanta::holo {

/// Finds the viewer's eyes in the camera's picture. Without a usable picture or models it logs why, and finds no face.
struct RunEyeTracking {
    enum class Turn { None, Left, Right };

    /// Loads the models at its first use. Null lets go of the picture.
    static void SetInputImage(std::shared_ptr<Texture> picture, Turn turn = Turn::None);
    /// Searches the whole picture; with `useFastEye`, only around the eyes once they have been found.
    static void RunInference(bool useFastEye);

    static bool IsFaceFound();
    /// In the camera's picture. They keep their last places while no face is found.
    static Eyes eyes();
};

}  // namespace orvanta::holo
