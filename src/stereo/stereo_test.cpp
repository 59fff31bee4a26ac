#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stereo/bands.h"
#include "stereo/shaders.h"
#include "stereo/stereo_2d_controller.h"
#include "stereo/stereo_3d.h"
#include "stereo/stereo_color.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"
#include "tests/support/picture.h"
#include "tests/support/world_test.h"

namespace orvanta {
namespace {

using Rig = SteroController;
using Proto = SteroProtoType;
using namespace stereo_type;

float Channel(Color color, int index) { return ToVec4(color)[index]; }

/// The sum of one channel's changes.
double Change(const Bitmap& before, const Bitmap& after, int channel) {
    double sum = 0;
    for (size_t i = 0; i < before.pixels().size(); ++i)
        sum += std::abs(before.pixels()[i].channel(channel) - after.pixels()[i].channel(channel));
    return sum;
}

class Stereo : public WorldTest {
protected:
    void Open(Int2 size) {
        World::Clear();
        picture::Open(size.x, size.y);
        Node::Create("root").Child("Zero", Rig::Build);
        Rig::_instance->Load();
        world = Node::Create("game");
        canvas = world.Child("Canvas");
        Rig::GameCanvas = AddCanvas(canvas).UseConstantPixels();
    }

    /// With the 3D pair, for eyes 60 mm apart at 400 mm from the screen.
    void OpenIn3D(Int2 size) {
        Open(size);
        Rig::gameType = game_type::k3D;
        Apply(kOnBlack);
        Rig::SetPupillary(60);
        Rig::SetViewZ(400);
    }

    static void Apply(int type, int model = 0) {
        Rig::steroType = type;
        Rig::modelType = model;
        Rig::ApplyChange();
    }

    static Bitmap Shot() {
        RunFrames(2);
        return picture::Draw();
    }

    /// A shape 40 pixels across in the middle of the screen.
    Stero2D& Add(Proto kind, Color color = colors::kWhite) {
        if (kind == Proto::SpriteRenderer) {
            const Node node = world.Child("sprite").SetScale(400.f / Screen::height);
            AddSprite(node, picture::Block(color));
            return node.Add<Stero2D>();
        }
        const Node node = canvas.Child("graphic").Size(40, 40);
        if (kind == Proto::Image) node.Add<Image>(picture::Block(color));
        if (kind == Proto::RawImage) node.Add<RawImage>().texture = picture::Block(color)->texture;
        if (kind == Proto::Text) node.Add<Text>("■", 40, color);
        return node.Add<SteroUI>();
    }

    /// The object shows to one eye, in proportion to that eye's opacity, and leaves the other eye's channels alone.
    static void ExpectSeenByOneEye(Stero2D& object, SteroSide side) {
        const bool left = side == SteroSide::Left;
        const Color own = left ? SteroColor::ColorLeft : SteroColor::ColorRight;
        object.steroSide = side;
        object.node().Hide();
        const Bitmap without = Shot();
        object.node().Show();
        const Bitmap full = Shot();
        (left ? SteroColor::ColorLeft : SteroColor::ColorRight).a = 0.5f;
        const Bitmap half = Shot();
        SteroColor::ChangeAlpha();

        for (int channel = 0; channel < 3; ++channel) {
            const double change = Change(without, full, channel);
            if (Channel(own, channel) == 0) {
                EXPECT_EQ(change, 0) << "channel " << channel;
                continue;
            }
            EXPECT_GT(change, 40 * 40 * 45) << "channel " << channel;
            EXPECT_NEAR(Change(without, half, channel) / change, 0.5, 0.02);
        }
    }

    Node world, canvas;
};

constexpr Proto kKinds[] = {Proto::SpriteRenderer, Proto::Image, Proto::RawImage, Proto::Text};

TEST_F(Stereo, AnObjectForOneEyeChangesThatEyesChannelsAlone) {
    Open({96, 64});
    for (Proto kind : kKinds)
        for (Color color : {colors::kRed, colors::kGreen, colors::kBlue}) {
            Stero2D& object = Add(kind, color);
            for (int type : {kOnBlack, kOnGround, kRandomDots})
                for (int model = 0; model < 4; ++model) {
                    SCOPED_TRACE(fmt::format("kind {} type {} model {}", static_cast<int>(kind), type, model));
                    Apply(type, model);
                    ExpectSeenByOneEye(object, SteroSide::Left);
                    ExpectSeenByOneEye(object, SteroSide::Right);
                }
            object.node().DestroyNow();
        }
}

TEST_F(Stereo, TheCopiesLieTwiceTheOffsetApart) {
    for (Int2 size : {Int2{1920, 1080}, Int2{2048, 1536}}) {
        Open(size);
        Apply(kOnBlack);
        const Bitmap empty = Shot();
        for (Proto kind : {Proto::SpriteRenderer, Proto::Image, Proto::Text}) {
            Stero2D& object = Add(kind);
            for (float offset : {0.5f, 1.f, -6.f, 20.f}) {
                object.offset = offset;
                const Bitmap shot = Shot();
                const Rect left = picture::ChangedArea(empty, shot, 0), right = picture::ChangedArea(empty, shot, 1);
                EXPECT_EQ(right.min.x - left.min.x, 2 * offset);
                EXPECT_EQ(right.size, left.size);
            }
            object.node().DestroyNow();
        }
    }
}

TEST_F(Stereo, NearerLayersCoverFartherOnesWhateverTheirKindAndOrder) {
    Open({96, 64});
    Apply(kOnBlack);
    std::vector<Stero2D*> objects;
    for (int i = 0; i < 4; ++i)
        objects.push_back(&Add(kKinds[i % 2], Color::Bytes(250 - 50 * i, 250 - 50 * i, 250 - 50 * i)));
    objects[0]->steroLayer = SteroLayer::Near;
    objects[2]->steroLayer = SteroLayer::Far;
    objects[3]->steroObjectType = SteroObjectType::Background;

    for (int i = 0; i < 4; ++i) {
        const Pixel middle = Shot().At(48, 32);
        EXPECT_NEAR(middle.r, 250 - 50 * i, 1);
        EXPECT_NEAR(middle.g, 250 - 50 * i, 1);
        objects[i]->node().Hide();
    }
}

TEST_F(Stereo, CopiesFollowColourOnRequestAndPlainObjectsKeepTheirs) {
    Open({96, 64});
    Apply(kOnGround);
    canvas.Child("plain").SetLayer(layers::kCanvas2d).At(40, 0).Size(10, 10).Add<Image>().color =
        Color::Bytes(10, 200, 90);
    Stero2D& object = Add(Proto::Image);
    const Bitmap before = Shot();
    EXPECT_EQ(before.At(88, 32), (Pixel{10, 200, 90}));
    EXPECT_EQ(before.At(2, 2), (Pixel{255, 0, 255}));

    object.node().Get<Image>().color = colors::kBlack;
    EXPECT_EQ(Shot(), before);
    object.UpdateOriginColor();
    EXPECT_EQ(Shot().At(48, 32), picture::kBlack);
}

/// While the underlay is empty the join leaves reading it out, which must leave every pixel as the full join makes it.
TEST_F(Stereo, AJoinOnAnEmptyUnderlayIsTheFullJoin) {
    Open({96, 64});
    Stero2D& object = Add(Proto::Image, Color::Bytes(200, 120, 60));
    object.offset = 3;
    for (int model = 0; model < 4; ++model) {
        SCOPED_TRACE(fmt::format("model {}", model));
        Apply(kOnGround, model);
        EyeJoin& join = *World::Find<EyeJoin>();
        const auto spared = join.onPlainGround;
        ASSERT_TRUE(spared);
        const Bitmap shot = Shot();
        join.onPlainGround = nullptr;
        EXPECT_EQ(Shot(), shot);
        join.onPlainGround = spared;
    }

    // Something on the underlay is read again at once.
    object.node().Hide();
    EXPECT_EQ(Shot().At(48, 32), (Pixel{255, 255, 0}));
    Add(Proto::SpriteRenderer, colors::kBlack).steroObjectType = SteroObjectType::UnderLay;
    Apply(kOnGround, 3);
    EXPECT_EQ(Shot().At(48, 32), picture::kBlack);
}

/// The largest difference of two pictures in the channels of a colour.
int Farthest(const Bitmap& a, const Bitmap& b, Color channels) {
    int farthest = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i)
        for (int channel = 0; channel < 3; ++channel)
            if (Channel(channels, channel) > 0)
                farthest =
                    std::max(farthest, std::abs(a.pixels()[i].channel(channel) - b.pixels()[i].channel(channel)));
    return farthest;
}

class TwoWays : public Stereo {
protected:
    ~TwoWays() override { Stero2DController::drawsOnScreen = true; }

    /// The frame drawn straight onto the screen, and then joined from the eye pictures.
    std::pair<Bitmap, Bitmap> BothWays() {
        Stero2DController::drawsOnScreen = true;
        const Bitmap onScreen = Shot();
        wentOnScreen = Stero2DController::onScreen();
        Stero2DController::drawsOnScreen = false;
        const Bitmap joined = Shot();
        EXPECT_FALSE(Stero2DController::onScreen());
        Stero2DController::drawsOnScreen = true;
        return {onScreen, joined};
    }

    /// Of every kind, for one eye or both, apart and overlapping, opaque and not, over a backdrop and beside an object
    /// that keeps its own colours.
    Node AddScene() {
        // High contrast from texel to texel, so that every level of rounding meets light and dark beneath it.
        auto texture = std::make_shared<Texture>(64, 64, colors::kBlack);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                texture->SetPixel(x, y,
                                  (x + y) % 2 ? Color::Bytes(255 - x, 250 - y, 255 - x * y % 40)
                                              : Color::Bytes(x * 3, y, (x * 7 + y * 5) % 50));
        const Node back = world.Child("backdrop").SetScale(1600.f / Screen::height);
        AddSprite(back, Sprite::Of(texture));
        back.Add<Stero2D>().steroObjectType = SteroObjectType::Background;
        const struct {
            Proto kind;
            Color color;
            Vec2 at;
            SteroSide side;
            float offset;
        } objects[] = {{Proto::SpriteRenderer, Color::Bytes(250, 200, 30), {-60, 20}, SteroSide::Both, 0},
                       {Proto::Image, Color::Bytes(30, 220, 120, 160), {-45, 10}, SteroSide::Both, 0},
                       {Proto::RawImage, Color::Bytes(200, 60, 220), {-20, -10}, SteroSide::Left, 0},
                       {Proto::Image, Color::Bytes(240, 240, 240, 200), {-10, 0}, SteroSide::Right, 0},
                       {Proto::Text, Color::Bytes(20, 20, 20), {20, 10}, SteroSide::Both, 2.5f},
                       {Proto::Image, Color::Bytes(180, 90, 40, 220), {30, 15}, SteroSide::Both, -3}};
        for (const auto& object : objects) {
            Stero2D& stereo = Add(object.kind, object.color);
            stereo.steroSide = object.side;
            stereo.offset = object.offset;
            if (object.kind == Proto::SpriteRenderer)
                stereo.node().At(object.at / (Screen::height / 10.f));
            else
                stereo.node().At(object.at);
        }
        canvas.Child("plain").SetLayer(layers::kCanvas2d).At(60, -20).Size(20, 20).Add<Image>().color =
            Color::Bytes(10, 200, 90);
        return back;
    }

    /// Whether the frame went straight onto the screen, and each eye's channels as the join gives them, to a level.
    void ExpectEyesAsJoined(bool onScreenToo) {
        const auto [onScreen, joined] = BothWays();
        EXPECT_EQ(wentOnScreen, onScreenToo);
        EXPECT_LE(Farthest(onScreen, joined, SteroColor::ColorLeft), 1);
        EXPECT_LE(Farthest(onScreen, joined, SteroColor::ColorRight), 1);
    }

    /// An image of light and dark texels in every channel, of the size given.
    Stero2D& AddPatterned(Vec2 size) {
        auto texture = std::make_shared<Texture>(50, 40, colors::kBlack);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x)
                texture->SetPixel(x, y, Color::Bytes(x * 41 % 256, y * 67 % 256, (x + y) * 5 % 256));
        Stero2D& stereo = Add(Proto::Image);
        stereo.node().Size(size.x, size.y).Get<Image>().sprite = Sprite::Of(texture);
        return stereo;
    }

    bool wentOnScreen = false;
};

/// Each eye sees the same, to a level, whichever way the frame is drawn: for each stereo type, over a textured backdrop
/// and on the bare ground, for each glasses model and with gains. Gains other than 1 take a frame on black through the
/// eye pictures, for only the join rounds them as before.
TEST_F(TwoWays, EachEyeSeesTheSameOnTheScreenAsFromTheEyePictures) {
    Open({160, 96});
    const Node backdrop = AddScene();
    const Vec4 gains[] = {Vec4{1}, Vec4{0.8f, 0.55f, 0.9f, 1}, Vec4{0.3f, 0.17f, 0.41f, 1}};
    for (int type : {kOnBlack, kOnGround, kRandomDots})
        for (bool underlay : {false, true})
            for (bool withBackdrop : {true, false})
                for (int model = 0; model < 4; ++model)
                    for (const Vec4& gain : gains) {
                        if (underlay && type != kOnGround) continue;
                        SCOPED_TRACE(fmt::format("type {} underlay {} backdrop {} model {} gains {}", type, underlay,
                                                 withBackdrop, model, gain.g));
                        Node under;
                        if (underlay) {
                            under = world.Child("under").SetScale(300.f / Screen::height);
                            AddSprite(under, picture::Block(Color::Bytes(40, 160, 90, 200)));
                            under.Add<Stero2D>().steroObjectType = SteroObjectType::UnderLay;
                        }
                        backdrop.SetActive(withBackdrop);
                        Apply(type, model);
                        Rig::MatCameraBlend01->Set("_GammarRGB", gain);
                        ExpectEyesAsJoined(gain == Vec4{1} || type == kOnGround);
                        if (under) under.DestroyNow();
                    }
    Rig::MatCameraBlend01->Set("_GammarRGB", Vec4{1});
}

/// The eyes' copies of an opaque backdrop that they draw apart, as in fusion, are drawn in one call, which reads the
/// picture at each copy's place, and each eye sees the same as from its own picture, also through copies above.
TEST_F(TwoWays, AnOpaqueBackdropThatTheEyesDrawApartIsOneCall) {
    Open({160, 96});
    // Wide enough to fill the screen however it is moved, in a pattern that no shift leaves as it was, at texels
    // larger than pixels, so that they are filtered.
    auto texture = std::make_shared<Texture>(100, 100, colors::kBlack);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) texture->SetPixel(x, y, Color::Bytes(x * 37 % 256, y * 53 % 256, (x * y) % 256));
    const Node backdrop = world.Child("backdrop").SetScale(2000.f / Screen::height);
    AddSprite(backdrop, Sprite::Of(texture));
    Stero2D& stereo = backdrop.Add<Stero2D>();
    // Opaque copies above it, of one eye and of both apart.
    Stero2D& one = Add(Proto::Image, Color::Bytes(200, 60, 220));
    one.steroSide = SteroSide::Left;
    one.node().At({-30, 10});
    Stero2D& apart = Add(Proto::SpriteRenderer, Color::Bytes(250, 200, 30));
    apart.offset = -3;
    apart.node().At(Vec2{30, -10} / (Screen::height / 10.f));
    const Vec4 gains[] = {Vec4{1}, Vec4{0.8f, 0.55f, 0.9f, 1}};
    for (int type : {kOnBlack, kOnGround, kRandomDots})
        for (float offset : {3.f, 2.5f, -4.f})
            for (int model = 0; model < 4; ++model)
                for (const Vec4& gain : gains) {
                    SCOPED_TRACE(fmt::format("type {} offset {} model {} gains {}", type, offset, model, gain.g));
                    // On a ground no backdrop is drawn, but an object over the whole screen is.
                    stereo.steroObjectType = type == kOnGround ? SteroObjectType::Normal : SteroObjectType::Background;
                    Apply(type, model);
                    Rig::MatCameraBlend01->Set("_GammarRGB", gain);
                    stereo.offset = 0;
                    Shot();
                    const int alike = Graphics::statistics().drawCalls;
                    stereo.offset = offset;
                    ExpectEyesAsJoined(gain == Vec4{1} || type == kOnGround);
                    Shot();
                    EXPECT_EQ(Graphics::statistics().drawCalls, alike);
                }
    Rig::MatCameraBlend01->Set("_GammarRGB", Vec4{1});
}

/// So are the opaque copies of a picture that fills what a frame above lets show of it, as random dots in a window are.
TEST_F(TwoWays, OpaqueCopiesThatFillWhatShowsOfThemAreOneCall) {
    Open({160, 96});
    Stero2D& stereo = AddPatterned({120, 70});
    // A frame over the whole screen, clear in the middle.
    auto frame = std::make_shared<Texture>(256, 256, Color::Bytes(200, 120, 40));
    for (int y = 80; y < 176; ++y)
        for (int x = 80; x < 176; ++x) frame->SetPixel(x, y, colors::kClear);
    canvas.Child("frame").SetLayer(layers::kCanvas2d).Size(160, 96).Add<Image>(Sprite::Of(frame));
    for (int type : {kOnBlack, kOnGround, kRandomDots})
        for (int model = 0; model < 4; ++model) {
            SCOPED_TRACE(fmt::format("type {} model {}", type, model));
            Apply(type, model);
            stereo.offset = 0;
            Shot();
            const int alike = Graphics::statistics().drawCalls;
            stereo.offset = -6;
            ExpectEyesAsJoined(true);
            Shot();
            EXPECT_EQ(Graphics::statistics().drawCalls, alike);
        }
}

/// Copies as large as the screen, which the eyes' shifts move off it at opposite sides: one call draws both where both
/// lie, and each copy alone draws the strip at the side that only it reaches. So with an opaque picture over the
/// middle, around which each eye's copy is cut where that eye sees the picture.
TEST_F(TwoWays, ScreenSizedCopiesMovedApartAreOneCallWhereBothLie) {
    Open({640, 384});
    Stero2D& backdrop = AddPatterned({640, 384});
    Stero2D& middle = AddPatterned({300, 200});
    for (int type : {kOnBlack, kOnGround, kRandomDots})
        for (float offset : {-6.f, 2.5f})
            for (bool withMiddle : {false, true}) {
                SCOPED_TRACE(fmt::format("type {} offset {} middle {}", type, offset, withMiddle));
                Apply(type);
                backdrop.offset = middle.offset = offset;
                middle.node().SetActive(withMiddle);
                ExpectEyesAsJoined(true);
                Shot();
                // Above and below the middle a pair and two strips, beside it too little for a pair, and the
                // middle's. Random dots hide nothing beneath them, so there the backdrop is not cut.
                const int cut = type == kRandomDots ? 3 : 2 * 3 + 2 * 2;
                EXPECT_EQ(Graphics::statistics().drawCalls, withMiddle ? cut + 3 : 1 + 2);
            }
}

/// Under a dialog on the screen's own canvas, the pair of copies is still one call, drawn around the dialog.
TEST_F(TwoWays, AnOpaquePairUnderADialogIsOneCallAroundIt) {
    Open({640, 384});
    Stero2D& stereo = AddPatterned({720, 440});
    const Node screen = Node::Create("screen");
    AddCanvas(screen);
    screen.Child("dialog").Size(900, 560).Add<Image>().color = Color::Bytes(240, 230, 200);
    Apply(kOnBlack);
    stereo.offset = -6;
    ExpectEyesAsJoined(true);
    Shot();
    // The pair through the four strips around the dialog, and the dialog.
    EXPECT_EQ(Graphics::statistics().drawCalls, 4 + 1);
}

/// A 3D pair joins the brightness of each eye's picture, which no mask can do: it is always joined as before.
TEST_F(TwoWays, A3DPairIsJoinedFromTheEyePictures) {
    OpenIn3D({160, 96});
    AddSprite(world.Child("object").SetScale(3), picture::Block(colors::kWhite)).node().Add<Stero3D>().mm = 300;
    const auto [onScreen, joined] = BothWays();
    EXPECT_FALSE(wentOnScreen);
    EXPECT_EQ(onScreen, joined);
}

/// Where the eye pictures are needed, or the colours are not pure channels, the frame is joined from the eye
/// pictures, and the next frame that can goes onto the screen again.
TEST_F(TwoWays, AFrameThatNeedsTheEyePicturesIsJoinedFromThem) {
    Open({160, 96});
    AddScene();
    Apply(kOnBlack);
    Camera& reader = world.Child("reader").Add<Camera>();
    reader.cullingMask = 0;
    reader.clears = false;
    const auto readsLeft = Material::Create(shaders::kJoinOnBlack);
    readsLeft->SetTexture("_TexLeft", Rig::rtLeft);
    Rig::_instance->camera2D.Get<Camera>().postPass = Material::Create();

    const struct {
        const char* what;
        std::function<void()> make, undo;
    } cases[] = {
        {"a post pass of the eye camera", [] {}, [] { Rig::_instance->camera2D.Get<Camera>().postPass = nullptr; }},
        {"a post pass that reads an eye picture", [&] { reader.postPass = readsLeft; },
         [&] { reader.postPass = nullptr; }},
        {"a colour that is not a pure channel", [] { SteroColor::ColorLeft = Rig::colorCamera[0]; },
         [] { Apply(kOnBlack); }},
        {"a glasses model of a deployment", [] { Rig::modelType = 4; }, [] { Rig::modelType = 0; }},
        {"a random-dot body",
         [&] {
             Rig::SetPupillary(60);
             Apply(kRandomDots);
             world.Child("body").Add<Stero3D>();
         },
         [&] { world.Find("body").DestroyNow(), Apply(kOnBlack); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.make();
        const auto [onScreen, joined] = BothWays();
        EXPECT_FALSE(wentOnScreen);
        EXPECT_EQ(onScreen, joined);
        each.undo();
        BothWays();
        EXPECT_TRUE(wentOnScreen);
    }
}

/// The mean of a measure over the pixels that `where` picks.
double Mean(Int2 size, const auto& where, const auto& measure) {
    double sum = 0, count = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (where(x, y)) sum += measure(x, y), ++count;
    return sum / count;
}

TEST_F(Stereo, ARandomDotFigureShowsOnlyToBothEyesTogether) {
    const Int2 size{640, 640};
    constexpr float kRadius = 250, kFigure = -9.5f, kGround = -6;
    Open(size);
    Apply(kRandomDots);
    Stero2D& ground = Add(Proto::Image);
    ground.node().Size(800, 800);
    ground.offset = kGround;

    const auto disc = std::make_shared<Texture>(512, 512);
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            if (std::hypot(x - 255.5f, y - 255.5f) < kRadius) disc->SetPixel(x, y, colors::kRed);
    Stero2D& figure = Add(Proto::RawImage);
    figure.node().Size(512, 512).Get<RawImage>().texture = disc;
    figure.offset = kFigure;
    const Bitmap shot = Shot();

    for (int eye = 0; eye < 2; ++eye) {
        const auto fromRim = [&](int x, int y) {
            return std::hypot(x - 320 + (eye ? -kFigure : kFigure), y - 320) - kRadius;
        };
        const auto inside = [&](int x, int y) { return fromRim(x, y) < -10; };
        const auto outside = [&](int x, int y) { return fromRim(x, y) > 30 && x > 20 && x < 620; };
        const auto rim = [&](int x, int y) { return std::abs(fromRim(x, y)) < 1.5f; };
        const auto lit = [&](int x, int y) { return shot.At(x, y).channel(eye) > 127; };
        const auto edgeAcross = [&](int x, int y) { return lit(x, y) != lit(x + 1, y); };
        const auto edgeUp = [&](int x, int y) { return lit(x, y) != lit(x, y + 1); };
        const auto evenEdge = [&](int x, int y) { return x % 2 == 0 && edgeAcross(x, y); };
        for (const auto& statistic : std::vector<std::function<bool(int, int)>>{lit, edgeAcross, edgeUp, evenEdge}) {
            EXPECT_NEAR(Mean(size, inside, statistic), Mean(size, outside, statistic), 0.01);
            EXPECT_NEAR(Mean(size, rim, statistic), Mean(size, outside, statistic), 0.03);
        }
        if (eye != 0) continue;
        const auto agreeAt = [&](float offset) {
            return [&shot, offset](int x, int y) { return shot.At(x, y).r == shot.At(x + int(2 * offset), y).g; };
        };
        EXPECT_GT(Mean(size, inside, agreeAt(kFigure)), 0.99);
        EXPECT_GT(Mean(size, outside, agreeAt(kGround)), 0.99);
        EXPECT_LT(Mean(size, inside, agreeAt(kGround)), 0.55);
    }
}

TEST_F(Stereo, GratingsHaveTheirBarWidthAndChangeEveryFifteenSeconds) {
    Open({320, 180});
    for (auto [width, expected] : {std::pair{7.f, 7}, {30.f, 30}, {0.f, 1}}) {
        Rig::bandWidth = width;
        Apply(kPlain);
        Apply(kOverBands);
        RunSeconds(31);
        ASSERT_EQ(World::Find<SteroUnderlayBG>()->mat_index, static_cast<int>(BandPattern::ColBand));
        const Bitmap shot = Shot();
        std::vector<int> edges;
        for (int x = 1; x < 320; ++x)
            if (shot.At(x, 90) != shot.At(x - 1, 90)) edges.push_back(x);
        ASSERT_GT(edges.size(), 8u);
        for (size_t i = 1; i < edges.size(); ++i) ASSERT_EQ(edges[i] - edges[i - 1], expected);
    }
}

TEST_F(Stereo, EveryBandPatternMovesInEveryUse) {
    Open({96, 64});
    Apply(kPlain);
    Rig::bandWidth = 6;
    auto& image = canvas.Child("bands").Stretch().Add<Image>();
    for (BandUse use : {BandUse::Underlay, BandUse::PostEffect, BandUse::Overlay})
        for (const auto& material : MakeBandMaterials(use)) {
            PrepareBandMaterial(*material);
            Rig::CurrentCamera->postPass = use == BandUse::PostEffect ? material : nullptr;
            image.material = material;
            image.SetEnabled(use != BandUse::PostEffect);
            const Bitmap first = Shot();
            int changes = 0;
            for (int i = 0; i < 2; ++i) RunSeconds(0.5f), changes += Shot() != first;
            EXPECT_GT(changes, 0);
        }
}

TEST_F(Stereo, AGaborPatchHasItsWavelengthAngleAndContrastInLinearLight) {
    constexpr int kSize = 256;
    constexpr float kLambda = 0.125f, kSigma = 0.3f, kAngle = 30;
    Open({kSize, kSize});
    Apply(kPlain);
    const auto material = canvas.Child("patch").Stretch().Add<Image>().material = Rig::GetMaterial("Gabor")->Clone();
    const auto light = [](int value) { return std::pow((value / 255.0 + 0.055) / 1.055, 2.4); };

    for (float contrast : {0.8f, 0.05f, 0.005f}) {
        material->Set("_Lambda", kLambda).Set("_Sigma", kSigma).Set("_Angle", kAngle).Set("_E", contrast);
        const Bitmap shot = Shot();
        // The least-squares contrast of a patch with the given stripes.
        const auto fit = [&](float lambda, float angle) {
            const auto at = [](int x, int y) { return (Vec2{x, y} + 0.5f) / float{kSize} - 0.5f; };
            const auto where = [&](int x, int y) { return glm::length(at(x, y)) < 0.4f; };
            const auto model = [&](int x, int y) {
                const Vec2 p = at(x, y);
                return std::exp(-glm::dot(p, p) / (2 * kSigma * kSigma)) *
                       std::cos(2 * kPi * glm::dot(p, Heading(angle)) / lambda);
            };
            const double ground = light(RoundToInt(shaders::kGaborGround.g * 255));
            const auto match = [&](int x, int y) { return (light(shot.At(x, y).g) / ground - 1) * model(x, y); };
            return Mean(shot.size(), where, match) /
                   Mean(shot.size(), where, [&](int x, int y) { return model(x, y) * model(x, y); });
        };
        EXPECT_NEAR(fit(kLambda, kAngle) / contrast, 1, 0.05);
        EXPECT_LT(std::abs(fit(kLambda * 1.3f, kAngle)) / contrast, 0.2);
        EXPECT_LT(std::abs(fit(kLambda, kAngle + 20)) / contrast, 0.2);
    }
}

TEST_F(Stereo, A3DObjectNearerThanTheViewingDistanceIsCrossed) {
    OpenIn3D({640, 360});
    const Bitmap empty = Shot();
    const Node node = world.Child("object").SetScale(3);
    AddSprite(node, picture::Block(colors::kWhite));
    auto& object = node.Add<Stero3D>();

    for (auto [mm, sign] : {std::pair{300.f, 1.f}, {500.f, -1.f}}) {
        object.mm = mm;
        const Bitmap shot = Shot();
        const float apart = picture::ChangedArea(empty, shot, 0).min.x - picture::ChangedArea(empty, shot, 1).min.x;
        EXPECT_GT(apart * sign, 10);
        EXPECT_NEAR(apart, object.OffsetPix(), 1.5);
    }
}

}  // namespace
}  // namespace orvanta
