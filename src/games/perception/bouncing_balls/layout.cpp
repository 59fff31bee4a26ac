/*
 * Builds the bouncing balls scene and registers it by name. Scene adds the game component to the
 * root first, then fills its fields with what it makes: music, walls, the balls' parent and
 * template, the player and four labels. Ball describes one ball and is handed over as a template,
 * so no ball is made here.
 */
#include "ball_game.h"
#include "games/kit/scenery.h"
#include "games/kit/stage_look.h"
#include "treatment/scene_manager.h"

namespace orvanta::bouncing_balls {
namespace {

/// In canvas units at scale 1.
constexpr float kBallSize = 90, kPlayerSize = 110;
constexpr int kBallOrder = 2, kPlayerOrder = 3;

void Ball(Node ball) {
    AddSprite(ball, "ball", kBallOrder);
    AddCircleCollider(ball, kBallSize * kUnit / 2).Elastic();
    auto& body = AddBody2D(ball, 0);
    // Knocks change the ball's path but do not turn its picture.
    body.freezeRotation = true;
    ball.Add<DHQEnemy>();
}

void Scene(Node root) {
    auto& game = root.Add<DHQGameManager>();
    game.bgmAudio = kit::AddMusic(root, "music/rubber_balls");
    kit::AsBackground(kit::WorldBackdrop(root, "ball_court").node());

    // The field's walls; the game fits them to the screen's edges.
    const Node walls = game.walls = root.Child("Walls");
    for (const char* name : {"WallTop", "WallBottom", "WallLeft", "WallRight"})
        AddBoxCollider(walls.Child(name), {1, 1}).Elastic();

    game.EnemyParent = root.Child("Balls");
    game.EnemyPrefabs = {"Ball", Ball};

    const Node player = root.Child("Player");
    AddSprite(player, "hero", kPlayerOrder);
    // A radius of 46.2 canvas units, where half of kPlayerSize would be 55, so the piece's rim
    // does not collide.
    AddCircleCollider(player, kPlayerSize * kUnit * 0.42f);
    game.Player = player.Add<DHQPlayer>();

    const Node canvas = widgets::ScreenCanvas(root);
    const Node banner = widgets::Pill(canvas, "Banner", {0, 415, 1300, 62}, palette::kNight).node();
    const widgets::TextStyle style{.size = 34, .color = palette::kWhite};
    // The four labels are 320 wide with centres 330 apart, which leaves 10 between neighbours.
    game.speedMultText = widgets::Label(banner, "SpeedMult", "", {-495, 0, 320, 60}, style);
    game.nextTimeText = widgets::Label(banner, "NextTime", "", {-165, 0, 320, 60}, style);
    game.scoreText = widgets::Label(banner, "Score", "", {165, 0, 320, 60}, style);
    game.maxScoreText = widgets::Label(banner, "Best", "", {495, 0, 320, 60}, style);
    // Read by both eyes in every stage.
    kit::InOwnColors(banner);
}

const RegisterScene kScene("bouncing_balls", Scene);

}  // namespace
}  // namespace orvanta::bouncing_balls
