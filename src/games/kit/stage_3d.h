#pragma once

#include <optional>

#include "core/look/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace orvanta::kit {

/// How a 3D stage looks and sees. Angles are in degrees; distances in world units.
struct StageLook {
    /// The clear colour, into which the fog fades.
    Color sky = Color::Hex(0x9fd8ff);
    /// A plane through the origin, facing up. None when its alpha is 0.
    Color ground = Color::Hex(0x9bdb7c);
    Vec2 groundSize{200, 200};
    /// The camera's turn: 90 looks straight down.
    Vec3 view{30, 0, 0};
    float fieldOfView = 40;
    float nearPlane = 0.3f, farPlane = 1000;
    /// Ahead of the camera, where the fog begins and where it hides all. No fog when `fogEnd` is 0.
    float fogStart = 0, fogEnd = 0;
    /// The light's turn. It falls from above, the left and behind, as where there is no light.
    Vec3 sun{50, 30, 0};
    float sunIntensity = DirectionalLight::kDefaultIntensity;
    Color ambient = DirectionalLight::kDefaultAmbient;
};

/// A 3D game's camera, light, fog and ground, and what lies under the pointer. A stage made by `AddStage3D` has its
/// own camera, for a game that hides the camera rig; one added bare looks through the rig's present camera.
class Stage3D : public Component {
public:
    /// Null: the rig's present camera.
    Ref<Camera> ownCamera;
    /// Empty when the stage has none.
    Node ground;

    Camera& camera() const;
    /// Places the camera at `eye`, turned towards `target`.
    void LookAt(Vec3 eye, Vec3 target) const;
    /// Moves the camera along its view, keeping its turn, until an area of `size` (across and up the view) around
    /// `centre` fills the view, whichever side is tighter. An orthographic camera is sized instead.
    void Frame(Vec3 centre, Vec2 size) const;
    /// Lays the ground under an area: `size` along x and z around `centre`.
    void PlaceGround(Vec3 centre, Vec2 size) const;

    // A screen point is in pixels from the bottom left, as `Input().pointer()` gives it.

    /// The point of the plane through `point` across `normal` that shows there; none where the view runs beside or
    /// away from it.
    std::optional<Vec3> OnPlane(Vec2 screen, Vec3 point, Vec3 normal) const;
    /// The same on the level ground, or at a height above it.
    std::optional<Vec3> OnGround(Vec2 screen, float height = 0) const {
        return OnPlane(screen, {0, height, 0}, {0, 1, 0});
    }
    /// The nearest collider there, on the layers of `mask`.
    std::optional<RayHit> Pick(Vec2 screen, LayerMask mask = kAllLayers) const;

    /// Where the player aims: the gaze where the eye tracker steers, else the pointer.
    static Vec2 AimPoint();
    /// For a game seen from above and steered across the plane z = 0: where the aim point stands on it; none once the
    /// game is over, or while the rig has no camera.
    std::optional<Vec3> SteerAcross(bool over) const;
    /// Shows the system pointer only while it rests on a button of the frame or once the game is over. Call it every
    /// frame: the steps that steer stop with the game's time when the frame's panels open.
    static void ShowPointerFor(bool over);
};

/// Gives `root` a stage with a camera, light, ground and fog of its own, all below it.
Stage3D& AddStage3D(Node root, const StageLook& look = {});

}  // namespace orvanta::kit
