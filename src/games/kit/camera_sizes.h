#pragma once

#include "engine/scene/component.h"

namespace orvanta::kit {

/// Sizes its camera once, so that a sprite's pixel is a pixel of the screen.
class AdjustCamera : public Component {
    void OnStarted() override;
};

/// Keeps its camera at the size for a known screen, and leaves it alone on any other.
class CameraCon : public Component {
    void OnFrame() override;
};

/// Sizes the rig's current camera once, on a known screen.
class Pintu_CaSize : public Component {
    void OnStarted() override;
};

/// The vertical field of view, in degrees, that shows `halfWidth` to each side of the view's middle at `depth` ahead
/// on a screen of `aspect`, and never less than `fieldOfView`: a wide screen keeps its view, a narrower one widens it
/// just enough.
float FieldOfViewShowing(float fieldOfView, float halfWidth, float depth, float aspect);

}  // namespace orvanta::kit
