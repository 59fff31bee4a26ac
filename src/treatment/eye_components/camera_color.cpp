/*
 * Fills an unset material with "Camera_Color" when the component starts.
 */
#include "treatment/eye_components/camera_color.h"

namespace orvanta {

void CameraColor::OnStarted() {
    if (!material) material = SteroController::GetMaterial("Camera_Color");
}

}  // namespace orvanta
