// What the drawing leaves out or draws a cheaper way, because it cannot be seen, changes no pixel.

#include <glm/gtc/matrix_transform.hpp>

#include <random>

#include "engine/render/drawing_fixture.h"

namespace orvanta::drawing_test {
namespace {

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

/// Of a call of many small shapes, those wholly under an opaque card are left out and the rest stay one call, where
/// what is left of them under the card does not pay for the strips around it. Shapes that a shader moves sideways
/// count where it moves them.
TEST_F(DrawingTest, SmallShapesWhollyUnderACardAreLeftOutAndTheRestStayOneCall) {
    const auto card = Painted(
        {1024, 1024}, [](int x, int y) { return x >= 128 && x < 896 && y >= 128 && y < 896 ? 255 : 0; }, 5, 3);
    const auto bar = Block(Color{0.2f, 1, 0.5f, 0.5f}, {30, 200});
    static const Shader kSideways = Sideways("bars moved");
    Material moved(kSideways);
    moved.Set("_Shift", 20.f);
    struct Case {
        const Material* bars;
        int under;  // of the ten bars at 10 + 40 i, wholly under the card from 100 to 300
    };
    for (const Case& c : {Case{nullptr, 4}, Case{&moved, 5}}) {
        SCOPED_TRACE(c.bars ? "moved by 20 pixels" : "in place");
        const Material* material = nullptr;
        auto& sketch = Node::Create("Sketch").Add<Sketch>([&](DrawList& list) {
            for (int i = 0; i < 10; ++i)
                list.AddSprite(Mat4{1}, {{10.f + 40 * i, 50}, {30, 200}}, *bar, colors::kWhite, c.bars);
            const Rect uv{Vec2(400.f / 1024), Vec2(300.f / 1024)};
            list.AddRect(Mat4{1}, {{100, 40}, {200, 220}}, uv, colors::kWhite, {card.get(), material});
        });
        const Bitmap hidden = Draw();
        EXPECT_EQ(Graphics::statistics().drawCalls, 2);
        EXPECT_EQ(Graphics::statistics().triangles, 2 * (10 - c.under) + 2);
        material = &LikeDefault();
        EXPECT_TRUE(Draw() == hidden);
        EXPECT_EQ(Graphics::statistics().triangles, 2 * 10 + 2);
        sketch.node().DestroyNow();
    }
}

/// A large quad whose texels are all clear, also as far as filtering reaches beyond them, changes nothing blended over
/// the target, and is left out: as the middle of a sliced frame, here shown at a quarter of its size or less, where
/// it is read from its smaller copies.
TEST_F(DrawingTest, AQuadOfClearTexelsIsLeftOutWithoutChangingAPixel) {
    Put(Sprite::Of(Noise({400, 300}, 6)));
    static const Shader kUnknown = [] {
        Shader unknown = Shader::Default();
        unknown.name = "default, clear texels unknown";
        unknown.clearWhereTextureIs = false;
        return unknown;
    }();
    struct Case {
        int margin;  // of clear texels around the middle slice, from 128 to 896
        int triangles;
    };
    // Kept, the middle is drawn through the strips around the picture's clear middle.
    for (const Case c : {Case{16, 2 + 16}, Case{4, 2 + 16 + 4 * 2}}) {
        SCOPED_TRACE(fmt::format("{} texels clear around the middle", c.margin));
        const int from = 128 - c.margin, to = 896 + c.margin;
        const auto ring =
            Painted({1024, 1024}, [&](int x, int y) { return x >= from && x < to && y >= from && y < to ? 0 : 200; });
        // Its borders 40 pixels wide, its middle 300 by 210 pixels.
        auto frame = std::make_shared<Sprite>(*Sprite::Of(ring, {0.5f, 0.5f}, 320));
        frame->border = Vec4{128};
        auto& renderer = Put(frame, 1);
        renderer.drawMode = SpriteDrawMode::Sliced;
        renderer.size = {3.8f, 2.9f};
        const Bitmap drawn = Draw();
        EXPECT_EQ(Graphics::statistics().triangles, c.triangles);
        renderer.material = std::make_shared<Material>(kUnknown);
        EXPECT_TRUE(Draw() == drawn);
        EXPECT_EQ(Graphics::statistics().triangles, 2 + 18);
        renderer.node().DestroyNow();
    }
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

/// A picture whose texels are nowhere drawn smaller than pixels reads no smaller copies, and looks the same as one that
/// has none; turned or shown smaller, it reads them.
TEST_F(DrawingTest, APictureNoSmallerThanItsTexelsIsReadWithoutItsSmallerCopies) {
    const auto texture = Noise({256, 192}, 7), twin = Noise({256, 192}, 7);
    texture->WantMipmaps();
    const struct {
        const char* what;
        Rect rect;
        float turn;
        bool magnified;
    } cases[] = {{"at twice its size", {{-60, -40}, {512, 384}}, 0, true},
                 {"at its size", {{40, 30}, {256, 192}}, 0, true},
                 {"a quarter turned", {{40, 30}, {256, 192}}, 90, true},
                 {"smaller", {{40, 30}, {230, 172}}, 0, false},
                 {"turned a little", {{40, 30}, {256, 192}}, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Bitmap> drawn;
        bool magnified = false;
        for (const Texture* picture : {texture.get(), twin.get()}) {
            auto& sketch = Node::Create("Sketch").Add<Sketch>([&](DrawList& list) {
                const Mat4 turn =
                    glm::rotate(glm::translate(Mat4{1}, Vec3{200, 150, 0}), glm::radians(c.turn), Vec3{0, 0, 1}) *
                    glm::translate(Mat4{1}, Vec3{-200, -150, 0});
                list.AddRect(turn, c.rect, DrawList::WholeTexture(), colors::kWhite, {picture, nullptr});
                if (picture == texture.get()) magnified = list.batches().back().state.magnified;
            });
            drawn.push_back(Draw());
            sketch.node().DestroyNow();
        }
        EXPECT_TRUE(texture->hasMipmaps());
        EXPECT_EQ(magnified, c.magnified);
        EXPECT_TRUE(!c.magnified || drawn[0] == drawn[1]);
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

}  // namespace
}  // namespace orvanta::drawing_test
