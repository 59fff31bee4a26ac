#include "games/kit/gratings.h"

#include "engine/ui/image.h"
#include "stereo/bands.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::kit {

Gratings& Gratings::Add(Node parent, Camera& camera) {
    const Node canvas = parent.Child("Gratings");
    AddCanvas(canvas, camera).SetPlaneDistance(camera.farPlane * 0.9f).sortingLayer = SortingLayer::Far;
    const Node bars = canvas.Child("Bars").Stretch();
    bars.Add<Image>().raycastTarget = false;
    return bars.Add<Gratings>();
}

void Gratings::OnStarted() {
    constexpr float kPatternSeconds = 15;
    QZController::FlushE();
    mat_group_ = MakeBandMaterials(BandUse::Underlay);
    std::erase(mat_group_,
               std::shared_ptr(mat_group_[static_cast<int>(BandPattern::FullScreenFlash)]));  // it has no bars
    ChangeMat();
    Every(kPatternSeconds, kPatternSeconds, [this] { ChangeMat(); });
}

void Gratings::ChangeMat() {
    if (next_ >= mat_group_.size()) {
        next_ = repeatFrom;
        return;
    }
    PrepareBandMaterial(*(node().Get<Image>().material = mat_group_[next_++]));
}

}  // namespace orvanta::kit
