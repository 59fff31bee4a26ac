#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/picture.h"
#include "tests/support/world_test.h"

namespace orvanta {
namespace {

using namespace picture;

/// Draws as the default material does, through a vertex part of its own, of which the drawing code can tell nothing:
/// a picture drawn with it is tested against the bodies' depths as any other.
std::shared_ptr<Material> Tested() {
    static const Shader kTested = [] {
        Shader tested = Shader::Default();
        tested.name = "tested";
        tested.vertex = "vec4 Place(vec3 world) { return uViewProjection * vec4(world, 1.0); }";
        return tested;
    }();
    return Material::Create(kTested);
}

using DepthOfPictures = WorldTest;

/// Pictures that lie wholly before every solid body, or an opaque backdrop wholly behind them all, need no depth test
/// and are drawn without it, which must not change a pixel: in a perspective and an orthographic view, with bodies
/// that cross the backdrop's depth or a picture's.
TEST_F(DepthOfPictures, WhatLiesWhollyBeforeOrBehindTheBodiesIsDrawnAsWithTheTest) {
    Open(400, 300);
    Camera& camera = Node::Create("Camera").At(0, 0, -5).Add<Camera>();
    camera.orthographicSize = 1.5f;
    Node::Create("Light").SetEuler({30, 20, 0}).Add<DirectionalLight>().ambient = {0.3f, 0.3f, 0.3f};
    // A long box turned away from the view, so that the parts of it that lie behind a picture show beside the rest.
    auto& body = AddMesh(Node::Create("Body"), primitives::Cube(), Color::Bytes(230, 60, 40));
    auto& backdrop = AddSprite(Node::Create("Backdrop").SetScale(8), Block(Color::Bytes(40, 90, 200), {64, 64}), -5);
    auto& before = AddSprite(Node::Create("Before").SetScale(9), Block(Color::Bytes(60, 200, 90, 170), {32, 32}), 5);

    struct Case {
        const char* what;
        float backdropAt, beforeAt, turn;
    };
    const Case cases[] = {
        {"both apart from the body", 3, -2, 35},
        {"the body reaches through the backdrop", 0.2f, -2, 35},
        {"the body reaches through the picture before it", 3, -0.3f, 35},
        {"a body face on", 3, -2, 0},
    };
    for (const bool orthographic : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{}, orthographic {}", c.what, orthographic));
            camera.orthographic = orthographic;
            backdrop.node().At(0, 0, c.backdropAt);
            before.node().At(0, 0, c.beforeAt);
            body.node().SetScale({3, 0.5f, 0.3f}).SetEuler({0, c.turn, 0});
            backdrop.material = nullptr;
            before.material = nullptr;
            const Bitmap shortened = Draw();
            const int calls = Graphics::statistics().drawCalls;
            backdrop.material = Tested();
            before.material = Tested();
            EXPECT_TRUE(Draw() == shortened);
            EXPECT_EQ(Graphics::statistics().drawCalls, calls);
        }
}

}  // namespace
}  // namespace orvanta
