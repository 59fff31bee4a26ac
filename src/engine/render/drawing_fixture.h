#pragma once

// What the drawing tests share: a small screen, an overlay that a test fills itself, and a colour compared loosely.

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/picture.h"
#include "tests/support/world_test.h"

namespace orvanta::drawing_test {

using namespace picture;

/// Within two steps of each channel, for what is blended or filtered.
MATCHER_P3(IsNear, r, g, b, "") {
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= 2;
}

/// An overlay that adds whatever a test tells it to.
struct Sketch : Renderer {
    std::function<void(DrawList&)> draw;

    explicit Sketch(std::function<void(DrawList&)> draw) : draw(std::move(draw)) {}
    void Emit(DrawList& list) override { draw(list); }
    bool isOverlay() const override { return true; }
};

/// A screen of 400 x 300 on which one world unit is 100 pixels.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() {
        Open(400, 300);
        camera.orthographicSize = 1.5f;
    }

    static SpriteRenderer& Put(Asset<Sprite> sprite, int order = 0) {
        return AddSprite(Node::Create("Sprite"), std::move(sprite), order);
    }
    static Pixel Center() { return Draw().At(200, 150); }
    static Rect DrawnArea() { return ChangedArea(Bitmap({400, 300}, colors::kBlack), Draw()); }

    Camera& camera = Node::Create("Camera").At(0, 0, -5).Add<Camera>();
};

}  // namespace orvanta::drawing_test
