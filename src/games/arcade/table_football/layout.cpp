#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh_renderer.h"
#include "football_game.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::table_football {
namespace {

// The field runs 18 across (x) and 24 long (z) around the origin; its felt lies at y = 0, the ball rolls on it.
constexpr float kHalfWidth = 9, kHalfLength = 12;
/// The goal's mouth in the middle of each end.
constexpr float kHalfMouth = 4;
constexpr float kBallRadius = 0.5f;
/// The bars stand this far from the middle.
constexpr float kBarLine = 10.2f;

const Color kFelt = Color::Hex(0x3fa650), kFeltDark = Color::Hex(0x36914a), kChalk = Color::Hex(0xf4fbf0);
const Color kWood = Color::Hex(0xb8733a), kWoodDark = Color::Hex(0x8a5127), kRod = Color::Hex(0xc9ced8);
const Color kOwnBar = Color::Hex(0x3f8efc), kRivalBar = Color::Hex(0xff5a4e), kNet = Color::Hex(0x232b52);

Node Block(Node parent, std::string name, Vec3 at, Vec3 size, Color color) {
    const Node block = parent.Child(std::move(name)).At(at.x, at.y, at.z).SetScale(size);
    AddMesh(block, primitives::Cube(), color);
    return block;
}

/// A wall that the ball bounces from.
Node Wall(Node parent, std::string name, Vec3 at, Vec3 size, Color color) {
    const Node wall = Block(parent, std::move(name), at, size, color);
    AddBoxCollider3D(wall).Elastic();
    return wall;
}

void Table(Node root) {
    const Node table = root.Child("Table");
    Block(table, "Felt", {0, -0.25f, 0}, {2 * kHalfWidth, 0.5f, 2 * kHalfLength}, kFelt);
    // Mown stripes, the halfway line, the centre circle's spot and the goal areas.
    for (int stripe = 0; stripe < 12; stripe += 2)
        Block(table, "Stripe", {0, -0.24f, -kHalfLength + 1 + 2 * stripe}, {2 * kHalfWidth, 0.5f, 2}, kFeltDark);
    Block(table, "Halfway", {0, 0.01f, 0}, {2 * kHalfWidth, 0.02f, 0.16f}, kChalk);
    const Node circle = table.Child("Circle").At(0, 0.005f, 0).SetScale(Vec3{7, 0.02f, 7});
    AddMesh(circle, primitives::Cylinder(), kChalk);
    AddMesh(table.Child("CircleFelt").At(0, 0.015f, 0).SetScale(Vec3{6.7f, 0.02f, 6.7f}), primitives::Cylinder(),
            kFelt);
    AddMesh(table.Child("Spot").At(0, 0.03f, 0).SetScale(Vec3{0.5f, 0.02f, 0.5f}), primitives::Cylinder(), kChalk);
    for (const float end : {-1.f, 1.f}) {
        const float line = end * (kHalfLength - 3);
        Block(table, "Box", {0, 0.01f, line}, {2 * kHalfMouth + 4, 0.02f, 0.16f}, kChalk);
        for (const float side : {-1.f, 1.f})
            Block(table, "Box", {side * (kHalfMouth + 2), 0.01f, end * (kHalfLength - 1.5f)}, {0.16f, 0.02f, 3},
                  kChalk);
    }

    // The rim: long sides and the ends beside the goals.
    const float wallHeight = 1.4f;
    for (const float side : {-1.f, 1.f})
        Wall(table, "Side", {side * (kHalfWidth + 0.6f), wallHeight / 2 - 0.5f, 0},
             {1.2f, wallHeight + 1, 2 * kHalfLength + 2.4f}, kWood);
    const float endWidth = kHalfWidth - kHalfMouth;
    for (const float end : {-1.f, 1.f})
        for (const float side : {-1.f, 1.f})
            Wall(table, "End", {side * (kHalfMouth + endWidth / 2), wallHeight / 2 - 0.5f, end * (kHalfLength + 0.6f)},
                 {endWidth, wallHeight + 1, 1.2f}, kWood);
    // The goals: their backs score. "playerSide" lies behind the computer's bar, at the far end.
    for (const auto& [name, end] : {std::pair{"playerSide", 1.f}, std::pair{"rivalSide", -1.f}}) {
        Block(table, "Net", {0, -0.45f, end * (kHalfLength + 1)}, {2 * kHalfMouth, 0.1f, 2}, kNet);
        for (const float side : {-1.f, 1.f})
            Block(table, "Post", {side * (kHalfMouth + 0.15f), 0.4f, end * (kHalfLength + 0.6f)}, {0.3f, 1.8f, 1.4f},
                  Color::Hex(0xfffaee));
        Wall(table, name, {0, 0.2f, end * (kHalfLength + 1.5f)}, {2 * kHalfMouth, 1.6f, 0.6f}, kWoodDark);
    }
    // What the pointer's ray meets: a slab under the felt as wide as the field.
    const Node plane = table.Child("plane").At(0, -0.6f, 0);
    AddBoxCollider3D(plane, {2 * kHalfWidth, 0.2f, 2 * kHalfLength + 6});
    // The rods that the bars slide on.
    for (const float end : {-1.f, 1.f}) {
        const Node rod = table.Child("Rod").At(0, 0.6f, end * kBarLine).SetEuler({0, 0, 90});
        rod.SetScale(Vec3{0.16f, kHalfWidth + 1.6f, 0.16f});
        AddMesh(rod, primitives::Cylinder(), kRod);
    }
}

/// A little table footballer seen from above, shoulders and head, who stands on a bar.
Node Man(Node root, std::string name, Color shirt, Color hair) {
    const Node man = root.Child(std::move(name));
    AddMesh(man.Child("Shoulders").At(0, 1.1f, 0).SetScale(Vec3{1.7f, 0.5f, 0.8f}), primitives::Sphere(), shirt);
    AddMesh(man.Child("Head").At(0, 1.4f, 0).SetScale(0.72f), primitives::Sphere(), hair);
    return man;
}

/// A bar: a unit block scaled to its width, and its footballer.
template <class Bar>
void AddBar(Node root, const std::string& name, float line, Color color, Color hair) {
    const Node bar = root.Child(name).At(0, kBallRadius, line).SetScale(Vec3{3, 1, 0.3f});
    AddMesh(bar, primitives::Cube(), color);
    AddBoxCollider3D(bar).Elastic();
    bar.Add<Bar>().man = Man(root, name + "Man", color, hair).At(0, 0, line);
}

void Ball(Node ball) {
    ball.SetPosition({0, kBallRadius, 0});
    AddMesh(ball.Child("Sphere").SetScale(2 * kBallRadius), primitives::Sphere(), Color::Hex(0xfffaee));
    AddMesh(ball.Child("Patch").At(0, 0.3f, 0).SetScale(Vec3{0.5f, 0.42f, 0.5f}), primitives::Sphere(),
            Color::Hex(0x232b52));
    AddSphereCollider(ball, kBallRadius).Elastic();
    auto& body = AddBody3D(ball, 0);
    body.freezePosition = {.y = true};
    body.freezeRotation = kAllAxes;
    body.drag = 0;
    body.angularDrag = 0;
    ball.Add<FootBall>().rb = body;
}

const Template kBall("ball", Ball);

/// A message over the table, with a picture and a line.
Node Message(Node canvas, std::string name, Asset<Sprite> picture, std::string_view line, Color color) {
    const Node message = widgets::Panel(canvas, std::move(name), {0, 40, 620, 380}).Hide();
    widgets::Picture(message, "Picture", std::move(picture), {0, 60, 200, 200});
    widgets::Label(message, "Line", line, {0, -110, 560, 90}, {.size = 56, .color = color});
    return message;
}

void Scene(Node root) {
    auto& game = root.Add<MainAction>();
    kit::AddMusic(root, "music/foosball");
    game.stage = root.Add<kit::Stage3D>();
    // The playroom's floor far below the table, which the camera looks down on.
    const Node floor = root.Child("Floor").At(0, -6, 0).SetEuler({90, 0, 0}).SetScale(3.2f);
    kit::AsBackground(AddSprite(floor, "floor", -1000).node());
    Table(root);
    AddBar<Player>(root, "Player", -kBarLine, kOwnBar, Color::Hex(0x4a2e1f));
    AddBar<Rival>(root, "Rival", kBarLine, kRivalBar, Color::Hex(0x232b52));
    game.ballPre = kBall;

    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    // A board beside the table with the clock and the score.
    const Node board = widgets::Group(canvas, "Board", {-60, 0, 220, 300, anchor::kRight});
    widgets::Card(board, "Card", {0, 0, 220, 300});
    widgets::Label(board, "TimeTitle", "时间", {0, 105, 200, 50}, {.size = 34, .color = palette::kSoftInk});
    game.timeText = widgets::Label(board, "Time", "0", {0, 50, 200, 70}, {.size = 60});
    widgets::Label(board, "ScoreTitle", "得分", {0, -30, 200, 50}, {.size = 34, .color = palette::kSoftInk});
    game.scoreText = widgets::Label(board, "Score", "0", {0, -85, 200, 70}, {.size = 60, .color = kOwnBar});
    game.winImg = Message(canvas, "Win", "emoji/trophy", "你真棒！", palette::kOrange);
    game.lostImg = Message(canvas, "Lost", "emoji/flexed-biceps", "别灰心，再来一球！", palette::kInk);
}

const RegisterScene kScene("table_football", Scene);

}  // namespace
}  // namespace orvanta::table_football
