/*
 * Builds two scenes, a fair with balloons and a sea with bubbles, by giving spawners the templates
 * of their targets and the game its crosshair. The fair's crosshair is a sprite in the world, the
 * sea's a picture on a canvas. The names "ObjMove" and "BallSprite" are what a shot looks for in
 * shooting_games.cpp, so they must change in both places together.
 */
#include "ball_action.h"
#include "engine/physics/physics_2d.h"
#include "shooting_games.h"
#include "spawners.h"
#include "treatment/scene_manager.h"

namespace orvanta::Games_tss_005 {
namespace {

using enum BallAction::MoveType;

constexpr int kBubbleKinds = 6;
// An order among sprites at the fair and the order of the whole canvas in the sea; both keep the
// crosshair above the targets.
constexpr int kCrosshairOrder = 100;

// The circle is what a shot finds at its point, and the body is what the pushes act on. Without
// gravity, a target that gets no push does not sink.
void Target(Node node, Asset<Sprite> sprite, SteroSide side, float radius) {
    kit::EyeSprite(node, std::move(sprite), side);
    AddBody2D(node, /*gravityScale=*/0);
    AddCircleTrigger(node, radius);
}

Template Balloon(BallAction::MoveType motion) {
    return {"ObjMove", [motion](Node node) {
                // This sprite is only the first: BallAction picks one of the four below when the
                // balloon is enabled.
                Target(node, "balloon_round", SteroSide::Right, 1.05f);
                auto& ball = node.Add<BallAction>();
                ball.colorBall = {"balloon_round", "balloon_heart", "balloon_star", "balloon_bear"};
                ball.status = motion;
            }};
}

/// A conjurer's hat, out of which a balloon comes.
Node Hat(Node root, float x) {
    // Hidden at first, because the spawner lets a balloon go whenever the hat is shown; the game's
    // routine does that for one hat at a time.
    const Node hat = root.Child("Hat").At(x, -3.4f).Hide();
    kit::EyeSprite(hat, "emoji/top-hat", SteroSide::Right, 1).flipY = true;
    auto& spawner = hat.Add<CreatModel_A>();
    spawner.templates = {Balloon(MoveUp)};
    spawner.box = hat.Child("LimitBox").At(0, 1.5f).SetScale(0.2f);
    // The balloon goes under the root and not under the hat, which is hidden again after a second
    // and would take the balloon with it.
    spawner.into = root;
    spawner.scaleMax = 0.7f;
    return hat;
}

void Fair(Node root) {
    kit::AddMusic(root, "music/circus");
    kit::FaintBackdrop(root, "fair");
    auto& game = root.Add<MainAction>();
    game.MiaoZhunQi = root.Child("Crosshair");
    kit::EyeSprite(game.MiaoZhunQi, "crosshair", SteroSide::Left, kCrosshairOrder);
    for (float x : {-5.f, -2.5f, 0.f, 2.5f, 5.f}) game.Bazi_objs.push_back(Hat(root, x));

    auto& spawner = root.Child("Balloons").Add<CreatQipao>();
    for (auto motion : {StopMove, MoveUp, MoveDown, MoveLeft, MoveRight, MoveUpAndDown, MoveLeftAndRight})
        spawner.templates.push_back(Balloon(motion));
    // Left of the middle, which leaves room for the push to the right that CreatQipao gives.
    spawner.box = root.Child("LimitBox").At(-2, -6.5f).SetScale(Vec3{9, 0.5f, 0});
    spawner.scaleMin = 0.75f;
}

void Sea(Node root) {
    kit::AddMusic(root, "music/island");
    kit::FaintBackdrop(root, "sea");
    auto& game = root.Add<Tss_003_MainAction>();
    const Node canvas = widgets::ScreenCanvas(root, "Canvas", kCrosshairOrder);
    game.canvas = canvas.Get<Canvas>();
    game.miaozhunjing_obj = widgets::Picture(canvas, "Crosshair", "crosshair", {0, 0, 160, 160}).node();
    kit::ForEyes(game.miaozhunjing_obj, SteroSide::Right);
    // The sea's own clock, on the sand.
    const Node clock = widgets::Group(canvas, "Clock", {0, 22, 440, 80, anchor::kBottom});
    kit::ForEyes(widgets::Picture(clock, "Icon", "icons/clock", {-180, 0, 62, 62}, palette::kInk).node());
    game.timeBar = widgets::ProgressBar(clock, "Bar", {0, 0, 230, 30}, palette::kInk);
    kit::ForEyes(clock.Find("Bar"));
    kit::ForEyes(game.timeBar->node());
    game.timeText = widgets::Label(clock, "Time", "", {185, 0, 110, 70}, {.size = 44, .align = widgets::Align::Left});
    kit::ForEyes(game.timeText->node());

    auto& spawner = root.Child("Bubbles").Add<Tss_003_CreatQipao>();
    // The kinds count from 1, as the sprites' names do, bubble_1 to bubble_6. Each function keeps
    // its own copy of `kind`, since it is used after the loop has moved on.
    for (int kind = 1; kind <= kBubbleKinds; ++kind)
        spawner.templates.emplace_back(
            "BallSprite", [kind](Node node) { Target(node, fmt::format("bubble_{}", kind), SteroSide::Left, 0.92f); });
    spawner.box = root.Child("LimitBox").At(0, -5.8f).SetScale(Vec3{12, 0.2f, 0});
    spawner.into = root;
}

const RegisterScene kScenes[] = {{"tss_happyshooting", Fair}, {"tss_sheqiqiu", Sea}};

}  // namespace
}  // namespace orvanta::Games_tss_005
