#include <malloc.h>

#include "engine/base/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "holo/lens/auto_stereo.h"
#include "holo/scenes/lens_scene.h"
#include "holo/scenes/parts.h"
#include "holo/scenes/scenes.h"
#include "holo/tracking/run_eye_tracking.h"

namespace orvanta::holo {
namespace {

float AllocatedMegabytes() {
    constexpr float kMegabyte = 1 << 20;
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / kMegabyte;
}

std::string EyeInfo() {
    if (!RunEyeTracking::IsFaceFound()) return "No Face";
    const Eyes eyes = RunEyeTracking::eyes();
    return fmt::format("L:{}\nR:{}", parts::PointText(eyes.left, 2), parts::PointText(eyes.right, 2));
}

/// For setting a device up: interleaves two fixed pictures, and tells the state of tracker and calibration.
class Example3D : public LensScene {
public:
    Ref<RawImage> imgCameraPreview;
    Ref<Text> textEyeInfo, textSize, textDeviceInfo, textFPS, textDeltaResult;
    std::shared_ptr<Texture> InputLeftView, InputRightView;

private:
    void OnStarted() override {
        // The font has no glyph for the mark that follows "Fail".
        textDeltaResult->text = Replace(Activate(InputLeftView, InputRightView), "\uE4CD", " ");
        const std::shared_ptr<Texture> camera = AutoStereo::webCamTexture;
        if (camera) imgCameraPreview->texture = camera;
        const Int2 cameraSize = camera ? camera->size() : Int2{0, 0};
        textDeviceInfo->text = fmt::format("DeviceName = {}\nParameter = {}\nCalibration Info :", Device().model,
                                           AutoStereo::ParameterName());
        textSize->text = fmt::format("Screen Size = {} x {}\nWebCam Size = {} / {}", Screen::width, Screen::height,
                                     cameraSize.x, cameraSize.y);
        textEyeInfo->text = EyeInfo();
    }

    void OnFrame() override {
        if (const auto rate = frames_.Count())
            textFPS->text = fmt::format("FPS = {}\nAllocatedMemory = {}MB", *rate, ToText(AllocatedMegabytes(), 2));
        if (FollowEyes()) textEyeInfo->text = EyeInfo();
    }

    parts::FrameCounter frames_;
};

}  // namespace

void SetupScene(Node root) {
    const Node canvas = AddCanvas(root.Child("Canvas")).node();
    auto& setup = root.Add<Example3D>();
    setup.imgResult = parts::Picture(canvas.Child("Result").Stretch());
    // When the lens is set up well, the left eye sees only white and the right eye only black.
    setup.InputLeftView = std::make_shared<Texture>(1, 1, colors::kWhite);
    setup.InputRightView = std::make_shared<Texture>(1, 1, colors::kBlack);

    const Node panel = parts::InfoPanel(canvas);
    setup.textDeviceInfo = parts::InfoLine(panel, "Device", 0);
    setup.textSize = parts::InfoLine(panel, "Size", 1);
    setup.textEyeInfo = parts::InfoLine(panel, "Eyes", 2);
    setup.textFPS = parts::InfoLine(panel, "Rate", 3);
    setup.textDeltaResult = parts::InfoLine(panel, "Adjustment", 4);
    setup.imgCameraPreview = parts::Picture(panel.Child("Camera").Anchor(anchor::kBottom).At(0, 24).Size(500, 375));
    parts::SceneButtons(canvas);
}

}  // namespace orvanta::holo
