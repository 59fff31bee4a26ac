// The renderers beside sprites: lit meshes, lines and trails, particles, glyphs.

#include "engine/render/drawing_fixture.h"
#include "engine/render/font.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/time.h"

namespace orvanta::drawing_test {
namespace {

TEST_F(DrawingTest, MeshesAreLitFoggedAndHideWhatIsBehindThem) {
    camera.orthographic = false;
    auto& light = Node::Create("Light").Add<DirectionalLight>();
    light.intensity = 0.8f;
    light.ambient = {0.2f, 0.2f, 0.2f};
    auto& body = AddMesh(Node::Create("Body"), nullptr, colors::kRed);
    const Node sprite = Put(Block(colors::kGreen), 9).node().At(0, 0, 2);

    using namespace primitives;
    for (const auto& mesh : {Sphere(), Capsule(), Cylinder(), Quad(), Cube()}) {
        body.mesh = mesh;
        // A negative scale reverses the winding of the triangles, and the side facing the camera
        // must still be the one shown.
        for (const float mirror : {-1.f, 1.f}) {
            body.node().SetScale(Vec3{mirror, 1, 1});
            EXPECT_THAT(Center(), IsNear(255, 0, 0));
        }
    }
    light.node().SetEuler({0, 60, 0});
    // Ambient and turned light add up to 0.2 + 0.8 * cos 60° = 0.6, and 0.6 * 255 = 153.
    EXPECT_THAT(Center(), IsNear(153, 0, 0));

    auto& fog = light.node().Add<Fog>();
    fog.color = colors::kBlue;
    fog.end = 9;
    // The fog's share is a half here: 153 / 2 is about 76 red, and 255 / 2 about 128 blue.
    EXPECT_THAT(Center(), IsNear(76, 0, 128));
    sprite.At(0, 0, -2);
    EXPECT_EQ(Center(), kGreen);
}

TEST_F(DrawingTest, LinesHaveRoundBendsAndTrailsRunOut) {
    auto& line = Node::Create("Line").Add<LineRenderer>();
    // The repeated point makes a segment without length, which has no direction of its own.
    line.points = {{-1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}};
    line.SetWidth(0.2f);
    // The origin is at pixel (200, 150) with 100 pixels per unit. Half the width is 10 pixels, so
    // x runs from 100 - 10 to 200 + 10, and y from 150 - 10 to 250 + 10.
    EXPECT_EQ(DrawnArea(), (Rect{{90, 140}, {120, 120}}));
    // About 8 pixels from the bend, inside its radius of 10; the next point is about 13 away,
    // where a square corner would still be white.
    EXPECT_EQ(Draw().At(205, 144), kWhite);
    EXPECT_EQ(Draw().At(209, 140), kBlack);
    line.node().DestroyNow();

    const Node comet = Node::Create("Comet").With<TrailRenderer>();
    for (int frame = 0; frame < 10; ++frame) {
        comet.At(0.1f * frame, 0);
        RunFrames(1);
    }
    // Pixel 250 is x = 0.5, which the comet passed on its way to 0.9.
    EXPECT_EQ(Draw().At(250, 150), kWhite);
    RunSeconds(1);
    EXPECT_EQ(DrawnArea(), Rect{});
}

TEST_F(DrawingTest, ParticlesStartWhereTheirObjectIsPutStandStillInAPauseAndEnd) {
    const Node effect = Node::Create("Sparks");
    effect.Add<ParticleSystem>().destroyWhenDone = true;
    // Moved only after the system was added: a burst made at once would lie around pixel 200
    // instead of 300.
    effect.At(1, 0);
    RunFrames(5);
    EXPECT_LT(glm::distance(DrawnArea().center(), Vec2{300, 150}), 15);
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);

    const Bitmap before = Draw();
    Time::scale = 0;
    RunFrames(90);
    EXPECT_TRUE(Draw() == before);
    Time::scale = 1;
    // Longer than the default longest lifetime of 1 second, so the last particle has ended and
    // taken the object with it.
    RunSeconds(1.1f);
    EXPECT_FALSE(effect);
}

TEST_F(DrawingTest, GlyphsStandUprightOnTheirBaseLine) {
    Font& font = Font::Regular();
    EXPECT_FLOAT_EQ(font.Advance(U'视'), 1);
    EXPECT_FALSE(font.GlyphOf(U'\U0010FFFD', 100).texture);
    EXPECT_NEAR(font.GlyphOf(U'L', 100, 3).rect.size.y, font.GlyphOf(U'L', 100).rect.size.y + 6, 1);

    Node::Create("Sketch").Add<Sketch>([&font](DrawList& list) {
        const Glyph& glyph = font.GlyphOf(U'L', 100);
        // The odd 0.3 puts the glyph between pixels, yet its lower edge must come out at exactly
        // 100.
        list.AddRect(Mat4{1}, {glyph.rect.min + 100.3f, glyph.rect.size}, glyph.uv, colors::kRed,
                     {glyph.texture.get()});
    });
    const Rect area = DrawnArea();
    EXPECT_EQ(area.min.y, 100);
    // The foot of the L reaches to the right at the bottom only, so a glyph upside down would fail
    // both checks.
    EXPECT_EQ(Draw().At(area.max().x - 4, 103), kRed);
    EXPECT_EQ(Draw().At(area.max().x - 4, area.max().y - 4), kBlack);
}

}  // namespace
}  // namespace orvanta::drawing_test
