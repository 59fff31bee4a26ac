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

}  // namespace orvanta::kit
