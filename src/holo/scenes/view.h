#pragma once

#include "engine/render/camera.h"
#include "holo/scenes/lens_scene.h"

namespace orvanta::holo {

/// Shows a 3D scene as through a window: a pair of cameras follows the viewer's head.
class Holo : public LensScene {
public:
    Node StereoCamera;
    Ref<Camera> camL, camR;

    /// Half the distance between the two cameras.
    void SetDisparity(float disparity);
    /// The right camera's horizontal lens shift.
    void SetZeroPlane(float shift) { camR->lensShift = {shift, 0}; }
    /// `head` is the eyes' midpoint in the camera's picture.
    void MoveCamera(Vec2 head);

private:
    void OnStarted() override;
    void OnFrame() override;
};

}  // namespace orvanta::holo
