// What a sprite looks like on the screen: filtering, blending, slicing, clips and masks, targets, and the
// conversions between screen and world.

#include "engine/render/drawing_fixture.h"

namespace orvanta::drawing_test {
namespace {

// Each quarter turn must give back the texture's own pixels, with nothing smoothed or shifted.
// Five pixels centred on x = 200 run from 197.5 to 202.5, yet the drawn area has to be the whole
// pixels 198 to 202 after every turn.
TEST_F(DrawingTest, PointFilteredPicturesAreExactAfterQuarterTurns) {
    // Odd sides put the edges between pixels.
    const auto texture = std::make_shared<Texture>(5, 5);
    texture->filter = TextureFilter::Point;
    // Every pixel gets its own mix of red and green, so a swapped or mirrored one is noticed, and
    // none is black, so `DrawnArea` finds them all.
    for (int i = 0; i < 25; ++i) texture->SetPixel(i % 5, i / 5, Color::Bytes(10 + i % 5, 10 + i / 5, 0));
    const Node node = Put(Sprite::Of(texture)).node();

    for (int turns = 0; turns < 4; ++turns) {
        node.SetAngle(90.f * turns);
        ASSERT_EQ(DrawnArea(), (Rect{{198, 148}, {5, 5}}));
        const Bitmap shot = Draw();
        for (int i = 0; i < 25; ++i) {
            Int2 offset{i % 5 - 2, i / 5 - 2};
            // One turn takes (x, y) to (-y, x): the pixel at offset (-2, -2) has to show up at (2,
            // -2), which is (202, 148) on the screen.
            for (int turn = 0; turn < turns; ++turn) offset = {-offset.y, offset.x};
            EXPECT_EQ(shot.At(200 + offset.x, 150 + offset.y), texture->bitmap().At(i % 5, i / 5)) << turns;
        }
    }
}

TEST_F(DrawingTest, FilteringLeavesNoFringeAndNoGrainAndSeesLaterChanges) {
    camera.clearColor = colors::kWhite;
    const auto texture = std::make_shared<Texture>(64, 64);
    // As 64 divides by 4, this colours whole columns, one in every four. The others keep what the
    // texture started with.
    const auto stripe = [&](Color color) {
        for (int i = 0; i < 64 * 64; i += 4) texture->SetPixel(i % 64, i / 64, color);
    };
    stripe(colors::kWhite);
    const Node node = Put(Sprite::Of(texture)).node().SetScale(3.3f);
    // White on white must leave nothing to see. Colour leaking in from the untouched columns would
    // show as darker pixels.
    EXPECT_TRUE(Draw() == Bitmap({400, 300}, colors::kWhite));

    // The texture has been drawn once by now, so this also checks that a later change reaches the
    // device.
    stripe(colors::kBlack);
    node.SetScale(0.17f);
    // Each screen pixel now covers about six columns. One column in four is black, so an even
    // average is 255 * 3/4 = 191; skipped columns would give uneven values.
    for (int x = 197; x < 203; ++x) EXPECT_THAT(Draw().At(x, 150), IsNear(191, 191, 191));
}

TEST_F(DrawingTest, BlendModesAndColourMask) {
    camera.clearColor = Color::Bytes(100, 100, 100);
    Material& material = Put(Block(Color::Bytes(200, 0, 100, 128))).OwnMaterial();
    // Alpha 128 is about one half. Red: 200 * 0.5 + 100 * 0.5 = 150.
    EXPECT_THAT(Center(), IsNear(150, 50, 100));
    material.blend = Blend::Multiply;
    // The background is scaled by the colour faded halfway to white. Red: 100 * (0.78 * 0.5 + 0.5)
    // = 89.
    EXPECT_THAT(Center(), IsNear(89, 50, 70));
    material.blend = Blend::Additive;
    EXPECT_THAT(Center(), IsNear(200, 100, 150));
    material.colorMask.r = false;
    // Red stays at the 100 of the clear colour, which the mask does not hold back, while green and
    // blue still add up as before.
    EXPECT_THAT(Center(), IsNear(100, 100, 150));
}

TEST_F(DrawingTest, SlicedSpritesKeepTheirBorder) {
    const auto sprite = Block(colors::kRed, {6, 6});
    sprite->texture->filter = TextureFilter::Point;
    for (int i = 0; i < 4; ++i) sprite->texture->SetPixel(2 + i % 2, 2 + i / 2, colors::kGreen);
    sprite->border = Vec4{2};
    auto& renderer = Put(sprite);
    renderer.drawMode = SpriteDrawMode::Sliced;
    renderer.size = {2, 1};
    EXPECT_EQ(DrawnArea(), (Rect{{100, 100}, {200, 100}}));
    // Channel 1 sees just the green middle. It begins 2 pixels inside each edge, so the border
    // kept its width while the middle grew from 2 x 2 to 196 x 96.
    EXPECT_EQ(ChangedArea(Bitmap({400, 300}, colors::kBlack), Draw(), 1), (Rect{{102, 102}, {196, 96}}));
}

TEST_F(DrawingTest, ClipsAndMasksNestAndEnd) {
    Node::Create("Sketch").Add<Sketch>([](DrawList& list) {
        const auto fill = [&](Rect rect, Color color) { list.AddRect(Mat4{1}, rect, {}, color, {}); };
        const Rect all{{0, 0}, {400, 300}};
        // The masks span x 10 to 110 and 50 to 150, so both together leave 50 to 110. The clip
        // then keeps y 20 to 50, which gives the red area expected below.
        list.PushMask([&] { fill({{10, 0}, {100, 300}}, colors::kWhite); });
        list.PushMask([&] { fill({{50, 0}, {100, 300}}, colors::kWhite); });
        list.PushClip(Mat4{1}, {{0, 20}, {400, 30}});
        fill(all, colors::kRed);
        list.PopClip();
        list.PopMask();
        // With the clip and the inner mask gone, the outer mask alone still cuts this bar to x 10
        // to 110.
        fill({{0, 200}, {400, 10}}, colors::kGreen);
        list.PopMask();
    });
    const Bitmap black({400, 300}, colors::kBlack);
    EXPECT_EQ(ChangedArea(black, Draw(), 0), (Rect{{50, 20}, {60, 30}}));
    EXPECT_EQ(ChangedArea(black, Draw(), 1), (Rect{{10, 200}, {100, 10}}));
}

TEST_F(DrawingTest, TargetsFollowTheScreenReachAPostPassAndAreFreed) {
    // Each output channel has one source: red shows the screen's green, green shows the red of
    // `_Eye`, and blue shows the global value, where 0.2 gives 51.
    static const Shader kJoin{.name = "join",
                              .properties = {ShaderProperty::Sampler("_Eye"), ShaderProperty::Float("_Blue").Global()},
                              .fragment = "vec4 Shade() { return vec4(Texel().g, texture(_Eye, vUv).r, _Blue, 1); }"};
    Put(Block(colors::kGreen));
    Put(Block(colors::kRed)).node().At(0, 0.5f).SetLayer(layers::kLeftEye);
    camera.cullingMask = MaskOf(layers::kDefault);
    Draw();
    // Counted after a first frame, so that what the plain scene needs on the device is already
    // there.
    const int resources = Graphics::resourceCount();

    auto& eye = camera.node().Child("Eye").Add<Camera>();
    eye.orthographicSize = 1.5f;
    eye.cullingMask = MaskOf(layers::kLeftEye);
    eye.target = RenderTexture::ScreenSized();
    camera.postPass = Material::Create(kJoin);
    camera.postPass->SetTexture("_Eye", eye.target);
    Shader::SetGlobal("_Blue", Vec4{0.2f});
    for (const int scale : {1, 2}) {
        Open(400 * scale, 300 * scale);
        const Bitmap shot = Draw();
        EXPECT_EQ(shot.At(200 * scale, 120 * scale), (Pixel{255, 0, 51}));
        EXPECT_EQ(shot.At(200 * scale, 220 * scale), (Pixel{0, 255, 51}));
        EXPECT_EQ(eye.target->bitmap().size(), shot.size());
    }

    World::Clear();
    // This frame has to come before the count: the picture kept for post passes is let go while
    // drawing a frame in which no camera has one.
    EXPECT_EQ(Center(), kBlack);
    EXPECT_EQ(Graphics::resourceCount(), resources - 1) << "the green sprite has gone too";
}

TEST_F(DrawingTest, ConversionsAgreeWithWhatIsDrawn) {
    const Vec3 place{0.6f, -0.3f, 0};
    // The block is small so that the centre of its drawn area stays within a pixel of its
    // projected position, even when perspective distorts it.
    Put(Block(colors::kRed, {8, 8})).node().SetPosition(place);
    camera.lensShift = {0.1f, -0.05f};
    camera.node().SetEuler({5, 10, 20});
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vec3 screen = camera.WorldToScreen(place);
        EXPECT_LT(glm::distance(DrawnArea().center(), Vec2(screen)), 1);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), place), 1e-3f);
        EXPECT_LT(glm::distance(camera.ScreenToPlane(screen), Vec2(place)), 1e-3f);
    }
}

}  // namespace
}  // namespace orvanta::drawing_test
