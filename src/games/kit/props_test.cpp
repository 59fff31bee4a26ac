/*
 * Checks the kit's components, camera sizes and game hosting: a scene test builds nodes in a test
 * world, lets frames run and reads positions, sizes or opacity back. The field-of-view test calls
 * a plain function and needs no world.
 */
#include "games/kit/props.h"

#include "engine/physics/physics_2d.h"
#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"
#include "games/kit/camera_sizes.h"
#include "games/kit/game.h"
#include "games/kit/hosts.h"
#include "tests/support/world_test.h"

namespace orvanta::kit {
namespace {

class SceneKit : public WorldTest {
protected:
    // The screen's size is set before the sizer is added, and the current camera before the one
    // frame that runs, so the frame's hooks find both.
    template <class Sizer>
    static float SizeOn(int width, int height) {
        Screen::width = width;
        Screen::height = height;
        const Node node = Node::Create("Camera").With<Camera>().With<Sizer>();
        SteroController::CurrentCamera = node.Get<Camera>();
        World::RunFrame();
        return node.Get<Camera>().orthographicSize;
    }
};

TEST_F(SceneKit, AKeyPutsItsCursorsHotSpotOnThePointer) {
    auto& cursor = AddCanvas(Node::Create("Canvas")).UseConstantPixels().node().Child("Cursor").Add<MouseChange>();
    cursor.cursorTexture2 = Sprite::Of(std::make_shared<Texture>(40, 20, colors::kWhite));
    cursor.hotSpot = {10, 5};
    PostInput(input_event::MouseMove{{300, 200}});
    PostInput(input_event::KeyChange{Key::S, true});
    RunFrames(2);
    // The hot spot lies 5 below the top of a picture 20 high, thus 15 above its bottom: 300 - 10 =
    // 290 and 200 - 15 = 185.
    EXPECT_LT(glm::distance(ScreenRect(cursor.node()).min, Vec2{290, 185}), 0.01f);
    EXPECT_FALSE(Screen::cursorVisible);
}

TEST_F(SceneKit, CamerasAreSizedOnKnownScreensOnly) {
    EXPECT_FLOAT_EQ(SizeOn<AdjustCamera>(2048, 1536), 7.68f);
    EXPECT_EQ(SizeOn<CameraCon>(2560, 1600), 5);
    EXPECT_EQ(SizeOn<CameraCon>(1920, 1200), 6);
    EXPECT_EQ(SizeOn<Pintu_CaSize>(3840, 2160), 5.12f);
    EXPECT_EQ(SizeOn<Pintu_CaSize>(1920, 1080), 5.4f);
}

TEST(CameraSizes, ANarrowScreenWidensTheFieldOfViewJustEnoughToShowTheWidthAndAWideOneKeepsIt) {
    // 4 across at 10 ahead needs a field of 12.84 degrees at 16:9 and one of 22.62 at 1:1.
    EXPECT_EQ(FieldOfViewShowing(30, 2, 10, 16.f / 9), 30);
    // 2 * atan(2 / 10) = 22.62 degrees; at 16:9 half the height is 2 / (16 / 9) = 1.125, and 2 *
    // atan(0.1125) = 12.84.
    EXPECT_NEAR(FieldOfViewShowing(20, 2, 10, 1), 22.62f, 0.01f);
    EXPECT_NEAR(FieldOfViewShowing(10, 2, 10, 16.f / 9), 12.84f, 0.01f);
}

TEST_F(SceneKit, AHostedGameKeepsItsPlaceInTheWorld) {
    auto& host = Node::Create("Host").At(5, 5).Add<LoadGame_yslb>();
    host.game = [](Node game) { game.At(1, 2); };
    EXPECT_FALSE(host.g);
    RunSeconds(0.1f);
    EXPECT_EQ(host.g.parent(), host.node());
    EXPECT_EQ(host.g.position(), (Vec3{1, 2, 0}));
}

TEST_F(SceneKit, TheCurtainClearsAndCloses) {
    const Node curtain = Node::Create("Curtain").With<Image>().With<Fade>();
    // Outlasts the default `Fade_Time` of 2, so the opening fade is over and its clock back at 0;
    // one second of closing then reaches 1 / 2.
    RunSeconds(2.1f);
    EXPECT_EQ(curtain.Get<Image>().color.a, 0);
    curtain.Get<Fade>().FadeOut();
    RunSeconds(1);
    EXPECT_NEAR(curtain.Get<Image>().color.a, 0.5f, 0.02f);
}

TEST_F(SceneKit, TheWalkerStaysBetweenItsWalls) {
    AddBoxTrigger(Node::Create("LeftSideCollider (1)").At(-100, 0), {10, 400});
    AddBoxTrigger(Node::Create("RightSideCollider").At(100, 0), {10, 400});
    const Node walker = Node::Create("Walker").With<Enemy_frog>();
    AddBoxTrigger(walker, {20, 20});
    // At a speed of at least 100 this covers 800 units or more, against 200 between the walls'
    // centres, so the walker has to turn on the way.
    RunSeconds(8);
    EXPECT_LT(std::abs(walker.position().x), 100);
}

}  // namespace
}  // namespace orvanta::kit
