/*
 * Builds the ball_run scene in code and registers that builder under the scene's name. Each piece
 * loaded from kPieces becomes a Template in game.maze, which makes the piece's walls and enemy
 * balls when it is built. The ball gets its body, its player controller and the score manager, and
 * the canvas comes last, as its labels are handed to the managers made before it. The "Maze" tag
 * is what the bot finds the walls by.
 */
#include "ball_run.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "games/kit/game.h"
#include "games/kit/level_file.h"
#include "games/kit/scenery.h"
#include "pieces.h"
#include "treatment/scene_manager.h"

namespace orvanta::ball_run {
namespace {

constexpr float kWallHeight = 0.8f, kWallRounding = 0.14f, kEnemySize = 0.7f;
/// Hedges in turn, so that neighbouring pieces differ.
const Color kWallColors[] = {Color::Hex(0x3f9b5a), Color::Hex(0x2f8a7e), Color::Hex(0x5a9e3a)};
const Color kEnemyColor = Color::Hex(0xd94f8c), kBallColor = Color::Hex(0xffc53d);

// The builder holds its own copy of the piece, so it does not depend on the loop variable in
// Scene. The index counts from 0: it gives the name (0 makes "Maze1") and one hedge colour for the
// whole piece.
Template PieceTemplate(const Piece& piece, int index) {
    return Template(fmt::format("Maze{}", index + 1), [piece, index](Node root) {
        root.Add<BallRunGlobalObjectMover>();
        int count = 0;
        for (const Wall& wall : piece.walls) {
            // A wall over x 1 to 3 and z -0.5 to 0.5 becomes a box of 2 by 0.8 by 1 about (2, 0,
            // 0). WallsNow in bot.cpp works the edges back from the node's position and the
            // collider's size, so the box must stay centred on an unscaled node.
            const Vec3 size{wall.x1 - wall.x0, kWallHeight, wall.z1 - wall.z0};
            const Node node = root.Child(fmt::format("Wall{}", ++count))
                                  .At((wall.x0 + wall.x1) / 2, 0, (wall.z0 + wall.z1) / 2)
                                  .SetTag("Maze");
            AddMesh(node, primitives::RoundedBox(size, kWallRounding), kWallColors[index % std::size(kWallColors)]);
            AddBoxCollider3D(node, size);
        }
        count = 0;
        for (const Vec2& enemy : piece.enemies) {
            // ReadPiece stores an enemy as {x, z}, so the y of this Vec2 is a place along the run,
            // not a height.
            const Node node = root.Child(fmt::format("Enemy{}", ++count))
                                  .At(enemy.x, 0, enemy.y)
                                  .SetScale(kEnemySize)
                                  .SetTag("enemyBall");
            AddMesh(node, primitives::Sphere(), kEnemyColor);
            AddSphereCollider(node, 0.5f);
        }
    });
}

Node Ball(Node root) {
    const Node ball = root.Child("Ball").At(0, Field::kHeight, -3);
    AddMesh(ball, primitives::Sphere(), kBallColor);
    AddMesh(ball.Child("Shine").At(-0.16f, 0.36f, 0.16f).SetScale(0.26f), primitives::Sphere(), colors::kWhite);
    AddSphereCollider(ball, Field::kBallRadius);
    auto& body = AddBody3D(ball, 0);
    body.drag = 50;
    // With height and turning frozen, the body can only slide in x and z, and the ball stays at
    // Field::kHeight.
    body.freezePosition.y = true;
    body.freezeRotation = {true, true, true};
    ball.Add<BallRunPlayerController>();
    return ball;
}

void Scene(Node root) {
    auto& game = root.Add<BallRunGameController>();
    game.stage = root.Add<kit::Stage3D>();
    game.music = kit::AddMusic(root, "music/ball_run");
    game.audioPlay = root.Child("Sfx").Add<AudioSource>();
    game.levelAdvanceSfx = "ballrun_level";
    game.gameoverSfx = "ballrun_over";

    const Node board = root.Child("Board").At(0, 0, 4).SetEuler({90, 0, 0});
    kit::AsBackground(AddSprite(board, "board", -5).node());
    kit::AsBackground(AddSprite(root.Child("Lawn").At(0, -0.05f, 0).SetEuler({90, 0, 0}), "lawn", -6).node());

    for (const Piece& piece : kPieces.Load())
        game.maze.push_back(PieceTemplate(piece, static_cast<int>(game.maze.size())));

    const Node ball = Ball(root);
    auto& score = ball.Add<BallRunPlayerManager>();

    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 10);
    game.canvas = canvas.Get<Canvas>();
    const Node panel = widgets::Panel(canvas, "ScorePanel", {-24, -170, 200, 170, anchor::kTopRight});
    widgets::Label(panel, "Title", "得分", {0, 46, 180, 50}, {.size = 36, .color = palette::kSoftInk});
    score.scoreTextDynamic =
        widgets::Label(panel, "Score", "0", {0, -22, 180, 86}, {.size = 72, .color = palette::kOrange});

    game.gameOverPlane = widgets::Panel(canvas, "GameOverPlane", {0, 0, 760, 400});
    game.gameOverContent = widgets::Label(game.gameOverPlane, "Content", "", {0, 0, 680, 300}, {.size = 48});
}

const RegisterScene kScene("ball_run", Scene);

}  // namespace
}  // namespace orvanta::ball_run
