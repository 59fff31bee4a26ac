#include "engine/physics/collider_2d.h"
#include "engine/ui/world_text.h"
#include "fish_game.h"
#include "games/kit/frame_button.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::leaping_fish {
namespace {

// Back to front. The buckets stand on the deck behind the side of the boat, and a fish that drops into one passes
// behind its rim.
constexpr int kDroppingOrder = 1, kBucketOrder = 2, kBoatOrder = 3, kCountOrder = 4, kSplashOrder = 5,
              kPointerOrder = 10, kCanvasOrder = 20;
/// The boat floats at the far edge of the sea, in the middle; it takes fish let go above its lower edge.
constexpr Vec2 kBoatAt{0, 1.45f};
constexpr float kBoatLowerEdge = 0.85f, kBoatHalfLength = 3.1f;
constexpr float kBucketX[] = {-2.1f, 0, 2.1f}, kBucketY = 2.15f;
/// Where the picture of a caught fish starts, above its bucket.
constexpr Vec3 kDropFrom{0, 1.3f, 0};
constexpr float kFishRadius = 0.72f;
constexpr const char* kFishPictures[] = {"fish_blue", "fish_tropical", "fish_puffer"};

Template Splash() {
    return {"Splash", [](Node splash) {
                AddSprite(splash, "splash", kSplashOrder);
                splash.Add<ShuiHua>();
            }};
}

Template Fish(const char* picture, Template splash) {
    return {"Fish", [picture, splash](Node fish) {
                auto& renderer = AddSprite(fish, picture, YuTarget::kFlyingOrder);
                AddCircleCollider(fish, kFishRadius);
                auto& animator = fish.Add<Animator>();
                // The wriggle of a fish held out of the water: its body sways and its tail beats.
                animator.State("Idle");
                animator.State("ZhengZha")
                    .Curve(Animated::Angle, {{0, -14}, {0.12f, 14}, {0.24f, -14}})
                    .Curve(Animated::ScaleY, {{0, 1}, {0.06f, 0.9f}, {0.12f, 1}, {0.18f, 0.9f}, {0.24f, 1}})
                    .Loop();
                animator.SetEnabled(false);
                auto& target = fish.Add<YuTarget>();
                target.spriteRenderer = renderer;
                target.m_animPlayer = animator;
                target.shuihuaTem = splash;
            }};
}

void Boat(Node root, LevelManager& game) {
    const Node boat = root.Child("Boat").At(kBoatAt);
    AddSprite(boat, "boat", kBoatOrder);
    game.chuanHeight = root.Child("ChuanHeight").At(0, kBoatLowerEdge);
    game.chuanLeft = root.Child("ChuanLeft").At(-kBoatHalfLength, kBoatLowerEdge);
    game.chuanRight = root.Child("ChuanRight").At(kBoatHalfLength, kBoatLowerEdge);
    for (const float x : kBucketX) {
        const Node bucket = root.Child("Bucket").At(x, kBucketY);
        AddSprite(bucket, "emoji/bucket", kBucketOrder);
        auto& tong = bucket.Add<ShuiTong>();
        tong.target = bucket.Child("Fish").At(kDropFrom.x, kDropFrom.y).SetScale(0.7f);
        tong.sp = AddSprite(tong.target, kFishPictures[0], kDroppingOrder);
        tong.target.Hide();
        game.shuitongs.push_back(tong);
    }
}

void Bar(Node canvas, LevelManager& game) {
    const Node info = kit::GameBar(canvas, -488);
    const widgets::TextStyle style{.size = 36, .color = palette::kInk};
    widgets::Picture(info, "Clock", "icons/clock", {-240, 0, 44, 44}, palette::kInk);
    game.SubTimeUIText = widgets::Label(info, "Time", "0", {-170, 0, 90, 60}, style);
    widgets::Picture(info, "Caught", "fish_blue", {-90, 0, 60, 52});
    game.txtScoreNextLevel = widgets::Label(info, "Score", "", {35, 0, 180, 60}, style);
    widgets::Picture(info, "Goal", "icons/target", {150, 0, 44, 44}, palette::kInk);
    game.armNumText = widgets::Label(info, "Target", "", {215, 0, 90, 60}, style);
    // Left of the labels, clear of the frame's corner on the right.
    widgets::IconButton(info.parent(), "Rank", "icons/rank", {-440, 4, 96, 96}, {}, palette::kYellow)
        .node()
        .Add<kit::GameGlobalBtn>(kit::GameGlobalBtn::Btn_Type::Rank);
}

void Scene(Node root) {
    auto& game = root.Add<LevelManager>();
    game.bgm = kit::AddMusic(root, "music/silver_sea");
    game.sound = root.Child("Sound").Add<AudioSource>();
    game.clickSOund = "catch";
    kit::AsBackground(kit::WorldBackdrop(root, "sea").node());

    const Template splash = Splash();
    for (const char* picture : kFishPictures) game.templates.push_back(Fish(picture, splash));
    Boat(root, game);
    // Its bar stays over the fish that leap near the bottom.
    const Node canvas = widgets::ScreenCanvas(root, "Canvas", kCanvasOrder);
    game.canvas = canvas.Get<Canvas>();
    Bar(canvas, game);
    // The number of fish in the boat, painted on its side.
    auto& count = root.Child("Count").At(0, 0.72f).Add<WorldText>("0", 48, Color::Hex(0xfff6de));
    count.sortingOrder = kCountOrder;
    game.txtScore = count;

    const Node pointer = root.Child("Pointer").At(0, 0, -1);
    auto& cursur = pointer.Add<Cursur>();
    cursur.ViewUICursur = AddSprite(pointer, "emoji/raised-hand", kPointerOrder);
    cursur.UpMouse = "emoji/raised-hand";
    cursur.DownMouse = "emoji/raised-fist";
    game.cursur = cursur;
}

const RegisterScene kScene("leaping_fish", Scene);

}  // namespace
}  // namespace orvanta::leaping_fish
