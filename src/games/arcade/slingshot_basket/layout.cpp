/*
 * Builds the court's scene and registers it by name. Scene makes the manager first, hangs the
 * table, the basket and the wall group under its node, gives it templates for the walls and balls,
 * and has Canvas write the life icons and the level text into it. Everything is wired here; where
 * things stand in a level is decided later by the manager. Collider sizes come mostly from
 * `court`, which the playability check reads too, so the two must stay in step.
 */
#include "basket_game.h"
#include "core/look/filter_safe.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::slingshot_basket {
namespace {

/// The ball is drawn 1 unit across and thrown at scale 0.6.
void Ball(Node ball) {
    AddSprite(ball.Child("Ball"), "ball", 5);
    AddBody2D(ball, 0).drag = 1;
    // The radius is in the ball's own units: at scale 0.6 it is 0.5 * 0.6 = 0.3 in the world, the
    // value `UnplayableLevel` works with.
    AddCircleCollider(ball, court::kBallRadius).bounciness = 0.5f;
    auto& controller = ball.Add<ShootBallController>();
    // The arrow and the gauge are seen by both eyes, as the hand that aims.
    controller.allowCenterPoint = ball.Child("Arrow").Hide();
    kit::ForEyes(AddSprite(controller.allowCenterPoint, "arrow", 4).node());
    const Node gauge = ball.Child("Gauge").At(-1.1f, -0.2f);
    kit::ForEyes(AddSprite(gauge, "gauge", 3).node());
    controller.gaugeFill = gauge.Child("Fill").At(0, -1.15f).SetScale(Vec3{1, 0, 1});
    kit::ForEyes(AddSprite(controller.gaugeFill, "gauge_fill", 4).node());
    // The height `GaugeY` gives for a drag of zero, so the first drag moves the mask without a
    // jump; a full one lifts it to -2.9 + 2.3 = -0.6.
    controller.maskObj = gauge.Child("Mask").At(0, Aim::kGaugeRest);
    controller.errorSound = ball.Child("Error").Add<AudioSource>();
    controller.errorSound->clip = "miss";
    controller.clipSound = ball.Child("Clip").Add<AudioSource>();
    controller.clipSound->clip = "bump";
}

void Wall(Node wall) {
    const Node plank = wall.Child("Plank");
    AddSprite(plank, "plank", 2);
    AddBoxCollider(plank, court::kPlank).bounciness = 0.4f;
}

/// Two posts and a floor that the ball bounces off, and the net's "Win" trigger between them.
Node Basket(Node parent) {
    const Node basket = parent.Child("Basket");
    AddSprite(basket, "basket", 2);
    kit::ForEyes(basket, SteroSide::Right);
    for (const court::Box& post : court::kPosts) AddBoxCollider(basket.Child("Post").At(post.at), post.size);
    AddBoxCollider(basket.Child("Floor").At(court::kFloor.at), court::kFloor.size);
    // The net reaches 0.65 to each side and the posts' inner faces stand at 0.82 - 0.07 = 0.75, so
    // a ball against the outside of a post cannot touch it.
    AddBoxTrigger(basket.Child("Win").At(court::kNet.at), court::kNet.size);
    basket.Add<AudioSource>().clip = "score";
    return basket;
}

Node Table(Node parent) {
    const Node table = parent.Child("Table");
    kit::ForEyes(AddSprite(table, "table", 1).node());
    // The upper face is 0.33 + 0.1 = 0.43 above the table's middle. The waiting ball's underside
    // is at 0.732 - 0.3 = 0.432, so it just clears the table; move one and the other must follow.
    AddBoxCollider(table.Child("Top").At(0, 0.33f), {1.6f, 0.2f});
    return table;
}

void Canvas(Node canvas, ShootBallGameManager& game) {
    const Node lives = widgets::Pill(canvas, "Lives", {0, 40, 300, 96, anchor::kBottom}, palette::kPaper).node();
    // Pushed from left to right, so that an icon's index is the `i` of `Run::IconShown`.
    for (int i = 0; i < Run::kBalls; ++i)
        game.ballLifeObjs.push_back(widgets::Picture(lives, "Life", "life", {-90.f + 90 * i, 0, 70, 70}).node());
    // On a card of its own: the grey court of stereopsis is as dark as ink in the blue channel.
    const Node level = widgets::Pill(canvas, "Level", {0, -60, 300, 90, anchor::kTop}, palette::kPaper).node();
    game.levelText = widgets::Label(level, "Text", "", {0, 0, 280, 80}, {.size = 52});
    kit::InOwnColors(lives);
    kit::InOwnColors(level);
    // The button's callback holds the manager by reference, so the two must live in the same
    // scene.
    const Node back =
        widgets::FilterSafe(widgets::IconButton(canvas, "Return", "icons/home", {250, 40, 96, 96, anchor::kBottom},
                                                [&game] { game.play().Leave(); })
                                .node(),
                            palette::kOrange);
    kit::InOwnColors(back);
}

void Scene(Node root) {
    kit::AsBackground(kit::WorldBackdrop(root, "court").node());
    auto& game = root.Child("ShootBallGameManager").Add<ShootBallGameManager>();
    const Node manager = game.node();
    game.audioSource = kit::AddMusic(manager, "music/hoop_parade");
    game.table = Table(manager);
    game.basket = Basket(manager);
    game.wallGroup = manager.Child("Walls");
    game.wallClone = Template("Wall", Wall);
    game.ball = Template("ShootBall", Ball);
    const Node canvas = widgets::ScreenCanvas(root);
    // Qualified because the function `Canvas` above hides the type of that name here.
    game.canvas = canvas.Get<orvanta::Canvas>();
    Canvas(canvas, game);
}

const RegisterScene kScene("slingshot_basket", Scene);

}  // namespace
}  // namespace orvanta::slingshot_basket
