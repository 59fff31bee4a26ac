#include <random>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "tests/support/picture.h"
#include "tests/support/world_test.h"

namespace orvanta {
namespace {

using namespace picture;

MATCHER_P3(IsNear, r, g, b, "") {
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= 2;
}

/// Opaque pixels of random colours.
std::shared_ptr<Texture> Noise(Int2 size, unsigned seed) {
    Bitmap pixels(size);
    std::mt19937 random(seed);
    for (Pixel& pixel : pixels.pixels()) pixel = {uint8_t(random()), uint8_t(random()), uint8_t(random()), 255};
    return std::make_shared<Texture>(std::move(pixels));
}

/// Colours that change from texel to texel, and the opacity that `alpha` gives at each.
std::shared_ptr<Texture> Painted(Int2 size, const std::function<int(int x, int y)>& alpha, int red = 1, int green = 1) {
    Bitmap pixels(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            pixels.Set(x, y, {uint8_t(x * red), uint8_t(y * green), uint8_t(x ^ y), uint8_t(alpha(x, y))});
    return std::make_shared<Texture>(std::move(pixels));
}

/// Draws as the default material does, but the drawing code knows nothing of what it leaves transparent or opaque.
const Material& LikeDefault() {
    static const Shader kLike = [] {
        Shader like = Shader::Default();
        like.name = "like default";
        like.opaqueWhereTextureIs = false;
        return like;
    }();
    static const Material like(kLike);
    return like;
}

/// Moves its shapes sideways by "_Shift" pixels, and draws their texels as they are.
Shader Sideways(std::string_view name) {
    return {.name = name,
            .properties = {ShaderProperty::Float("_Shift").Batched()},
            .fragment = "vec4 Shade() { return Texel(); }",
            .vertex = R"(
        vec4 Place(vec3 world) {
            vec4 clip = uViewProjection * vec4(world, 1.0);
            clip.x += 2.0 * _Shift / uTargetSize.x * clip.w;
            return clip;
        })",
            .shiftedBy = "_Shift"};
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

TEST_F(DrawingTest, OrdersByLayerThenOrderThenDistanceThenTree) {
    auto& red = Put(Block(colors::kRed));
    auto& green = Put(Block(colors::kGreen));
    EXPECT_EQ(Center(), kGreen);
    red.node().At(0, 0, -1);
    EXPECT_EQ(Center(), kRed);
    green.sortingOrder = 1;
    EXPECT_EQ(Center(), kGreen);
    green.sortingLayer = SortingLayer::Near;
    EXPECT_EQ(Center(), kRed);
    red.node().SetLayer(layers::kLeftEye);
    camera.cullingMask = MaskOf(layers::kDefault);
    EXPECT_EQ(Center(), kGreen);
}

TEST_F(DrawingTest, MaterialsThatDifferInBatchedValuesShareOneCall) {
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
        materials.push_back(&renderer.OwnMaterial().Set("_Shift", 2.f * i).Set("_Color", Color::Bytes(i, 9, 0)));
    }
    EXPECT_EQ(Draw().At(260, 150), (Pixel{30, 9, 0}));
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);

    materials[30]->Set("_Gain", 2);
    materials[31]->Set("_Color", colors::kClear);
    EXPECT_EQ(Draw().At(260, 150), (Pixel{60, 18, 0}));
    EXPECT_EQ(Graphics::statistics().drawCalls, 3);
    EXPECT_EQ(Graphics::statistics().triangles, 2 * 49);
}

/// Two cameras that draw into channels apart make one call for what both draw alike, and each its own for the rest.
TEST_F(DrawingTest, CamerasIntoChannelsApartDrawWhatTheyShareOnce) {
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
    Put(Block(colors::kWhite)).node().At(1.5f, 0).SetLayer(layers::kLeftEye);

    Bitmap shot = Draw();
    EXPECT_EQ(shot.At(200, 150), (Pixel{200, 200, 200}));
    EXPECT_EQ(shot.At(350, 150), kRed);
    EXPECT_EQ(Graphics::statistics().drawCalls, 2);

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
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::statistics().clears, 0);

    backdrop.node().At(0.01f, 0);
    EXPECT_EQ(Draw().At(0, 0), kBlack);
    backdrop.node().At(0, 0, -10);
    EXPECT_EQ(Center(), kRed) << "behind the camera it covers nothing";
    backdrop.node().At(0, 0, 0);
    backdrop.color.a = 0.5f;
    EXPECT_THAT(Center(), IsNear(128, 0, 128));
}

/// The clear middle of a large frame is left out, which must not change a pixel: wherever the frame lies, flipped, in
/// part, and small enough to be drawn from its smaller copies.
TEST_F(DrawingTest, AFramesClearMiddleIsLeftOutWithoutChangingAPixel) {
    // A see-through rim borders on the middle.
    const auto frame = Painted({1024, 768}, [](int x, int y) {
        const int fromEdge = std::min({x, y, 1023 - x, 767 - y});
        return fromEdge < 80 ? 255 : fromEdge < 120 ? 160 : 0;
    });
    const std::optional<Rect> middle = frame->clearMiddle();
    ASSERT_TRUE(middle);
    EXPECT_TRUE((Rect{{120, 120}, {784, 528}}.Encloses(*middle)));
    EXPECT_GT(middle->size.x * middle->size.y, 0.99f * 784 * 528);

    static const Shader kWhole = [] {
        Shader whole = Shader::Default();
        whole.name = "whole";
        whole.clearWhereTextureIs = false;
        return whole;
    }();
    const Material whole(kWhole);
    const auto ground = Block(Color::Bytes(40, 90, 200), {400, 300});
    struct Case {
        Rect rect, uv;
        int calls;
    };
    const Case cases[] = {
        {{{-300, -200}, {1000, 700}}, {{0, 0}, {1, 1}}, 1},
        {{{20.5f, 10.25f}, {360, 270}}, {{0, 0}, {1, 1}}, 5},
        {{{0, 0}, {400, 300}}, {{1, 0}, {-1, 1}}, 5},
        {{{-50, 40}, {400, 300}}, {{0.1f, 0}, {0.8f, 1}}, 4},
        {{{-13.7f, 3.3f}, {427.1f, 291.9f}}, {{0, 1}, {1, -1}}, 5},
        {{{33, 21}, {333, 257}}, {{0, 0}, {1, 1}}, 5},
        {{{-1, -1}, {402, 302}}, {{1, 1}, {-1, -1}}, 5},
        {{{150, 100}, {120, 90}}, {{0, 0}, {1, 1}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("at {} {}", c.rect.min.x, c.rect.min.y));
        const Material* material = nullptr;
        auto& sketch = Node::Create("Sketch").Add<Sketch>([&](DrawList& list) {
            list.AddSprite(Mat4{1}, {{0, 0}, {400, 300}}, *ground, colors::kWhite, nullptr);
            list.AddRect(Mat4{1}, c.rect, c.uv, colors::kWhite.WithAlpha(0.9f), {frame.get(), material});
        });
        const Bitmap leftOut = Draw();
        // The ground, and the frame through each strip around its middle that shows, or whole.
        EXPECT_EQ(Graphics::statistics().drawCalls, c.calls);
        material = &whole;
        EXPECT_TRUE(Draw() == leftOut);
        sketch.node().DestroyNow();
    }
}

/// A frame over the whole screen that lets light through only inside a box hides whatever lay outside it, so that all
/// drawn before is drawn only inside the box; not a pixel may change for it, also where its smaller copies are used.
TEST_F(DrawingTest, WhatAFrameHidesIsNotDrawn) {
    const auto frame = Painted(
        {1024, 768},
        [](int x, int y) {
            const int fromEdge = std::min({x, y, 1023 - x, 767 - y});
            return fromEdge < 200 ? 255 : fromEdge < 240 ? 160 : 0;
        },
        7, 3);
    EXPECT_EQ(frame->seeThrough(), (Rect{{200, 200}, {624, 368}}));

    const auto ground = Noise({400, 300}, 3);
    const auto glass = Block(Color{0.2f, 1, 0.5f, 0.5f}, {300, 200});

    struct Case {
        Rect rect, uv;
        float alpha;
        bool hides;
    };
    const Case cases[] = {
        {{{-13.7f, -3.3f}, {427.1f, 311.9f}}, {{0, 0}, {1, 1}}, 1, true},
        {{{-20, -10}, {440, 320}}, {{1, 1}, {-1, -1}}, 1, true},
        {{{-60, -40}, {520, 380}}, {{0, 0}, {1, 1}}, 1, true},
        {{{-13.7f, -3.3f}, {427.1f, 311.9f}}, {{0, 0}, {1, 1}}, 0.9f, false},
        {{{10, 0}, {400, 300}}, {{0, 0}, {1, 1}}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("at {} {}, opacity {}", c.rect.min.x, c.rect.min.y, c.alpha));
        const Material* material = nullptr;
        std::optional<Rect> clip;
        auto& sketch = Node::Create("Sketch").Add<Sketch>([&](DrawList& list) {
            list.AddRect(Mat4{1}, {{0, 0}, {400, 300}}, DrawList::WholeTexture(), colors::kWhite, {ground.get()});
            list.AddSprite(Mat4{1}, {{50, 50}, {300, 200}}, *glass, colors::kWhite, nullptr);
            list.AddRect(Mat4{1}, c.rect, c.uv, colors::kWhite.WithAlpha(c.alpha), {frame.get(), material});
            clip = list.batches().front().state.clip;
        });
        const Bitmap hidden = Draw();
        if (c.hides) {
            ASSERT_TRUE(clip);
            EXPECT_TRUE(Rect({0, 0}, {400, 300}).Encloses(*clip));
            EXPECT_LT(clip->size.x * clip->size.y, 0.6f * 400 * 300);
        } else {
            EXPECT_FALSE(clip);
        }
        material = &LikeDefault();
        EXPECT_TRUE(Draw() == hidden);
        sketch.node().DestroyNow();
    }
}

/// What an opaque rectangle covers is left out, in its own list and in one drawn before it on the same target; not a
/// pixel may change for it, wherever its texels reach the edge of what is opaque.
TEST_F(DrawingTest, WhatAnOpaqueCardHidesIsNotDrawn) {
    const auto card = Painted(
        {1024, 1024}, [](int x, int y) { return x >= 128 && x < 896 && y >= 128 && y < 896 ? 255 : 0; }, 5, 3);
    Put(Sprite::Of(Noise({400, 300}, 4)));
    const auto shade = Block(colors::kBlack.WithAlpha(0.4f), {1, 1});
    const auto glass = Block(Color{0.2f, 1, 0.5f, 0.5f}, {20, 20}), band = Block(colors::kRed.WithAlpha(0.7f));

    // A shader that moves its shapes sideways hides what lies where it moves them.
    static const Shader kShifted = [] {
        Shader shifted = Sideways("shifted");
        shifted.opaqueWhereTextureIs = true;
        return shifted;
    }();
    static const Shader kShiftedUnknown = Sideways("shifted, unknown");
    Material shifted(kShifted), shiftedUnknown(kShiftedUnknown);
    shifted.Set("_Shift", 37.5f);
    shiftedUnknown.Set("_Shift", 37.5f);

    struct Case {
        float from, to;  // the texels of each axis that it shows, on 300 by 250 pixels
        float alpha;
        bool hides;
        const Material* hider = nullptr;
        const Material* unknown = &LikeDefault();
    };
    const Case cases[] = {
        {400, 700, 1, true},
        {128, 428, 1, false},
        {144, 880, 1, true},
        {400, 700, 0.9f, false},
        {400, 700, 1, true, &shifted, &shiftedUnknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("texels {} to {}, opacity {}, by {}", c.from, c.to, c.alpha,
                                 c.hider ? c.hider->shader().name : "default"));
        const Material* material = c.hider;
        auto& sketch = Node::Create("Sketch").Add<Sketch>([&](DrawList& list) {
            list.AddSprite(Mat4{1}, {{0, 0}, {400, 300}}, *shade, colors::kWhite, nullptr);
            list.AddSprite(Mat4{1}, {{150, 120}, {20, 20}}, *glass, colors::kWhite, nullptr);
            list.AddSprite(Mat4{1}, {{0, 100}, {400, 160}}, *band, colors::kWhite, nullptr);
            const Rect uv{Vec2(c.from / 1024), Vec2((c.to - c.from) / 1024)};
            list.AddRect(Mat4{1}, {{33.3f, 21.7f}, {300.2f, 250.4f}}, uv, colors::kWhite.WithAlpha(c.alpha),
                         {card.get(), material});
        });
        const Bitmap hidden = Draw();
        const int calls = Graphics::statistics().drawCalls;
        material = c.unknown;
        EXPECT_TRUE(Draw() == hidden);
        EXPECT_EQ(Graphics::statistics().drawCalls, 5);
        // The ground of the list beneath and the shade drawn around the card, the band beside it, and the glass left
        // out.
        EXPECT_EQ(calls, c.hides ? 4 + 4 + 0 + 2 + 1 : 5);
        sketch.node().DestroyNow();
    }

    // Cut around the card, a shape that fills a blank target first can no longer stand in for the clear.
    auto& eye = camera.node().Child("Eye").Add<Camera>();
    eye.orthographicSize = 1.5f;
    eye.clearColor = colors::kClear;
    eye.cullingMask = MaskOf(layers::kLeftEye);
    eye.target = RenderTexture::ScreenSized();
    auto& fill = Put(Block(Color{1, 0.4f, 0.2f, 0.6f}, {400, 300}));
    fill.node().SetLayer(layers::kLeftEye);
    auto& top = Put(std::make_shared<Sprite>(Sprite{"card", card, {{400, 400}, {300, 300}}}), 1);
    top.node().SetLayer(layers::kLeftEye);
    // What the target held before must not show.
    const auto drawOnOther = [&] {
        fill.color = colors::kBlue;
        Draw();
        fill.color = colors::kWhite;
        Draw();
        return eye.target->bitmap();
    };
    const Bitmap cut = drawOnOther();
    top.material = std::make_shared<Material>(LikeDefault());
    EXPECT_TRUE(drawOnOther() == cut);
}

/// Where a picture's texels fall on pixels one to one, a shader that reads it only at its coordinates, and moves it by
/// whole pixels if at all, draws it without filtering, which looks the same.
TEST_F(DrawingTest, TexelsOnPixelsNeedNoFilteringInAnyShaderThatReadsThemInPlace) {
    static const Shader kShifted = [] {
        Shader shifted = Sideways("shifted copy");
        shifted.readsAtUv = true;
        return shifted;
    }();
    static const Shader kFiltered = Sideways("filtered copy");
    const auto texture = Noise({300, 240}, 5);

    for (const float shift : {0.f, 3.f, -7.f, 2.5f}) {
        SCOPED_TRACE(shift);
        std::vector<Bitmap> drawn;
        for (const Shader* shader : {&kShifted, &kFiltered}) {
            Material material(*shader);
            material.Set("_Shift", shift);
            bool unfiltered = false;
            auto& sketch = Node::Create("Sketch").Add<Sketch>([&](DrawList& list) {
                list.AddRect(Mat4{1}, {{40, 30}, {300, 240}}, DrawList::WholeTexture(), colors::kWhite,
                             {texture.get(), &material});
                unfiltered = list.batches().back().state.unfiltered;
            });
            drawn.push_back(Draw());
            EXPECT_EQ(unfiltered, shader == &kShifted && shift != 2.5f);
            sketch.node().DestroyNow();
        }
        EXPECT_TRUE(drawn[0] == drawn[1]);
    }
}

// Drawn first onto transparent black, a shape that reaches every pixel is neither blended nor preceded by a clear.
TEST_F(DrawingTest, AShapeThatFillsABlankTargetFirstLooksAsIfItWereDrawnAfterTheClear) {
    static const Shader kSideways{
        .name = "sideways",
        .properties = {ShaderProperty::Float("_Shift").Batched()},
        .fragment = "vec4 Shade() { return Texel() * vColor; }",
        .vertex =
            "vec4 Place(vec3 p) { vec4 c = uViewProjection * vec4(p, 1); c.x += 2.0 * _Shift / uTargetSize.x * "
            "c.w; return c; }",
        .shiftedBy = "_Shift"};
    auto& eye = camera.node().Child("Eye").Add<Camera>();
    eye.orthographicSize = 1.5f;
    eye.clearColor = colors::kClear;
    eye.cullingMask = MaskOf(layers::kLeftEye);
    eye.target = RenderTexture::ScreenSized();
    const auto inEye = [](SpriteRenderer& renderer) -> SpriteRenderer& {
        renderer.node().SetLayer(layers::kLeftEye);
        return renderer;
    };
    auto& backdrop = inEye(Put(Block(Color{1, 0.4f, 0.2f}, {400, 300})));
    backdrop.color.a = 0.6f;
    backdrop.material = Material::Create(kSideways);
    inEye(Put(Block(colors::kGreen, {50, 50}), 1));
    const auto eyePicture = [&eye] {
        Draw();
        return eye.target->bitmap();
    };

    // A dot drawn before it takes the usual way: a clear, then blending.
    auto& dot = inEye(Put(Block(colors::kBlue, {2, 2}), -1));
    dot.node().At(-1.9f, 0);
    const Bitmap cleared = eyePicture();
    dot.node().DestroyNow();
    const Bitmap filled = eyePicture();
    EXPECT_EQ(filled.At(200, 150), kGreen);
    EXPECT_EQ(filled.At(20, 150).a, 153);
    EXPECT_EQ(ChangedArea(filled, cleared), (Rect{{9, 149}, {2, 2}}));

    backdrop.OwnMaterial().Set("_Shift", 20.f);
    const Bitmap shifted = eyePicture();
    EXPECT_EQ(shifted.At(10, 150), (Pixel{0, 0, 0, 0})) << "the strip that it leaves is cleared";
    EXPECT_EQ(shifted.At(100, 150), filled.At(100, 150));

    backdrop.OwnMaterial().Set("_Shift", 0.f);
    eye.clearColor = colors::kBlack;
    EXPECT_EQ(eyePicture().At(100, 150).a, 255) << "on another colour it is blended";
}

TEST_F(DrawingTest, PointFilteredPicturesAreExactAfterQuarterTurns) {
    // Odd sides put the edges between pixels.
    const auto texture = std::make_shared<Texture>(5, 5);
    texture->filter = TextureFilter::Point;
    for (int i = 0; i < 25; ++i) texture->SetPixel(i % 5, i / 5, Color::Bytes(10 + i % 5, 10 + i / 5, 0));
    const Node node = Put(Sprite::Of(texture)).node();

    for (int turns = 0; turns < 4; ++turns) {
        node.SetAngle(90.f * turns);
        ASSERT_EQ(DrawnArea(), (Rect{{198, 148}, {5, 5}}));
        const Bitmap shot = Draw();
        for (int i = 0; i < 25; ++i) {
            Int2 offset{i % 5 - 2, i / 5 - 2};
            for (int turn = 0; turn < turns; ++turn) offset = {-offset.y, offset.x};
            EXPECT_EQ(shot.At(200 + offset.x, 150 + offset.y), texture->bitmap().At(i % 5, i / 5)) << turns;
        }
    }
}

TEST_F(DrawingTest, FilteringLeavesNoFringeAndNoGrainAndSeesLaterChanges) {
    camera.clearColor = colors::kWhite;
    const auto texture = std::make_shared<Texture>(64, 64);
    const auto stripe = [&](Color color) {
        for (int i = 0; i < 64 * 64; i += 4) texture->SetPixel(i % 64, i / 64, color);
    };
    stripe(colors::kWhite);
    const Node node = Put(Sprite::Of(texture)).node().SetScale(3.3f);
    EXPECT_TRUE(Draw() == Bitmap({400, 300}, colors::kWhite));

    stripe(colors::kBlack);
    node.SetScale(0.17f);
    for (int x = 197; x < 203; ++x) EXPECT_THAT(Draw().At(x, 150), IsNear(191, 191, 191));
}

TEST_F(DrawingTest, BlendModesAndColourMask) {
    camera.clearColor = Color::Bytes(100, 100, 100);
    Material& material = Put(Block(Color::Bytes(200, 0, 100, 128))).OwnMaterial();
    EXPECT_THAT(Center(), IsNear(150, 50, 100));
    material.blend = Blend::Multiply;
    EXPECT_THAT(Center(), IsNear(89, 50, 70));
    material.blend = Blend::Additive;
    EXPECT_THAT(Center(), IsNear(200, 100, 150));
    material.colorMask.r = false;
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
    EXPECT_EQ(ChangedArea(Bitmap({400, 300}, colors::kBlack), Draw(), 1), (Rect{{102, 102}, {196, 96}}));
}

TEST_F(DrawingTest, ClipsAndMasksNestAndEnd) {
    Node::Create("Sketch").Add<Sketch>([](DrawList& list) {
        const auto fill = [&](Rect rect, Color color) { list.AddRect(Mat4{1}, rect, {}, color, {}); };
        const Rect all{{0, 0}, {400, 300}};
        list.PushMask([&] { fill({{10, 0}, {100, 300}}, colors::kWhite); });
        list.PushMask([&] { fill({{50, 0}, {100, 300}}, colors::kWhite); });
        list.PushClip(Mat4{1}, {{0, 20}, {400, 30}});
        fill(all, colors::kRed);
        list.PopClip();
        list.PopMask();
        fill({{0, 200}, {400, 10}}, colors::kGreen);
        list.PopMask();
    });
    const Bitmap black({400, 300}, colors::kBlack);
    EXPECT_EQ(ChangedArea(black, Draw(), 0), (Rect{{50, 20}, {60, 30}}));
    EXPECT_EQ(ChangedArea(black, Draw(), 1), (Rect{{10, 200}, {100, 10}}));
}

TEST_F(DrawingTest, TargetsFollowTheScreenReachAPostPassAndAreFreed) {
    static const Shader kJoin{.name = "join",
                              .properties = {ShaderProperty::Sampler("_Eye"), ShaderProperty::Float("_Blue").Global()},
                              .fragment = "vec4 Shade() { return vec4(Texel().g, texture(_Eye, vUv).r, _Blue, 1); }"};
    Put(Block(colors::kGreen));
    Put(Block(colors::kRed)).node().At(0, 0.5f).SetLayer(layers::kLeftEye);
    camera.cullingMask = MaskOf(layers::kDefault);
    Draw();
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
    EXPECT_EQ(Center(), kBlack);
    EXPECT_EQ(Graphics::resourceCount(), resources - 1) << "the green sprite has gone too";
}

TEST_F(DrawingTest, ConversionsAgreeWithWhatIsDrawn) {
    const Vec3 place{0.6f, -0.3f, 0};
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
        for (const float mirror : {-1.f, 1.f}) {
            body.node().SetScale(Vec3{mirror, 1, 1});
            EXPECT_THAT(Center(), IsNear(255, 0, 0));
        }
    }
    light.node().SetEuler({0, 60, 0});
    EXPECT_THAT(Center(), IsNear(153, 0, 0));

    auto& fog = light.node().Add<Fog>();
    fog.color = colors::kBlue;
    fog.end = 9;
    EXPECT_THAT(Center(), IsNear(76, 0, 128));
    sprite.At(0, 0, -2);
    EXPECT_EQ(Center(), kGreen);
}

TEST_F(DrawingTest, LinesHaveRoundBendsAndTrailsRunOut) {
    auto& line = Node::Create("Line").Add<LineRenderer>();
    line.points = {{-1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}};
    line.SetWidth(0.2f);
    EXPECT_EQ(DrawnArea(), (Rect{{90, 140}, {120, 120}}));
    EXPECT_EQ(Draw().At(205, 144), kWhite);
    EXPECT_EQ(Draw().At(209, 140), kBlack);
    line.node().DestroyNow();

    const Node comet = Node::Create("Comet").With<TrailRenderer>();
    for (int frame = 0; frame < 10; ++frame) {
        comet.At(0.1f * frame, 0);
        RunFrames(1);
    }
    EXPECT_EQ(Draw().At(250, 150), kWhite);
    RunSeconds(1);
    EXPECT_EQ(DrawnArea(), Rect{});
}

TEST_F(DrawingTest, ParticlesStartWhereTheirObjectIsPutStandStillInAPauseAndEnd) {
    const Node effect = Node::Create("Sparks");
    effect.Add<ParticleSystem>().destroyWhenDone = true;
    effect.At(1, 0);
    RunFrames(5);
    EXPECT_LT(glm::distance(DrawnArea().center(), Vec2{300, 150}), 15);
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);

    const Bitmap before = Draw();
    Time::scale = 0;
    RunFrames(90);
    EXPECT_TRUE(Draw() == before);
    Time::scale = 1;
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
        list.AddRect(Mat4{1}, {glyph.rect.min + 100.3f, glyph.rect.size}, glyph.uv, colors::kRed,
                     {glyph.texture.get()});
    });
    const Rect area = DrawnArea();
    EXPECT_EQ(area.min.y, 100);
    EXPECT_EQ(Draw().At(area.max().x - 4, 103), kRed);
    EXPECT_EQ(Draw().At(area.max().x - 4, area.max().y - 4), kBlack);
}

TEST_F(DrawingTest, PicturesAreDecodedOnlyWhenDrawnAndBadInputIsReported) {
    Bitmap original({2, 2}, colors::kRed);
    original.Set(1, 1, kBlue);
    int reads = 0;
    Put(Sprite::Of(std::make_shared<Texture>(original.size(), [&] {
        ++reads;
        return original;
    })));
    RunFrames(3);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(Center(), kBlue);
    EXPECT_EQ(Draw().At(200, 149), kRed);
    EXPECT_EQ(reads, 1);

    static const Shader kBroken{.name = "broken", .fragment = "vec4 Shade() { return nothing; }"};
    Put(Sprite::Of(std::make_shared<Texture>(Int2{9, 9}, [] { return Bitmap::Decode("no picture"); })));
    Put(Block(colors::kGreen)).material = Material::Create(kBroken);
    Draw();
    EXPECT_EQ(Center(), kBlue);
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("damaged"), testing::HasSubstr("broken")));
}

TEST_F(DrawingTest, PicturesDecodedAheadLookTheSameAndWaitUntilTheirRoomIsNeeded) {
    const auto original = std::make_shared<Bitmap>(Int2{2, 2}, colors::kRed.WithAlpha(0.5f));
    original->Set(1, 1, kBlue);
    const auto decode = [original] { return std::optional(*original); };
    const auto ahead = [&] {
        auto texture = std::make_shared<Texture>(original->size(), decode);
        texture->DecodeAhead();
        return Sprite::Of(texture);
    };
    SpriteRenderer& shown = Put(Sprite::Of(std::make_shared<Texture>(original->size(), decode)));
    const Bitmap onDemand = Draw();

    shown.sprite = ahead();
    EXPECT_GT(DecodeJob::waitingBytes(), 0u);
    EXPECT_TRUE(Draw() == onDemand);
    EXPECT_EQ(DecodeJob::waitingBytes(), 0u);

    // A picture that shows later finds its pixels ready.
    shown.sprite = ahead();
    shown.node().Hide();
    Draw();
    EXPECT_GT(DecodeJob::waitingBytes(), 0u);
    shown.node().Show();
    EXPECT_TRUE(Draw() == onDemand);
    EXPECT_EQ(DecodeJob::waitingBytes(), 0u);

    // Those that have waited longest beyond a drawing make room for later ones.
    constexpr Int2 kLarge{2048, 2048};
    constexpr size_t kLargeBytes = size_t{kLarge.x} * kLarge.y * sizeof(Pixel);
    const auto blank = [kLarge] { return std::optional(Bitmap(kLarge)); };
    std::vector<std::shared_ptr<Texture>> waiting;
    const auto waitAhead = [&] {
        waiting.push_back(std::make_shared<Texture>(kLarge, blank));
        waiting.back()->DecodeAhead();
    };
    for (int i = 0; i < 3; ++i) waitAhead();
    Draw();
    EXPECT_EQ(DecodeJob::waitingBytes(), 3 * kLargeBytes);
    waitAhead();
    EXPECT_EQ(DecodeJob::waitingBytes(), 3 * kLargeBytes);

    auto damaged = std::make_shared<Texture>(Int2{9, 9}, [] { return Bitmap::Decode("no picture"); });
    damaged->DecodeAhead();
    Put(Sprite::Of(damaged), -1);
    EXPECT_TRUE(Draw() == onDemand);
    EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("damaged")));
}

}  // namespace
}  // namespace orvanta
