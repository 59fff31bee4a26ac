#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace orvanta {

/// Draws the renderers on its layers, looking along its object's +z. The object's scale has no effect.
class Camera : public Component {
public:
    /// The first live camera in tree order; null when there is none.
    static Camera* Main();

    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// Moves the view without turning it, as a share of its width and height: +x shows more of the right.
    Vec2 lensShift{0, 0};

    LayerMask cullingMask = kAllLayers;
    /// False: draws over what earlier cameras have drawn.
    bool clears = true;
    Color clearColor = colors::kBlack;
    /// Cameras draw in rising depth, then in tree order; those with a target draw before those without.
    float depth = 0;
    /// Null: the screen.
    std::shared_ptr<RenderTexture> target;
    /// When set, the camera's picture reaches the target through this material, as its "_MainTex".
    std::shared_ptr<Material> postPass;
    /// Without a target or a post pass: the red, green and blue of the screen that it draws into, and the gain of
    /// each. Such a camera neither clears nor changes the screen's alpha. Two of them next to each other in the
    /// order, whose channels lie apart, are drawn as one: what both draw alike is drawn once, and then also into the
    /// channels of neither (see `DrawList::InChannels`).
    ColorMask channels;
    Vec3 gains{1};

    /// It draws into some channels of the screen alone.
    bool drawsIntoChannels() const { return !target && !postPass && channels != ColorMask{}; }
    Int2 pixelSize() const;
    float aspect() const;
    bool Sees(int layer) const { return (cullingMask & MaskOf(layer)) != 0; }
    /// The width and height of the view in world units, at a distance ahead.
    Vec2 ViewSize(float distance = 0) const;
    Mat4 viewProjection() const;

    // A screen point is in pixels from the bottom left; its z is the distance ahead of the camera.

    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    /// The point of the plane z = 0 that shows at a pixel.
    Vec2 ScreenToPlane(Vec2 screen) const;
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 screen) const;
    /// As the screen forms, with x and y in 0..1.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
};

}  // namespace orvanta
