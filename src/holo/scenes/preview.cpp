#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/ui/canvas.h"
#include "holo/scenes/parts.h"
#include "holo/scenes/scenes.h"
#include "holo/tracking/run_eye_tracking.h"
#include "holo/tracking/web_cam_util.h"

namespace orvanta::holo {
namespace {

std::shared_ptr<WebCamTexture> OpenWebCam() {
    constexpr Int2 kSize{640, 480};
    constexpr int kFramesPerSecond = 30;
    const bool frontIsSecond = Device().model == "Xiaomi 23043RP34G" || Device().model == "Xiaomi 23043RP34C";
    return frontIsSecond ? WebCamUtil::OpenSecond(kSize, kFramesPerSecond) : WebCamUtil::Open(kSize, kFramesPerSecond);
}

/// Shows the camera's picture with a mark on each eye that the tracker has found.
class CameraPreviewUI : public Component {
public:
    Ref<RawImage> imgShow;
    Ref<Text> textFPS, textEyePos, textInputSize;
    Node markLeft, markRight;
    /// When set, it takes the camera's place.
    std::shared_ptr<Texture> texTest;

private:
    void OnStarted() override {
        if (!texTest) camera_ = OpenWebCam();
        const std::shared_ptr<Texture> input = texTest ? texTest : camera_;
        RunEyeTracking::SetInputImage(input);
        if (input) imgShow->texture = input;
        const Int2 size = input ? input->size() : Int2{0, 0};
        textInputSize->text = fmt::format("Input Size = {} / {}", size.x, size.y);
    }

    void OnFrame() override {
        if (const auto rate = frames_.Count()) textFPS->text = fmt::format("FPS = {}", *rate);
        if (camera_) camera_->Poll();
        RunEyeTracking::RunInference(true);

        const bool found = RunEyeTracking::IsFaceFound();
        const Eyes eyes = RunEyeTracking::eyes();
        markLeft.SetActive(found).At((eyes.left - 0.5f) * imgShow->node().size());
        markRight.SetActive(found).At((eyes.right - 0.5f) * imgShow->node().size());
        textEyePos->text =
            found ? fmt::format("L = {}\nR = {}", parts::PointText(eyes.left, 3), parts::PointText(eyes.right, 3))
                  : "Face Not Found";
    }

    void OnDestroyed() override {
        RunEyeTracking::SetInputImage(nullptr);
        imgShow->texture = nullptr;
        camera_.reset();
    }

    std::shared_ptr<WebCamTexture> camera_;
    parts::FrameCounter frames_;
};

Node Cross(Node node) {
    for (const Vec2& bar : {Vec2{56, 4}, Vec2{4, 56}}) node.Child("Bar").Size(bar).Add<Image>().color = colors::kRed;
    return node.Hide();
}

}  // namespace

void PreviewScene(Node root) {
    auto& preview = root.Add<CameraPreviewUI>();
    const Node canvas = AddCanvas(root.Child("Canvas")).node();
    canvas.Child("Backdrop").Stretch().Add<Image>().color = parts::kBackdrop;

    const Node picture = canvas.Child("Camera").At(274, 56).Size(1200, 900);
    preview.imgShow = parts::Picture(picture);
    preview.markLeft = Cross(picture.Child("MarkLeft"));
    preview.markRight = Cross(picture.Child("MarkRight"));

    const Node panel = parts::InfoPanel(canvas);
    preview.textInputSize = parts::InfoLine(panel, "Size", 0);
    preview.textEyePos = parts::InfoLine(panel, "Eyes", 1);
    preview.textFPS = parts::InfoLine(panel, "Rate", 2);
    parts::SceneButtons(canvas);
}

}  // namespace orvanta::holo
