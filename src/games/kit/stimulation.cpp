#include "games/kit/stimulation.h"

#include "checks/common/visual_check.h"
#include "engine/platform/screen.h"
#include "games/kit/countdown.h"
#include "stereo/bands.h"

namespace orvanta::kit {
namespace {

constexpr float kCameraDistance = 10, kPatternSeconds = 15;
const Vec2 kHalfView{9.6f, 5.4f};

class KeepsWholeView : public Component {
public:
    void OnFrame() override {
        node().Get<Camera>().orthographicSize = std::max(kHalfView.y, kHalfView.x / Screen::aspect());
    }
};

}  // namespace

Camera& AddOwnCamera(Node root, Asset<AudioClip> tune) {
    const Node node = root.Child("Camera").At(0, 0, -kCameraDistance);
    auto& camera = node.Add<Camera>();
    node.Add<KeepsWholeView>().OnFrame();
    AddMusic(node, std::move(tune));
    return camera;
}

Node OwnCanvas(Node root, Camera& camera, int order) {
    const Node canvas = root.Child("Canvas");
    AddCanvas(canvas, camera, order).SetPlaneDistance(kCameraDistance);
    return canvas;
}

void BeginStimulation() {
    QZController::SwitchToOld();
    QZController::InitUI();
    FrameActions::SetScoreText(0);
    QZController::StartTime();
}

void RunGameClock(Node node, int seconds) {
    auto& clock = node.Add<Countdown>();
    clock.onEnd.Add([&clock] { clock.After(1, [] { FrameActions::OpenGameoverPanel(); }); });
    clock.Run(seconds);
}

SJCI_BG& SJCI_BG::Add(Node parent, Camera& camera) {
    const Node canvas = parent.Child("Gratings");
    AddCanvas(canvas, camera).SetPlaneDistance(camera.farPlane * 0.9f).sortingLayer = SortingLayer::Far;
    const Node bars = canvas.Child("Bars").Stretch();
    bars.Add<Image>().raycastTarget = false;
    return bars.Add<SJCI_BG>();
}

void SJCI_BG::OnStarted() {
    QZController::FlushE();
    materials_ = MakeBandMaterials(BandUse::Underlay);
    for (const auto& material : materials_) material->Set("_E", SteroController::bandWidth);
    ChangeMat();
    Every(kPatternSeconds, kPatternSeconds, [this] { ChangeMat(); });
    QZController::StartTime();
}

void SJCI_BG::ChangeMat() {
    const auto& material = materials_[next_++ % materials_.size()];
    material->Set("_Type", static_cast<float>(Random().Range(0, 2)));
    node().Get<Image>().material = material;
}

void SJCI_BG::GetE1() {
    for (const auto& material : materials_) material->Set("_E", VisualCheck::Instance->BandWidth());
}

std::string SJCI_BG::OutPutStringE1() { return VisualCheck::Instance->OutPutStringE1(); }

}  // namespace orvanta::kit
