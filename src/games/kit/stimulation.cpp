/*
 * Sets up a camera and canvas that meet at z = 0, and starts the training frame around them.
 */
#include "games/kit/stimulation.h"

#include "engine/platform/screen.h"

namespace orvanta::kit {
namespace {

constexpr float kCameraDistance = 10;

class KeepsWholeView : public Component {
public:
    void OnFrame() override {
        // Half the height: 5.4 at 16:9 or wider, 9.6 / (4 / 3) = 7.2 at 4:3. Worked out each
        // frame, as the screen's shape can change.
        node().Get<Camera>().orthographicSize = std::max(kOwnCameraHalfView.y, kOwnCameraHalfView.x / Screen::aspect());
    }
};

}  // namespace

Camera& AddOwnCamera(Node root, Asset<AudioClip> tune) {
    const Node node = root.Child("Camera").At(0, 0, -kCameraDistance);
    auto& camera = node.Add<Camera>();
    // Called once by hand, so the size is right before the first frame.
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

}  // namespace orvanta::kit
