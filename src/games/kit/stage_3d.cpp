/*
 * Turns screen points into places in the world and fits a camera to an area, whether the camera is
 * the stage's own or the rig's. Framing, picking and plane tests all go through `camera()`, so
 * they follow the rig when `ownCamera` is null. `AddStage3D` builds the parts from a look but
 * gives the camera only a turn; the game places it afterwards with `LookAt` or `Frame`.
 */
#include "games/kit/stage_3d.h"

#include "core/gaze/eye_tracer.h"
#include "engine/physics/physics_3d.h"
#include "engine/platform/screen.h"
#include "engine/scene/input.h"
#include "engine/ui/event_system.h"
#include "stereo/stereo_controller.h"

namespace orvanta::kit {

// Throws while neither camera exists, so code that may run before the rig is ready has to check
// first, as `SteerAcross` does.
Camera& Stage3D::camera() const {
    if (ownCamera) return *ownCamera;
    if (!SteroController::CurrentCamera) throw std::logic_error("The stage has no camera, and the rig has none yet");
    return *SteroController::CurrentCamera;
}

void Stage3D::LookAt(Vec3 eye, Vec3 target) const { camera().node().SetPosition(eye).LookAt(target); }

void Stage3D::Frame(Vec3 centre, Vec2 size) const {
    Camera& view = camera();
    const Node eye = view.node();
    if (view.orthographic) {
        // Half the height that fits both sides: 16 x 6 at an aspect of 4:3 needs max(6, 12) / 2 =
        // 6.
        const float half = std::max(size.y, size.x / view.aspect()) / 2;
        // All the rig's cameras, so that both eyes see the same.
        if (ownCamera)
            view.orthographicSize = half;
        else
            SteroController::SetOrthographicSize(half);
        // Distance does not change an orthographic picture's size, so the eye keeps its own and
        // only moves to centre the area.
        eye.SetPosition(centre - eye.forward() * glm::distance(eye.position(), centre));
        return;
    }
    // The view grows in step with distance, so the size over the view at distance 1 is the
    // distance needed. If that view were 0.8 x 0.6, an area of 16 x 6 would ask for 20 and 10, and
    // the larger fits both.
    const Vec2 share = size / view.ViewSize(1);
    eye.SetPosition(centre - eye.forward() * std::max(share.x, share.y));
}

void Stage3D::PlaceGround(Vec3 centre, Vec2 size) const {
    ground.SetPosition(centre).SetScale(Vec3{size.x, 1, size.y});
}

std::optional<Vec3> Stage3D::OnPlane(Vec2 screen, Vec3 point, Vec3 normal) const {
    const Ray ray = camera().ScreenRay(screen);
    // Its sign drops out in the division below, so the plane can be seen from either side. Near 0
    // the ray runs along the plane and the division would blow up.
    const float towards = glm::dot(ray.direction, normal);
    if (std::abs(towards) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(point - ray.origin, normal) / towards;
    // The plane is met behind the ray's start.
    if (distance < 0) return std::nullopt;
    return ray.At(distance);
}

std::optional<RayHit> Stage3D::Pick(Vec2 screen, LayerMask mask) const {
    const Camera& view = camera();
    // Colliders farther along the ray than the far plane are not found.
    return Physics3D::Raycast(view.ScreenRay(screen), view.farPlane, mask);
}

Vec2 Stage3D::AimPoint() {
    return QZEyeTracer::IsUseEyeTracering ? Vec2{QZEyeTracer::tracerX, QZEyeTracer::tracerY} : Input().pointer();
}

std::optional<Vec3> Stage3D::SteerAcross(bool over) const {
    if (over || (!ownCamera && !SteroController::CurrentCamera)) return std::nullopt;
    return OnPlane(AimPoint(), {0, 0, 0}, {0, 0, 1});
}

void Stage3D::ShowPointerFor(bool over) { Screen::cursorVisible = over || EventSystem::IsOverGraphic(AimPoint()); }

Stage3D& AddStage3D(Node root, const StageLook& look) {
    auto& stage = root.Add<Stage3D>();
    auto& camera = root.Child("Camera").SetLocalEuler(look.view).Add<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = look.fieldOfView;
    camera.nearPlane = look.nearPlane;
    camera.farPlane = look.farPlane;
    camera.clearColor = look.sky;
    stage.ownCamera = camera;

    auto& light = root.Child("Sun").SetLocalEuler(look.sun).Add<DirectionalLight>();
    light.color = colors::kWhite;
    light.intensity = look.sunIntensity;
    light.ambient = look.ambient;
    if (look.fogEnd > 0) {
        auto& fog = root.Add<Fog>();
        // The same colour as the clear colour, so that what the fog hides merges with the sky.
        fog.color = look.sky;
        fog.start = look.fogStart;
        fog.end = look.fogEnd;
    }
    if (look.ground.a > 0) {
        // Has to be set before `PlaceGround`, which moves this node.
        stage.ground = root.Child("Ground");
        AddMesh(stage.ground, primitives::Plane(), look.ground);
        stage.PlaceGround({0, 0, 0}, look.groundSize);
    }
    return stage;
}

}  // namespace orvanta::kit
