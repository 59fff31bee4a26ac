// The order in which objects are drawn, and how they are batched into calls, also across cameras.

#include "engine/render/drawing_fixture.h"

namespace orvanta::drawing_test {
namespace {

// Each step changes one thing that outranks what decided the step before, so the block on top
// flips each time. The steps build on each other and can't be reordered.
TEST_F(DrawingTest, OrdersByLayerThenOrderThenDistanceThenTree) {
    auto& red = Put(Block(colors::kRed));
    auto& green = Put(Block(colors::kGreen));
    EXPECT_EQ(Center(), kGreen);
    // With equal layer, order and distance the later node covered the earlier one; a smaller z is
    // nearer to the viewer and beats that.
    red.node().At(0, 0, -1);
    EXPECT_EQ(Center(), kRed);
    green.sortingOrder = 1;
    EXPECT_EQ(Center(), kGreen);
    // Green still has the higher sortingOrder here, so red on top shows that the layer is compared
    // first.
    green.sortingLayer = SortingLayer::Near;
    EXPECT_EQ(Center(), kRed);
    red.node().SetLayer(layers::kLeftEye);
    camera.cullingMask = MaskOf(layers::kDefault);
    EXPECT_EQ(Center(), kGreen);
}

TEST_F(DrawingTest, MaterialsThatDifferInBatchedValuesShareOneCall) {
    // The vertex snippet moves a shape by _Shift pixels. Only _Gain is not batched, so it is the
    // value that can split a call.
    static const Shader kShifted{
        .name = "shifted",
        .properties = {ShaderProperty::Colour("_Color").Batched().Fades(), ShaderProperty::Float("_Shift").Batched(),
                       ShaderProperty::Float("_Gain", 1)},
        .fragment = "vec4 Shade() { return Texel() * vec4(_Color.rgb * _Gain, _Color.a); }",
        .vertex =
            "vec4 Place(vec3 p) { return uViewProjection * vec4(p, 1) + vec4(2.0 * _Shift / uTargetSize.x, 0, 0, 0); "
            "}"};
    const auto sprite = Block(colors::kWhite, {2, 2});
    const auto shared = Material::Create(kShifted);
    std::vector<Material*> materials;
    for (int i = 0; i < 50; ++i) {
        auto& renderer = Put(sprite);
        renderer.material = shared;
        // Block i is 2 pixels wide and moves 2 * i pixels, so the blocks lie side by side. Block
        // 30 is centred at 200 + 60 = 260, where the pixel is read.
        materials.push_back(&renderer.OwnMaterial().Set("_Shift", 2.f * i).Set("_Color", Color::Bytes(i, 9, 0)));
    }
    EXPECT_EQ(Draw().At(260, 150), (Pixel{30, 9, 0}));
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);

    materials[30]->Set("_Gain", 2);
    materials[31]->Set("_Color", colors::kClear);
    EXPECT_EQ(Draw().At(260, 150), (Pixel{60, 18, 0}));
    // The calls are blocks 0 to 29, block 30 with its own _Gain, and 32 to 49. Block 31 has faded
    // out and is left out, which leaves 49 quads of two triangles.
    EXPECT_EQ(Graphics::statistics().drawCalls, 3);
    EXPECT_EQ(Graphics::statistics().triangles, 2 * 49);
}

/// On an overlay, shapes of several pictures join the earlier calls of their pictures past shapes that lie apart from
/// them, and keep their order where they overlap; not a pixel changes either way.
TEST_F(DrawingTest, OverlayShapesJoinEarlierCallsPastShapesApartFromThem) {
    // Both colours are translucent, so a wrong order of blending would change the pixels where
    // shapes overlap.
    const auto red = Block(Color::Bytes(230, 40, 40, 200), {20, 20});
    const auto green = Block(Color::Bytes(40, 200, 90, 150), {20, 20});
    const struct {
        const char* what;
        float step;
        // At step 20 one box ends at 40 and the next begins there. No pixel centre lies in both,
        // so they count as apart.
        int calls;
    } cases[] = {{"apart", 40, 2}, {"overlapping", 8, 6}, {"touching", 20, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool reorders = true;
        auto& sketch = Node::Create("Sketch").Add<Sketch>([&](DrawList& list) {
            list.reordersApart = reorders;
            for (int i = 0; i < 6; ++i)
                list.AddSprite(Mat4{1}, {{20 + c.step * i, 100}, {20, 20}}, i % 2 ? *green : *red, colors::kWhite,
                               nullptr);
        });
        const Bitmap joined = Draw();
        EXPECT_EQ(Graphics::statistics().drawCalls, c.calls);
        // The callback holds this flag by reference, so the next Draw adds the same shapes without
        // looking further back than the last call.
        reorders = false;
        EXPECT_TRUE(Draw() == joined);
        EXPECT_EQ(Graphics::statistics().drawCalls, 6);
        // The callback refers to locals of this iteration, and a sketch left alive would add its
        // shapes to the next case's counts.
        sketch.node().DestroyNow();
    }
}

/// Two cameras that draw into channels apart make one call for what both draw alike, and each its own for the rest.
TEST_F(DrawingTest, CamerasIntoChannelsApartDrawWhatTheyShareOnce) {
    // The fixture's own camera draws no objects, so the counts come from the two eyes alone.
    camera.cullingMask = 0;
    const auto eye = [](const char* name, int layer, ColorMask channels) -> Camera& {
        auto& eye = Node::Create(name).At(0, 0, -5).Add<Camera>();
        eye.orthographicSize = 1.5f;
        eye.cullingMask = MaskOf(layers::kDefault, layer);
        eye.channels = channels;
        eye.clears = false;
        eye.depth = 1;
        return eye;
    };
    Camera& left = eye("Left", layers::kLeftEye, {true, false, false, false});
    Camera& right = eye("Right", layers::kRightEye, {false, true, true, false});
    Put(Block(Color::Bytes(200, 200, 200)));
    // The view is 3 units high on 300 pixels, so x = 1.5 lands at 200 + 150 = 350. Only the left
    // eye sees this block, hence pure red there.
    Put(Block(colors::kWhite)).node().At(1.5f, 0).SetLayer(layers::kLeftEye);

    Bitmap shot = Draw();
    EXPECT_EQ(shot.At(200, 150), (Pixel{200, 200, 200}));
    EXPECT_EQ(shot.At(350, 150), kRed);
    EXPECT_EQ(Graphics::statistics().drawCalls, 2);

    // Calls are matched across two cameras only while their gains are equal. The grey 200 becomes
    // 100, 200 and 50.
    left.gains = right.gains = {0.5f, 1, 0.25f};
    shot = Draw();
    EXPECT_THAT(shot.At(200, 150), IsNear(100, 200, 50));
    EXPECT_THAT(shot.At(350, 150), IsNear(128, 0, 0));
    EXPECT_EQ(Graphics::statistics().drawCalls, 2);

    // Scaled apart, the shared picture is drawn once for each.
    right.gains = Vec3{1};
    EXPECT_THAT(Draw().At(200, 150), IsNear(100, 200, 200));
    EXPECT_EQ(Graphics::statistics().drawCalls, 3);
}

TEST_F(DrawingTest, OnlyAnOpaqueBackdropSparesWhatLiesBehindIt) {
    Put(Block(colors::kRed));
    auto& backdrop = Put(Block(colors::kBlue, {400, 300}), 1);
    EXPECT_EQ(Center(), kBlue);
    // The opaque quad fills the target, so the list drops the red batch before it and needs no
    // clear.
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::statistics().clears, 0);

    // A hundredth of a unit is one pixel, which uncovers the leftmost column, so the clear has to
    // happen again.
    backdrop.node().At(0.01f, 0);
    EXPECT_EQ(Draw().At(0, 0), kBlack);
    backdrop.node().At(0, 0, -10);
    EXPECT_EQ(Center(), kRed) << "behind the camera it covers nothing";
    backdrop.node().At(0, 0, 0);
    // Below full alpha the backdrop stays blended, so red must be kept: half of each gives 128.
    backdrop.color.a = 0.5f;
    EXPECT_THAT(Center(), IsNear(128, 0, 128));
}

}  // namespace
}  // namespace orvanta::drawing_test
