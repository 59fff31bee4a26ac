/*
 * Builds the table tennis scene: hall, floor, table, paddles, ball template, sounds, score board
 * and result panel. `Scene` makes the nodes and stores their handles in `PingPangGameManager` and
 * `PingPangQiuPai`, through which the rest of the game reaches them. Table, paddles and ball take
 * their measures from `Court`, whose constants the bot's `Flight` uses too, so that drawing,
 * colliders and prediction agree.
 */
#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "games/kit/game.h"
#include "table_tennis.h"
#include "treatment/scene_manager.h"

namespace orvanta::table_tennis {
namespace {

const Color kTableBlue = Color::Hex(0x2f7fd8), kLine = Color::Hex(0xfffaee), kLegs = Color::Hex(0x3b4466);
const Color kPlayerRubber = Color::Hex(0xf0544f).WithAlpha(0.78f), kComputerRubber = Color::Hex(0x3c5bd6);
const Color kHandle = Color::Hex(0xc98a4b), kBall = Color::Hex(0xffa53d);
const Color kBoard = Color::Hex(0x27336b), kBoardTop = Color::Hex(0xffc53d);

/// A lit box of that size, with its middle at `at`.
Node Block(Node parent, std::string name, Vec3 at, Vec3 size, Color color) {
    // The size becomes the node's own scale, so a child of a block would be stretched with it.
    const Node block = parent.Child(std::move(name)).At(at.x, at.y, at.z).SetScale(size);
    AddMesh(block, primitives::Cube(), color);
    return block;
}

/// The table's top is two halves, which the ball tells apart by their names, with its lines, net and legs.
void Table(Node table) {
    constexpr float thickness = 0.05f, half = (Court::kTableFar - Court::kTableNear) / 2;
    constexpr float top = Court::kTableTop, width = Court::kTableWidth;
    for (const int side : {1, 2}) {
        // Both halves end at `kNetZ`, which leaves no gap between their colliders. Half 1 is the
        // player's, since a ball coming at the player moves towards smaller z.
        const float z0 = side == 1 ? Court::kTableNear : Court::kNetZ, z1 = side == 1 ? Court::kNetZ : Court::kTableFar;
        const Vec3 size{width, thickness, z1 - z0};
        // Lowering the middle by half the thickness puts the upper face exactly at `kTableTop`,
        // the height from which the bot reckons its bounces. The node itself stays unscaled, and
        // only its child "Top" is stretched, so the collider takes its size in plain units.
        const Node node = table.Child(fmt::format("PingPangTable_{}", side)).At(0, top - thickness / 2, (z0 + z1) / 2);
        AddMesh(node.Child("Top").SetScale(size), primitives::Cube(), kTableBlue);
        auto& collider = AddBoxCollider3D(node, size);
        collider.bounciness = Court::kTableBounciness;
        collider.friction = 0.1f;
    }
    // Each line is a box 0.004 high with its middle 0.001 above the top: it reaches from 0.001
    // below the surface to 0.003 above, so the two faces never share a plane and flicker. Moving
    // side and end lines in by half their width keeps their outer edges flush with the table's.
    const float middle = (Court::kTableNear + Court::kTableFar) / 2, length = 2 * half, line = 0.02f;
    for (const float x : {-width / 2 + line / 2, width / 2 - line / 2})
        Block(table, "SideLine", {x, top + 0.001f, middle}, {line, 0.004f, length}, kLine);
    for (const float z : {Court::kTableNear + line / 2, Court::kTableFar - line / 2})
        Block(table, "EndLine", {0, top + 0.001f, z}, {width, 0.004f, line}, kLine);
    Block(table, "CentreLine", {0, top + 0.001f, middle}, {0.01f, 0.004f, length}, kLine);
    // The net is for the eye alone: the ball passes through it.
    Block(table, "Net", {0, top + 0.05f, Court::kNetZ}, {width + 0.1f, 0.1f, 0.008f},
          Color::Hex(0xf4f7ff).WithAlpha(0.85f));
    Block(table, "NetTape", {0, top + 0.1f, Court::kNetZ}, {width + 0.1f, 0.012f, 0.012f}, kLine);
    // Legs fill the space from the floor to the underside of the top. Their x is fixed at 0.42 and
    // does not follow `kTableWidth`.
    const float legHeight = top - thickness - Court::kFloor;
    for (const float x : {-0.42f, 0.42f})
        for (const float z : {Court::kTableNear + 0.15f, Court::kTableFar - 0.15f})
            Block(table, "Leg", {x, Court::kFloor + legHeight / 2, z}, {0.05f, legHeight, 0.05f}, kLegs);
}

/// A paddle faces along z: a round face with a handle below. Only the face meets the ball.
Node Paddle(Node parent, std::string name, Vec3 at, Color rubber) {
    const Node paddle = parent.Child(std::move(name)).At(at.x, at.y, at.z);
    const float across = 2 * Court::kPaddleRadius;
    // The cylinder's axis is its y, so the thickness is scaled along y and the quarter turn about
    // x then points it along z.
    AddMesh(paddle.Child("Face").SetLocalEuler({90, 0, 0}).SetScale(Vec3{across, Court::kPaddleThickness, across}),
            primitives::Cylinder(), rubber);
    // The handle is 0.16 long with its middle 0.07 below the rim, so it overlaps the face by 0.01
    // and hangs 0.15 beneath it.
    AddMesh(paddle.Child("Handle")
                .At(0, -Court::kPaddleRadius - 0.07f, 0)
                .SetScale(Vec3{0.06f, 0.16f, Court::kPaddleThickness}),
            primitives::Cube(), kHandle);
    // A square box stands in for the round face: its sides lie at 0.9 of the radius, while its
    // corners reach about 1.27 of it.
    AddBoxCollider3D(paddle, {across * 0.9f, across * 0.9f, Court::kPaddleThickness});
    auto& body = AddBody3D(paddle, 0);
    // Kinematic, so that a ball striking the paddle cannot push it away.
    body.type = BodyType::Kinematic;
    return paddle;
}

void Ball(Node ball) {
    ball.SetScale(2 * Court::kBallRadius);
    AddMesh(ball, primitives::Sphere(), kBall);
    // The radius is in the ball's own scale: 0.5 times `2 * kBallRadius` gives `kBallRadius`.
    auto& collider = AddSphereCollider(ball, 0.5f);
    collider.friction = 0.1f;
    // A light, slow ball, which a child can follow.
    auto& body = AddBody3D(ball, 0.3f);
    body.mass = 1;
    auto& script = ball.Add<PingPangBall>();
    script.collisionSound = "tt_table";
    script.collisionPaiSound = "tt_paddle";
}

// Each stroke replaces the ball with a new one, so the scene keeps a template and places no ball
// itself.
const Template kBallTemplate("PingPangBall", Ball);

/// The sports hall around the table: the floor, the court and the boards. Visual stimulation hides it all.
void Arena(Node arena) {
    AddSprite(arena.Child("Hall").At(0, Court::kFloor, -12).SetEuler({90, 0, 0}), "hall", -10);
    for (const float z : {-10.4f})
        for (const float x : {-2.4f, 0.0f, 2.4f}) {
            // Boards 2.3 wide stand 2.4 apart, leaving gaps of 0.1.
            Block(arena, "Board", {x, Court::kFloor + 0.18f, z}, {2.3f, 0.36f, 0.08f}, kBoard);
            Block(arena, "BoardTop", {x, Court::kFloor + 0.37f, z}, {2.3f, 0.04f, 0.1f}, kBoardTop);
        }
    // The side boards run from z -15.6 to -10.4, where they meet the row across the hall.
    for (const float x : {-3.6f, 3.6f}) {
        Block(arena, "SideBoard", {x, Court::kFloor + 0.18f, -13}, {0.08f, 0.36f, 5.2f}, kBoard);
        Block(arena, "SideBoardTop", {x, Court::kFloor + 0.37f, -13}, {0.1f, 0.04f, 5.2f}, kBoardTop);
    }
}

void Scene(Node root) {
    auto& game = root.Add<PingPangGameManager>();
    game.bgmSource = kit::AddMusic(root, "music/table_tennis");
    for (auto [source, name, clip] :
         {std::tuple{&game.clickSource, "Click", "tt_paddle"}, std::tuple{&game.loseSource, "Lose", "tt_lost_point"},
          std::tuple{&game.winSource, "Win", "tt_won_point"}}) {
        *source = root.Child(name).Add<AudioSource>();
        (*source)->clip = clip;
    }

    game.tiyuchang = root.Child("tiyuchang");
    Arena(game.tiyuchang);
    // The floor stays for the ball when the hall steps aside.
    AddBoxCollider3D(root.Child("Floor").At(0, Court::kFloor - 0.05f, -12), {30, 0.1f, 30});

    const Node tableNode = root.Child("Table");
    Table(tableNode);
    auto& table = tableNode.Add<PingPangQiuPai>();
    table.stage = root.Add<kit::Stage3D>();
    table.pingPangBall = kBallTemplate;
    table.pingPangPai_1 = Paddle(tableNode, "PingPangPai_1", Court::kPlayerPaddle, kPlayerRubber);
    table.pingPangPai_2 = Paddle(tableNode, "PingPangPai_2", Court::kComputerPaddle, kComputerRubber);
    // The z forces are equal and opposite because the paddles strike towards each other.
    table.forceX = 25, table.forceZ = 140;
    table.forceX2 = 25, table.forceZ2 = -140;
    game.gameTable = table;

    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 10);
    game.canvas = canvas.Get<Canvas>();
    // Beside the table, clear of the frame's corners at either shape of screen.
    const Node board = widgets::Group(canvas, "ScoreBoard", {190, 40, 280, 300, anchor::kLeft});
    widgets::Card(board, "Card", {0, 0, 280, 300});
    widgets::Label(board, "You", "你", {-50, 100, 140, 50}, {.size = 36, .color = palette::kSoftInk});
    game.scoreText = widgets::Label(board, "Score", "0", {70, 100, 110, 80}, {.size = 64, .color = palette::kRed});
    widgets::Label(board, "Rival", "电脑", {-50, 10, 140, 50}, {.size = 36, .color = palette::kSoftInk});
    game.scoreAiText = widgets::Label(board, "ScoreAi", "0", {70, 10, 110, 80}, {.size = 64, .color = palette::kBlue});
    widgets::Picture(board, "Clock", "icons/clock", {-70, -90, 56, 56}, palette::kSoftInk);
    game.timeText = widgets::Label(board, "Time", "0", {40, -90, 150, 60}, {.size = 44, .color = palette::kInk});

    game.gameOverPanel = widgets::Panel(canvas, "GameOverPanel", {0, 0, 760, 420});
    // Both titles occupy the same place, so only one may show at a time: index 0 for a win, 1 for
    // a loss.
    game.gameOverTitles[0] = widgets::Label(game.gameOverPanel, "WinTitle", "胜利", {0, 150, 600, 70}).node();
    game.gameOverTitles[1] = widgets::Label(game.gameOverPanel, "LoseTitle", "失败", {0, 150, 600, 70}).node();
    game.gameOverContext = widgets::Label(game.gameOverPanel, "Content", "", {0, 0, 680, 220});
    game.gameOverBtnText = widgets::Label(game.gameOverPanel, "Button", "", {0, -160, 300, 60});
}

// Registers the scene during static initialisation, under the same name as the bot.
const RegisterScene kScene("table_tennis", Scene);

}  // namespace
}  // namespace orvanta::table_tennis
