/*
 * Checks where canvases lie and what they draw, partly by positions and partly by comparing
 * bitmaps taken before and after a change. The pixel tests first open a screen of 200 by 100 with
 * one unit per pixel, so the expected areas can be worked out by hand from the canvas's centre at
 * (100, 50).
 */
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "tests/support/picture.h"
#include "tests/support/ui_test.h"

namespace orvanta {
namespace {

class CanvasTest : public UiTest {
protected:
    /// A small screen whose pixels are the canvas's units.
    void OpenSmallScreen() {
        picture::Open(200, 100);
        canvas.Get<Canvas>().UseConstantPixels();
    }
};

// The camera's half height of 5 gives a half width of 5 * 16 / 9, and the plane lies at -10 + 100
// = 90.
TEST_F(CanvasTest, CoversTheViewAtOnceAndAfterEveryChange) {
    const Node corner = canvas.Child("Corner").Anchor(anchor::kTopRight);
    EXPECT_EQ(corner.position(), Vec3(1920, 1080, 0));

    auto& camera = Node::Create("Camera").At(3, 0, -10).Add<Camera>();
    canvas.Get<Canvas>().SetCamera(camera);
    EXPECT_LT(glm::distance(corner.position(), Vec3(3 + 5 * 16 / 9.f, 5, 90)), 1e-3);

    Screen::width = 1024;
    Screen::height = 768;
    camera.orthographic = false;
    camera.node().SetEuler({20, 30, 0});
    RunFrames(1);
    // The scale is the smaller of 1024 / 1920 and 768 / 1080, about 0.533, so the height grows to
    // 768 / 0.533 = 1440.
    EXPECT_THAT(canvas.rect(), Covers(-960, -720, 1920, 1440));
    EXPECT_LT(glm::distance(ScreenToLocal(canvas, {768, 768}), Vec2(480, 720)), 0.5);
    canvas.Get<Canvas>().ScaleWithScreen({1920, 1080}, 1);
    // Matching the height makes the scale 768 / 1080, which leaves 1024 / 0.711 = 1440 units of
    // width.
    EXPECT_THAT(canvas.rect(), Covers(-720, -540, 1440, 1080));

    camera.node().Destroy();
    RunFrames(2);
    EXPECT_LT(glm::distance(corner.position(), Vec3(1024, 768, 0)), 1e-2);
}

TEST_F(CanvasTest, ChildCamerasDrawOnlyTheGraphicsOnTheirLayers) {
    OpenSmallScreen();
    auto& camera = Node::Create("Camera").Add<Camera>();
    canvas.Get<Canvas>().SetCamera(camera);
    camera.SetEnabled(false);
    camera.node().Child("Eye").Add<Camera>().cullingMask = MaskOf(layers::kCanvas2d);
    // It is no child of the canvas's camera, so it must add nothing to the picture.
    Node::Create("Stranger").Add<Camera>().clears = false;
    const Bitmap empty = picture::Draw();

    Box(canvas, "Source", {-50, 0}, {20, 20});
    Box(canvas, "Shared", {50, 0}, {20, 20}).SetLayer(layers::kCanvas2d);
    EXPECT_THAT(picture::ChangedArea(empty, picture::Draw()), Covers(140, 40, 20, 20));
}

TEST_F(CanvasTest, MasksGroupsAndFillsLimitWhatIsDrawn) {
    OpenSmallScreen();
    const Bitmap empty = picture::Draw();
    const Node window = Box(canvas, "Window", {}, {40, 60});
    window.Add<Mask>().showGraphic = false;
    window.Add<CanvasGroup>().alpha = 0.5f;
    auto& image = Box(window, "Picture").Get<Image>();
    image.type = Image::Type::Filled;
    image.fill = Image::Fill::Clockwise;
    image.fillAmount = 0.25f;
    // The first quarter, clockwise from the top, is the upper right one, cut to the window's 20 by
    // 30.
    EXPECT_THAT(picture::ChangedArea(empty, picture::Draw()), Covers(100, 50, 20, 30));
    EXPECT_NEAR(picture::Draw().At(110, 60).r, 128, 1);

    image.fill = Image::Fill::FromTop;
    // The picture is 100 high, so its top quarter spans 75 to 100, and the mask ends it at 80.
    EXPECT_THAT(picture::ChangedArea(empty, picture::Draw()), Covers(80, 75, 40, 5));
}

TEST_F(CanvasTest, TextLooksTheSameAtOneSizeOnScreenWhateverItsUnits) {
    OpenSmallScreen();
    const Bitmap empty = picture::Draw();
    auto& text = canvas.Child("Text").Add<Text>("视力A", 40);
    const Bitmap plain = picture::Draw();
    EXPECT_GT(picture::ChangedArea(empty, plain).size.x, 90);

    text.fontSize = 10;
    text.node().SetScale(4);
    EXPECT_EQ(picture::ChangedArea(plain, picture::Draw()).size, Vec2(0));

    text.node().Hide();
    // A half height of 0.5 shows one world unit on 100 pixels, so size 40 must come to 0.4 units.
    Node::Create("Camera").At(0, 0, -10).Add<Camera>().orthographicSize = 0.5f;
    Node::Create("Sign").Add<WorldText>("视力A", 40);
    EXPECT_EQ(picture::ChangedArea(plain, picture::Draw()).size, Vec2(0));
}

}  // namespace
}  // namespace orvanta
