/*
 * Checks the stage both by its drawn pixels and by sending points from the world to the screen and
 * back. The first test draws fog over a plain ground, picks a box, then frames one area with a
 * perspective and an orthographic camera. The second posts pointer moves and runs frames, so that
 * steering and the system pointer see them as in a game. Both open a picture of 400 x 300, and the
 * expected numbers rest on its 4:3 shape.
 */
#include "games/kit/stage_3d.h"

#include "core/look/widgets.h"
#include "engine/physics/physics_3d.h"
#include "engine/platform/screen.h"
#include "engine/scene/input.h"
#include "engine/ui/screen_space.h"
#include "tests/support/picture.h"
#include "tests/support/world_test.h"

namespace orvanta::kit {
namespace {

using Stage = WorldTest;

/// Seen level from two units up: the ground reaches the horizon through the fog, the pointer finds the ground and a
/// box on it, and framing an area fits it to the view.
TEST_F(Stage, FadesTheGroundIntoTheSkyPicksAndFrames) {
    picture::Open(400, 300);
    // No sun and a white ambient leave the ground its plain red, so that the fog alone changes the
    // pixels.
    auto& stage = AddStage3D(Node::Create("Stage"), {.sky = colors::kBlue,
                                                     .ground = colors::kRed,
                                                     .fogStart = 10,
                                                     .fogEnd = 60,
                                                     .sunIntensity = 0,
                                                     .ambient = colors::kWhite});
    stage.LookAt({0, 2, -10}, {0, 2, 0});
    const Camera& camera = stage.camera();
    // The camera stands at z = -10 and looks along z, so a depth of 35 is the ground at z = 25.
    const auto rowAtDepth = [&](float depth) { return RoundToInt(camera.WorldToScreen({0, 0, depth - 10}).y); };

    const Bitmap picture = picture::Draw();
    EXPECT_EQ(picture.At(200, rowAtDepth(5)), picture::kRed);
    // (35 - 10) / (60 - 10) is half the fog: half red, half blue. Depth 5 lies before the fog and
    // 80 beyond its end.
    const Pixel halfway = picture.At(200, rowAtDepth(35));
    EXPECT_NEAR(halfway.r, 128, 3);
    EXPECT_NEAR(halfway.b, 128, 3);
    EXPECT_EQ(picture.At(200, rowAtDepth(80)), picture::kBlue);
    EXPECT_EQ(picture.At(200, 280), picture::kBlue);

    const Vec3 onGround{-3, 0, 4};
    const auto found = stage.OnGround(camera.WorldToScreen(onGround));
    ASSERT_TRUE(found);
    EXPECT_LT(glm::distance(*found, onGround), 1e-3f);
    EXPECT_FALSE(stage.OnGround({200, 280})) << "above the horizon";

    constexpr int kBoxLayer = 9;
    // Half a unit up, so that the box of side 1 stands on the ground.
    const Node box = Node::Create("Box").SetLayer(kBoxLayer).SetPosition({1, 0.5f, 3});
    AddBoxCollider3D(box, {1, 1, 1});
    const Vec2 overBox = camera.WorldToScreen(box.position());
    ASSERT_TRUE(stage.Pick(overBox));
    EXPECT_EQ(stage.Pick(overBox)->node, box);
    EXPECT_FALSE(stage.Pick(overBox, ~MaskOf(kBoxLayer)));
    // The ground is a mesh without a collider, so a ray that misses the box hits nothing.
    EXPECT_FALSE(stage.Pick(camera.WorldToScreen(onGround)));

    stage.LookAt({0, 30, -30}, {0, 0, 0});
    const Vec3 centre{5, 0, 5};
    stage.Frame(centre, {16, 6});
    const Node eye = camera.node();
    EXPECT_NEAR(camera.WorldToViewport(centre).x, 0.5f, 1e-4f);
    EXPECT_NEAR(camera.WorldToViewport(centre).y, 0.5f, 1e-4f);
    // 16 x 6 is wider than 4:3, so half the width, 8, reaches the view's edge while half the
    // height, 3, stays inside.
    EXPECT_NEAR(camera.WorldToViewport(centre + eye.right() * 8.f).x, 1, 1e-4f) << "the width is the tighter side";
    EXPECT_LT(camera.WorldToViewport(centre + eye.up() * 3.f).y, 1);

    stage.ownCamera->orthographic = true;
    // `camera` is the same object as `ownCamera`, so the checks below see the new size: 6 to each
    // side in height and 8 in width.
    stage.Frame(centre, {16, 6});
    EXPECT_NEAR(camera.WorldToViewport(centre + eye.right() * 8.f).x, 1, 1e-4f);
    EXPECT_NEAR(camera.WorldToViewport(centre).y, 0.5f, 1e-4f);
}

/// Seen from above, the pointer steers across the plane z = 0; the system pointer shows over a button and at the end.
TEST_F(Stage, SteersAcrossThePlaneAndShowsThePointerOnlyOverButtonsAndAtTheEnd) {
    picture::Open(400, 300);
    const Node root = Node::Create("Stage");
    auto& stage = AddStage3D(root, {.view = {0, 0, 0}});
    stage.ownCamera->orthographic = true;
    stage.camera().node().SetPosition({0, 0, -10});
    // Exactly 4:3, so the area fills the view and one unit is 25 pixels.
    stage.Frame({0, 0, 0}, {16, 12});
    const Node canvas = widgets::ScreenCanvas(root);
    const Node button = widgets::TextButton(canvas, "Button", "退出", {-100, 60, 120, 80}, [] {}).node();
    RunFrames(1);

    // Right of and below the middle, away from the button at the upper left.
    const Vec3 there{3, -2, 0};
    PostInput(input_event::MouseMove{Vec2{stage.camera().WorldToScreen(there)}});
    // The posted move reaches `Input().pointer()` when a frame runs.
    RunFrames(1);
    const auto steered = stage.SteerAcross(false);
    ASSERT_TRUE(steered);
    EXPECT_LT(glm::distance(*steered, there), 1e-3f);
    Stage3D::ShowPointerFor(false);
    EXPECT_FALSE(Screen::cursorVisible);
    EXPECT_FALSE(stage.SteerAcross(true));
    Stage3D::ShowPointerFor(true);
    EXPECT_TRUE(Screen::cursorVisible);

    PostInput(input_event::MouseMove{ScreenRect(button).center()});
    RunFrames(1);
    // Resting on a button shows the pointer but does not stop the steering.
    EXPECT_TRUE(stage.SteerAcross(false));
    Stage3D::ShowPointerFor(false);
    EXPECT_TRUE(Screen::cursorVisible);
    // The flag is global and outlives the test.
    Screen::cursorVisible = true;
}

}  // namespace
}  // namespace orvanta::kit
