#pragma once

#include "stereo/stereo_controller.h"

namespace orvanta {

/// Gives a camera of a template the plain colour material, unless the template gave it one. It draws nothing itself.
class CameraColor : public Component {
public:
    SteroController::MaterialPtr material;

private:
    void OnStarted() override;
};

}  // namespace orvanta
