#include "basket_game.h"
#include "core/look/filter_safe.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider_2d.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::swipe_basket {
namespace {

/// Drawing orders: the pole and the board behind all, the back of the rim behind a falling ball, its front before it.
constexpr int kPoleOrder = -3, kBoardOrder = -2, kRimBackOrder = 0, kRimFrontOrder = 2, kShadowOrder = -1;
constexpr Vec2 kBallStart{0, -2}, kHoopAt{0, 1.1f};
/// The ball's mass makes the throw's force of 500 rise past the rim and drop into it.
constexpr float kBallMass = 2.1f;
/// The throw's animation: the ball shrinks as it flies away, and the hoop takes it only once it is above the rim.
constexpr float kShrinkSeconds = 1.1f, kFarScale = 0.55f, kHoopOnAt = 1;

/// A part of the scene with its eye side in simultaneous vision.
Ref<Stero2D> Sided(Node part, SteroSide side) {
    Stero2D& stereo = kit::ForEyes(part, SteroSide::Both);
    stereo.steroSideSimul = side;
    return stereo;
}

Node Trigger(Node parent, std::string name, Vec2 at, Vec2 size, std::string tag = {}) {
    const Node trigger = parent.Child(std::move(name)).At(at.x, at.y);
    AddBoxTrigger(trigger, size);
    if (!tag.empty()) trigger.SetTag(std::move(tag));
    return trigger;
}

Ball& MakeBall(Node root, SwipeBasketGameManager& game) {
    const Node shadow = root.Child("Shadow").At(kBallStart.x, kBallStart.y - 0.48f);
    AddSprite(shadow, "shadow", kShadowOrder);
    kit::ForEyes(shadow);
    const Node node = root.Child("Ball").At(kBallStart.x, kBallStart.y).SetScale(Ball::BALL_SPAWN_SCALE).SetTag("Ball");
    AddSprite(node, "ball", Ball::kRisingOrder);
    Body2D& body = AddBody2D(node, 0);
    body.mass = kBallMass;
    AddCircleCollider(node, 0.35f).bounciness = 0.55f;
    node.Add<AudioSource>("sfx/bounce");
    auto& ball = node.Add<Ball>();
    ball.shadowObj = shadow;
    game.stero2dball = Sided(node, SteroSide::Left);
    game.stero2dball->followSource = false;
    ball.stereo = game.stero2dball;
    auto& animator = node.Add<Animator>();
    animator.State("Idle");
    animator.State("Throw")
        .Curve(Animated::Scale, {{0, Ball::BALL_SPAWN_SCALE}, {kShrinkSeconds, kFarScale}}, Ease::OutQuad)
        .At(0, BallEvents::DisableHoop)
        .At(kHoopOnAt, BallEvents::EnableHoop)
        .Lasts(kShrinkSeconds);
    animator.State("Reset").Lasts(Ball::kJudgeAfter);
    animator.Go(Animator::kAny, "Idle").Unless("throw");
    animator.Go("Idle", "Throw").If("throw");
    animator.Go("Throw", "Reset").If("reset");
    ball.animator = animator;
    return ball;
}

Hoop& MakeHoop(Node root, SwipeBasketGameManager& game) {
    const Node node = root.Child("Hoop").At(kHoopAt.x, kHoopAt.y);
    AddBody2D(node, 0).type = BodyType::Kinematic;
    auto& hoop = node.Add<Hoop>();
    const Node pole = node.Child("Pole").At(0, 0.2f);
    AddSprite(pole, "pole", kPoleOrder);
    game.stero2dpole = Sided(pole, SteroSide::Both);
    const Node board = node.Child("Board").At(0, 0.55f);
    AddSprite(board, "board", kBoardOrder);
    game.stero2bord = Sided(board, SteroSide::Both);
    // What meets the borders while the hoop moves: the board, whose collider a throw leaves on.
    AddBoxTrigger(board, {2, 1.25f});
    const Node back = node.Child("RimInner");
    AddSprite(back, "rim_back", kRimBackOrder);
    game.stero2driminner = Sided(back, SteroSide::Right);
    const Node front = node.Child("RimFront");
    AddSprite(front, "rim_front", kRimFrontOrder);
    game.stero2drim = Sided(front, SteroSide::Right);
    for (const float side : {-0.5f, 0.5f}) {
        const Node rim = node.Child("Rim").At(side, 0);
        AddCircleCollider(rim, 0.06f).bounciness = 0.5f;
        hoop.rim.push_back(rim);
    }
    hoop.topTrigger = Trigger(node, "Top trigger", {0, 0.1f}, {0.8f, 0.12f}, "RimTrigger");
    hoop.bottomTrigger = Trigger(node, "Bottom trigger", {0, -0.3f}, {0.6f, 0.12f}, "RimTrigger");
    hoop.hoopTrigger = Trigger(node, "Hoop trigger", {0, 0.6f}, {1.6f, 2.2f});
    hoop.bounceTrigger = Trigger(node, "Bounce trigger", {0, 1.25f}, {2, 0.1f});
    // High above: a straight line to it comes about where the ball's curve comes down.
    Trigger(node, "Aim assistance", {0, 5.2f}, {6, 0.4f}).SetLayer(8);
    hoop.hoopBorder = root.Child("HoopBorder").At(kHoopAt.x, kHoopAt.y).SetScale(Vec3{2.4f, Hoop::kBorderScale, 3});
    for (const float side : {-1.f, 1.f}) Trigger(hoop.hoopBorder, "Hoop border", {side, 0}, {0.1f, 0.4f});
    return hoop;
}

void Canvas(Node canvas, SwipeBasketGameManager& game) {
    // One row above the board: the throw's number and the score.
    game.levelText = widgets::Label(canvas, "Level", "", {-120, -50, 240, 70, anchor::kTop},
                                    {.size = 48, .color = palette::kWhite, .outline = palette::kInk});
    game.scoreText = widgets::Label(canvas, "Score", "0", {120, -50, 200, 80, anchor::kTop},
                                    {.size = 60, .color = palette::kWhite, .outline = palette::kInk});
    kit::InOwnColors(game.levelText->node());
    kit::InOwnColors(game.scoreText->node());
    game.returnBtn = widgets::FilterSafe(
                         widgets::IconButton(canvas, "Return", "icons/home", {330, -50, 96, 96, anchor::kTop}).node(),
                         palette::kOrange)
                         .Get<Button>();
    kit::InOwnColors(game.returnBtn->node());
}

void Scene(Node root) {
    kit::AsBackground(kit::WorldBackdrop(root, "court").node());
    auto& game = root.Child("SwipeBasketGameManager").Add<SwipeBasketGameManager>();
    const Node court = game.node();
    kit::AddMusic(court, "music/court_groove");
    Trigger(court, "Court", {0, 1.8f}, {16, 9.5f}, "GameBorder");
    game.hoop = MakeHoop(court, game);
    game.ball = MakeBall(court, game);
    auto& touch = court.Add<TouchController>();
    touch.ball = game.ball;
    touch.hoop = game.hoop;
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<orvanta::Canvas>();
    Canvas(canvas, game);
}

const RegisterScene kScene("swipe_basket", Scene);

}  // namespace
}  // namespace orvanta::swipe_basket
