/*
 * Builds the court, the paddle and the displays under one root and registers that scene for both
 * shapes of screen. The game component is made early, and the builders store in it the nodes that
 * it works with. Control comes back through callbacks: a contact with the floor goes to the game,
 * and the rules card stops and restarts time.
 */
#include "brick_breaker.h"
#include "engine/physics/physics_3d.h"
#include "games/kit/rules_card.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::brick_breaker {
namespace {

constexpr float kCeiling = 21, kFloor = -35, kPaddleY = -22, kPaddleHeight = 2;
/// Colliders are far thicker than the rails that show them.
constexpr float kThickness = 10, kRail = 1;
// The court is 68.3 wide and 56 high, and its middle lies at y = -7.
constexpr float kWidth = kRightWall - kLeftWall, kHeight = kCeiling - kFloor, kMiddleY = (kCeiling + kFloor) / 2;

// Dividing by the sprite's own size makes the slab exactly as large as asked, whatever the picture
// measures.
SpriteRenderer& Slab(Node parent, Asset<Sprite> sprite, Vec2 center, Vec2 size, int order) {
    return AddSprite(parent.Child("Slab").At(center).SetScale(size / sprite->size()), sprite, order);
}

Collider3D& Wall(Node root, const char* name, Vec2 center, Vec2 size) {
    return AddBoxCollider3D(root.Child(name).At(center), {size, kThickness});
}

void Court(Node root, BrickBreaker& game) {
    const Asset<Sprite> plain = Sprite::Of(Texture::White());
    // Opaque, so that on a narrow screen the backdrop's things lie whole behind it.
    Slab(root, "court", {kMiddle, kMiddleY}, {kWidth, kHeight}, -2);
    Slab(root, plain, {kMiddle, kCeiling + kRail / 2}, {kWidth + 2 * kRail, kRail}, -1).color = palette::kTeal;
    for (float side : {-1.f, 1.f}) {
        // Gives -36.3 and 32, the limits that the paddle is clamped to. On the right the rail is
        // centred at 32.5 and the collider at 37, so that both have their inner face at 32.
        const float face = kMiddle + side * kWidth / 2;
        Slab(root, plain, {face + side * kRail / 2, kMiddleY}, {kRail, kHeight}, -1).color = palette::kTeal;
        // Reaches 10 past the ceiling and the floor, which closes the upper corners, as the
        // ceiling's collider is no wider than the court.
        Wall(root, "wall", {face + side * kThickness / 2, kMiddleY}, {kThickness, kHeight + 2 * kThickness});
    }
    Wall(root, "wall(1)", {kMiddle, kCeiling + kThickness / 2}, {kWidth, kThickness});
    // Three times the court's width, so that it runs on beneath both side walls. Its upper face is
    // at -35.
    Wall(root, "floor", {kMiddle, kFloor - kThickness / 2}, {3 * kWidth, kThickness})
        .onCollisionEnter.Add([&game](const Contact& contact) { game.Lose(contact); });

    // The node's x scale is the width, so the slab and the collider are one unit wide and stretch
    // together when the paddle is resized. The y scale stays 1, which keeps the height at 2.
    const Node paddle = root.Child(kPaddle).At(kMiddle, kPaddleY).SetScale(Vec2{Paddle::kWidth, 1});
    Slab(paddle, "paddle", {0, 0}, {1, kPaddleHeight}, 4);
    AddBoxCollider3D(paddle, {1, kPaddleHeight, kThickness});
    game.paddle = paddle.Add<Paddle>();
    // The paddle asks the stage for its aim in every frame that time runs, so this must be set
    // before the first.
    game.paddle->stage = root.Add<kit::Stage3D>();
}

void Displays(Node canvas, BrickBreaker& game) {
    const widgets::TextStyle style{.size = 40, .color = palette::kWhite};
    const Node balls = widgets::Pill(canvas, "Balls", {340, -20, 190, 70, anchor::kTopLeft}, palette::kNight).node();
    widgets::Picture(balls, "Ball", "ball_main", {-55, 0, 40, 40});
    game.bloodText = widgets::Label(balls, "Text", "", {24, 0, 110, 60}, style);
    const Node bricks = widgets::Pill(canvas, "Bricks", {550, -20, 320, 70, anchor::kTopLeft}, palette::kNight).node();
    game.brickText = widgets::Label(bricks, "Text", "", {0, 0, 280, 60}, style);

    game.winObject = widgets::PopsUp(widgets::Panel(canvas, "Cleared", {0, 0, 700, 220})).Hide();
    widgets::Label(game.winObject, "Text", "过关啦！", {0, 8, 600, 160}, {.size = 90, .color = palette::kOrange});
    // A scale of 0 halts the paddle too, which checks for it, and its wait for the usual width.
    kit::AddRulesCard(canvas, [](bool shown) { Time::scale = shown ? 0 : 1; });
}

void Scene(Node root) {
    kit::AddMusic(root, "music/adventure");
    // Comes before Court and Displays, since the floor's callback keeps a reference to it and both
    // fill in its fields.
    auto& game = root.Add<BrickBreaker>();
    kit::WorldBackdrop(root, "space");
    Court(root, game);
    game.bricks = root.Child("Bricks");
    game.moving = root.Child("Moving");
    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 10);
    game.uiCanvas = canvas.Get<Canvas>();
    Displays(canvas, game);
}

// The court fits both shapes of screen, and the displays hang from a corner.
const RegisterScene kWide("16_9/sjjx_dazhuankuai", Scene), kNarrow("4_3/sjjx_dazhuankuai", Scene);

}  // namespace
}  // namespace orvanta::brick_breaker
