#include <utility>

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "holo/inference/math_tf.h"
#include "holo/scenes/parts.h"
#include "holo/scenes/primitive_draw.h"
#include "holo/scenes/scenes.h"
#include "holo/tracking/face_models.h"
#include "holo/tracking/web_cam_util.h"

namespace orvanta::holo {
namespace {

constexpr Int2 kCaptureSize{1280, 720};
constexpr int kFramesPerSecond = 30;
constexpr float kPointSize = 0.035f;
constexpr Color kMeshColor = Color::Bytes(30, 150, 255);

/// Runs the landmark models on the camera's picture, and draws their points over it.
class Detector : public Component {
public:
    /// The mesh places the next frame's face, so that the detector runs only when the face has been lost.
    bool useLandmarkToDetection = true;
    std::string webCamName = "HD USB Camera";
    Ref<RawImage> viewWebCam, viewFaceDetect, viewEyeLeft, viewEyeRight;
    Ref<PrimitiveDraw> draw;

private:
    void OnStarted() override {
        OpenCamera();
        WithModels([this] {
            models_.emplace();
            viewWebCam->material = models_->detector.transformMat();
        });
    }

    void OnFrame() override {
        if (!camera_ || !camera_->Poll()) return;
        draw->Clear();
        if (models_) WithModels([this] { Track(); });
    }

    void OnDestroyed() override {
        viewWebCam->texture = nullptr;
        camera_.reset();
    }

    void OpenCamera() {
        for (const WebCamDevice& device : WebCamTexture::Devices()) Log::Info("[DEBUG Cam Name] " + device.name);
        camera_ = WebCamUtil::Open(kCaptureSize, kFramesPerSecond, webCamName);
        if (!camera_) return;
        Log::Info("Starting camera: " + camera_->name);
        viewWebCam->texture = std::shared_ptr<Texture>(camera_);
        const Vec2 frame = camera_->size(), room = viewWebCam->node().size();
        viewWebCam->node().Size(frame * std::min(room.x / frame.x, room.y / frame.y));
    }

    /// After a model has failed, the scene goes on without them.
    void WithModels(const std::function<void()>& work) {
        try {
            work();
        } catch (const ModelError& error) {
            Log::Error(error.what());
            models_.reset();
        }
    }

    void Track() {
        if (!face_ || !useLandmarkToDetection) face_ = models_->detector.FindBest(*camera_);
        if (!face_) return;
        const auto landmarks = models_->LandmarksOf(*camera_, *std::exchange(face_, std::nullopt));
        viewFaceDetect->texture = models_->mesh.inputTex();
        if (!landmarks) return;
        face_ = FaceMesh::LandmarkToDetection(landmarks->mesh);
        viewEyeLeft->texture = models_->leftIris.inputTex();
        viewEyeRight->texture = models_->rightIris.inputTex();

        DrawPoints(landmarks->mesh.keypoints, kMeshColor);
        for (const IrisDetect::Result* eye : {&landmarks->left, &landmarks->right}) {
            DrawPoints(eye->eyelandmark, colors::kYellow);
            DrawPoints(eye->irislandmark, colors::kRed);
        }
    }

    void DrawPoints(std::span<const Vec3> points, Color color) {
        const Node view = viewWebCam->node();
        const Vec3 min = view.ToWorld({view.rect().min, 0}), max = view.ToWorld({view.rect().max(), 0});
        const float depthScale = (max.x - min.x) / 2;
        draw->color = color;
        for (const Vec3& point : points)
            draw->Point({Vec2(MathTF::Lerp(min, max, point)), point.z * depthScale}, kPointSize);
    }

    std::shared_ptr<WebCamTexture> camera_;
    std::optional<FaceModels> models_;
    std::optional<FaceDetect::Result> face_;
};

}  // namespace

void LandmarksScene(Node root) {
    auto& detector = root.Add<Detector>();
    auto& camera = root.Child("Camera").At(0, 0, -20).Add<Camera>();
    camera.clearColor = parts::kBackdrop;
    const Node canvas = AddCanvas(root.Child("Canvas"), camera).node();

    detector.viewWebCam = parts::Picture(canvas.Child("Camera").At(210, 56).Size(1440, 810));
    detector.viewFaceDetect = parts::Picture(canvas.Child("Face").At(-735, 266).Size(390, 390));
    detector.viewEyeLeft = parts::Picture(canvas.Child("LeftEye").At(-840, -49).Size(180, 180));
    detector.viewEyeRight = parts::Picture(canvas.Child("RightEye").At(-630, -49).Size(180, 180));
    parts::SceneButtons(canvas);

    detector.draw = root.Child("Points").Add<PrimitiveDraw>();
    detector.draw->sortingOrder = 1;
}

}  // namespace orvanta::holo
