#include "holo/scenes/lens_scene.h"

#include "holo/lens/auto_stereo.h"
#include "holo/lens/delta_manager.h"
#include "holo/settings.h"
#include "holo/tracking/run_eye_tracking.h"

namespace orvanta::holo {

std::string LensScene::Activate(std::shared_ptr<Texture> left, std::shared_ptr<Texture> right) {
    AutoStereo::Activate();
    AutoStereo::SetViews(std::move(left), std::move(right));
    RunEyeTracking::SetInputImage(AutoStereo::webCamTexture);
    imgResult->material = AutoStereo::Result();
    return DeltaManager::ReadAdjustmentFile(Settings::adjustmentFile);
}

bool LensScene::FollowEyes() {
    if (!AutoStereo::webCamTexture || !AutoStereo::webCamTexture->Poll()) return false;
    RunEyeTracking::RunInference(true);
    if (RunEyeTracking::IsFaceFound()) AutoStereo::Calibration(RunEyeTracking::eyes());
    return true;
}

void LensScene::OnDestroyed() {
    RunEyeTracking::SetInputImage(nullptr);
    AutoStereo::Dispose();
}

}  // namespace orvanta::holo
