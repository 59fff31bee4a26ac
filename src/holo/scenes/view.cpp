/*
 * Builds a small 3D scene and shows it through two cameras on a rig that follows the viewer's
 * head. ViewScene places the bodies, hangs one camera for each eye under the rig node and hands
 * both to Holo, whose OnStarted reads them and so needs them set. On a frame with a found face,
 * OnFrame passes the midpoint of the eyes to MoveCamera, which moves the rig and shifts both
 * lenses to match.
 */
#include "holo/scenes/view.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "holo/scenes/parts.h"
#include "holo/scenes/scenes.h"
#include "holo/tracking/run_eye_tracking.h"

namespace orvanta::holo {
namespace {

constexpr float kStartDisparity = 0.25f;
// kShiftTravel and kFieldOfView are fitted to this distance. At 8.91 a view of 26.2 degrees is
// about 4.15 high, and 8 of rig travel over that height gives the 1.93 of shift.
constexpr float kRigZ = -8.91f;
/// Where the camera sees a head that is straight before the screen, and how far the rig moves with it.
constexpr Vec2 kCentredHead{0.54f, 0.37f}, kRigTravel{-12, 8};
/// The lens shift that undoes the rig's move, so that the plane z = 0 stays where it is on the screen.
constexpr Vec2 kShiftTravel{1.935f, -1.93f}, kLeftShift{-1.004f, 0.71f}, kRightShift{-1.085f, 0.71f};
/// The one at which those two agree.
constexpr float kFieldOfView = 26.2f;

struct Body {
    // The mesh is held as a function, so the table can be constexpr and ViewScene asks for the
    // meshes only when it runs.
    const char* name;
    std::shared_ptr<const Mesh> (*mesh)();
    Vec3 position, size;
    uint32_t color;
};

/// A snowman among trees, from just before the screen to far behind it.
constexpr Body kBodies[] = {{"Ground", primitives::Cube, {0, -2.1f, 6}, {40, 0.2f, 14}, 0x8fd46a},
                            {"Sun", primitives::Sphere, {4.5f, 2.8f, 12}, {1.8f, 1.8f, 1.8f}, 0xffd84a},
                            {"Body", primitives::Sphere, {0, -1.2f, 1}, {1.7f, 1.7f, 1.7f}, 0xffffff},
                            {"Head", primitives::Sphere, {0, 0.05f, 1}, {1.1f, 1.1f, 1.1f}, 0xffffff},
                            {"Eye", primitives::Sphere, {-0.2f, 0.2f, 0.5f}, {0.14f, 0.14f, 0.14f}, 0x222222},
                            {"Eye", primitives::Sphere, {0.2f, 0.2f, 0.5f}, {0.14f, 0.14f, 0.14f}, 0x222222},
                            {"Nose", primitives::Sphere, {0, 0, 0.35f}, {0.16f, 0.16f, 0.5f}, 0xff8a2a},
                            {"Hat", primitives::Cone, {0, 0.9f, 1}, {0.8f, 0.9f, 0.8f}, 0xe5484d},
                            {"Tree", primitives::Cone, {-2.8f, -0.6f, 4}, {1.6f, 2.8f, 1.6f}, 0x2e9e5b},
                            {"Tree", primitives::Cone, {3.2f, -0.5f, 7}, {1.8f, 3, 1.8f}, 0x2e9e5b},
                            {"Tree", primitives::Cone, {-5.5f, -0.3f, 11}, {2, 3.4f, 2}, 0x27874e},
                            {"Parcel", primitives::Cube, {1.9f, -1.65f, 1.5f}, {0.7f, 0.7f, 0.7f}, 0x9b6dff},
                            {"Ball", primitives::Sphere, {-1.7f, 0.9f, -1.2f}, {0.55f, 0.55f, 0.55f}, 0xff6fa5}};

Camera& EyeCamera(Node node) {
    auto& camera = node.Add<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = kFieldOfView;
    camera.clearColor = Color::Hex(0x9fd8ff);
    camera.target = RenderTexture::ScreenSized();
    return camera;
}

}  // namespace

void Holo::OnStarted() {
    Activate(camL->target, camR->target);
    SetDisparity(kStartDisparity);
    SetZeroPlane(0);
}

void Holo::OnFrame() {
    // Without a face nothing is moved here, so the view rests where it was instead of jumping back
    // to the centre.
    if (FollowEyes() && RunEyeTracking::IsFaceFound()) MoveCamera(RunEyeTracking::eyes().midpoint());
}

void Holo::SetDisparity(float disparity) {
    // A negative disparity counts as 0, so the left camera never ends up to the right of the right
    // one.
    const Vec3 aside{std::max(disparity, 0.f), 0, 0};
    camL->node().SetLocalPosition(-aside);
    camR->node().SetLocalPosition(aside);
}

void Holo::MoveCamera(Vec2 head) {
    // These replace the shift that SetZeroPlane set. A centred head leaves about 0.041 on the left
    // and -0.040 on the right, which makes the two views meet at z = 0. A head at x = 0.64 moves
    // the rig by -1.2 and adds about 0.19 to both.
    camL->lensShift = head * kShiftTravel + kLeftShift;
    camR->lensShift = head * kShiftTravel + kRightShift;
    StereoCamera.SetLocalPosition(Vec3{(head - kCentredHead) * kRigTravel, kRigZ});
}

void ViewScene(Node root) {
    for (const Body& body : kBodies)
        AddMesh(root.Child(body.name).SetLocalPosition(body.position).SetScale(body.size), body.mesh(),
                Color::Hex(body.color));

    auto& holo = root.Add<Holo>();
    holo.StereoCamera = root.Child("StereoCamera").At(0, 0, kRigZ);
    holo.camL = EyeCamera(holo.StereoCamera.Child("Left"));
    holo.camR = EyeCamera(holo.StereoCamera.Child("Right"));

    const Node canvas = AddCanvas(root.Child("Canvas")).node();
    holo.imgResult = parts::Picture(canvas.Child("Result").Stretch());
}

}  // namespace orvanta::holo
