/*
 * Builds the scene out of boxes and widgets and hands the manager the nodes it later shows, hides
 * and copies. Scene loads the roads and makes for each a hidden ground and a template of its
 * blocks, both in level order, so that one index picks the pair. The runner is a template too,
 * copied afresh for each attempt. The manager's OnStarted uses many of the references filled in
 * here, so they must be set before it runs.
 */
#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh_renderer.h"
#include "games/kit/figures.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "road_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::block_road {
namespace {

/// How deep the road and the blocks are, towards and away from the viewer.
constexpr float kRoadDepth = 2, kBlockDepth = 1.6f;
const Color kAsphalt = Color::Hex(0x5b6483), kSoil = Color::Hex(0xc98a4f), kFloor = Color::Hex(0xa86f3d);
const Color kWood = Color::Hex(0xb9774a), kTray = Color::Hex(0xfff3d6);
const Color kPlank = Color::Hex(0xff8f2e), kColumn = Color::Hex(0x38a1f3), kTee = Color::Hex(0xb06cf0);

/// A box of the world, drawn and solid, or only drawn.
Node Piece(Node parent, std::string name, Box box, float depth, Color color, bool solid = true, float z = 0) {
    const Node piece = parent.Child(std::move(name)).At(box.centre.x, box.centre.y, z).SetScale(Vec3{box.size, depth});
    AddMesh(piece, primitives::Cube(), color);
    if (solid) AddBoxCollider3D(piece);
    return piece;
}

// Only the boxes from Pieces() are solid; the back panel and the edges have no colliders, so
// nothing can strike them. An edge is 0.12 wide and centred 0.06 outside the gap, so it ends
// exactly where the hole begins.
void RoadOf(Node parent, const Road& road) {
    for (const Road::Piece& piece : road.Pieces())
        Piece(parent, piece.name, piece.box, kRoadDepth,
              piece.name == "WallRoad"   ? kAsphalt
              : piece.name == "WallSoil" ? kSoil
                                         : kFloor);
    // Behind the road, so that a gap shows as a hole in the ground.
    Piece(parent, "Back", {{0, (kRoadBottom + kRoadTop) / 2 - 0.05f}, {kRoadTo - kRoadFrom, kRoadTop - kRoadBottom}},
          0.1f, Color::Hex(0x7a4f33), false, kRoadDepth / 2 + 0.1f);
    // White edges at the gaps, so that each reads at a glance.
    for (const Gap& gap : road.gaps)
        for (const float edge : {gap.topLeft() - 0.06f, gap.topRight() + 0.06f})
            Piece(parent, "Edge", {{edge, kRoadTop + 0.01f}, {0.12f, 0.03f}}, kRoadDepth, colors::kWhite, false);
}

/// A red cross before the block, shown while it lies on something.
Node Cross(Node block) {
    const Node cross = block.Child("X").At(0, 0, -kBlockDepth / 2 - 0.2f);
    for (const float turn : {45.f, -45.f})
        AddMesh(cross.Child("Bar").SetLocalEuler({0, 0, turn}).SetScale(Vec3{1.0f, 0.18f, 0.05f}), primitives::Cube(),
                Color::Hex(0xf04a3e));
    return cross.Hide();
}

// The blocks become children of the set in the order of road.blocks, and JMGLManager::blocks()
// reads them back in that order, which is why the indices from Road::Solution() fit them.
void BlockSet(Node set, const Road& road, kit::Stage3D& stage) {
    const std::vector<Vec2> places = road.ShelfPlaces();
    for (size_t i = 0; i < road.blocks.size(); ++i) {
        const Shape& shape = road.blocks[i];
        // A block's origin is the middle of its top part, as in ShelfPlaces() and RestOf(). The
        // extra 0.02 holds it just off the shelf. JMGLMove takes this position as the one to
        // return to.
        const Node block = set.Child("Block").At(places[i].x, places[i].y + 0.02f, 0);
        const Color color = shape.kind == Shape::Kind::Plank    ? kPlank
                            : shape.kind == Shape::Kind::Column ? kColumn
                                                                : kTee;
        for (const Box& part : shape.Parts()) Piece(block, "Part", part, kBlockDepth, color);
        Body3D& body = AddBody3D(block, 0);
        // Blocks stay upright and in the plane of play: one that is knocked can slide or fall, but
        // neither tip nor leave z 0.
        body.freezeRotation = kAllAxes;
        body.freezePosition = {.z = true};
        auto& move = block.Add<JMGLMove>();
        move.camera = stage;
        move.shape = shape;
        move.xObj = Cross(block);
    }
}

// The node's origin is at the feet, since the sphere of radius 0.3 sits 0.3 up. The head box runs
// from 0.35 to 1.45 above them and reaches 0.35 to each side, 0.05 further than the sphere, so a
// ledge higher than 0.35 meets the head first.
void Runner(Node runner) {
    Body3D& body = AddBody3D(runner);
    body.freezeRotation = kAllAxes;
    body.freezePosition = {.z = true};
    // The feet carry it; the head is a little wider, so that whatever stands higher than a small step strikes it.
    AddSphereCollider(runner, 0.3f).Offset({0, 0.3f, 0}).friction = 0;
    runner.Add<JMGLCollision>();
    // JMGLCollision tells the head from the feet by this name, so a change here needs the same
    // change there.
    const Node head = runner.Child("PlayerHead");
    AddBoxCollider3D(head, {0.7f, 1.1f, 0.6f}).Offset({0, 0.9f, 0}).friction = 0;
    head.Add<JMGLCollision>();

    Animator& animator =
        kit::AddRunner(runner.Child("Model").SetLocalEuler({0, -70, 0}),
                       {.shirt = Color::Hex(0xff5a4e), .shorts = Color::Hex(0x2b3a67), .height = 1.45f, .head = 1.2f});
    // The three rules exclude one another: die beats run, and run beats idle. The flag is spelled
    // "idel" here and in the manager's SetFlag calls, and the two must agree.
    animator.Go(Animator::kAny, "die").If("die");
    animator.Go(Animator::kAny, "run").If("run").Unless("die");
    animator.Go(Animator::kAny, "idle").If("idel").Unless("run").Unless("die");
}

const Template kRunner("Runner", Runner);

/// The goal: a little house, whose door the runner enters.
void Goal(Node root) {
    // Nothing of the house is solid, so the runner can walk into it. The win comes from the
    // trigger alone, whose near side is at x 7.3; the head, 0.35 ahead of the runner's middle,
    // reaches it at about 6.95, the left edge of the door.
    const Node house = root.Child("Goal");
    Piece(house, "House", {{kGoal + 0.1f, kRoadTop + 0.75f}, {1.1f, 1.5f}}, 1.6f, Color::Hex(0xffcb38), false);
    Piece(house, "Roof", {{kGoal + 0.1f, kRoadTop + 1.6f}, {0.95f, 0.95f}}, 1.7f, Color::Hex(0xf04a3e), false)
        .SetLocalEuler({0, 0, 45});
    Piece(house, "Door", {{kGoal, kRoadTop + 0.5f}, {0.5f, 1.0f}}, 0.1f, Color::Hex(0x6b4a33), false, -0.81f);
    Piece(house, "Pole", {{kGoal - 0.75f, kRoadTop + 1.2f}, {0.08f, 2.4f}}, 0.08f, colors::kWhite, false);
    Piece(house, "Flag", {{kGoal - 0.45f, kRoadTop + 2.15f}, {0.55f, 0.4f}}, 0.05f, Color::Hex(0x47bd5c), false);
    AddBoxTrigger3D(house.Child("GameOver").At(kGoal + 0.3f, kRoadTop + 1, 0), {0.4f, 2, 2});
}

/// What marks the chosen level's tile, so that it stands out from the others at a glance: a thick dark ring around the
/// tile, and a tick on a white disc at its corner.
Node Chosen(Node tile) {
    const Node chosen = widgets::Group(tile, "Chosen", {0, 0, 178, 148});
    Image& ring = widgets::Box(chosen, "Ring", {0, 0, 178, 148}, palette::kInk);
    ring.sprite = "ui/outline";
    ring.borderScale = 1.5f;
    widgets::Picture(chosen, "Disc", "ui/circle", {70, 54, 76, 76});
    widgets::Picture(chosen, "Tick", "ui/tick", {70, 54, 60, 60}, palette::kGreen);
    return chosen;
}

Node LevelSelector(Node canvas, JMGLManager& game) {
    const Node panel =
        widgets::Dialog(canvas, "LevelSelect", "选择关卡", {1160, 900}, [&game] { game.selector.Hide(); });
    auto& group = panel.Child("Levels").Add<ToggleGroup>();
    // A second tap on the chosen tile may leave none chosen; StartGameSelect() checks for that and
    // shows the hint instead.
    group.allowSwitchOff = true;
    for (int level = 0; level < JMGLManager::kLevels; ++level) {
        // Five tiles to a row: level 7 has column 2 and row 1, which puts it at x 0, y 100.
        const Vec2 at{(level % 5 - 2) * 190.f, 240 - (level / 5) * 140.f};
        const Color color = palette::kCrayons[level % std::size(palette::kCrayons)];
        const std::string number = std::to_string(level + 1);
        Image& face = widgets::Box(panel, "Level" + number, {at.x, at.y, 150, 120}, color);
        face.raycastTarget = true;
        widgets::Label(face.node(), "Number", number, {0, 0, 120, 90}, {.size = 54, .color = colors::kWhite});
        auto& toggle = face.node().Add<Toggle>();
        toggle.target = face;
        toggle.group = group;
        toggle.checkmark = Chosen(face.node());
        toggle.isOn = level == 0;
        toggle.checkmark.SetActive(toggle.isOn);
        toggle.onValueChanged.Add([&game](bool on) {
            if (on) game.chooseHint.Hide();
        });
        // Filled in level order, as is the list of locks below: UpdateSelectSuo() pairs the two by
        // index, and StartGameSelect() takes a toggle's index as the level.
        game.togglesList.push_back(toggle);
        const Node lock = widgets::Box(face.node(), "Lock", {0, 0, 150, 120}, palette::kGrey).node();
        widgets::Picture(lock, "Icon", "icons/lock", {0, 0, 70, 70});
        game.suoList.push_back(lock);
    }
    game.chooseHint = widgets::Label(panel, "ChooseHint", "请选择关卡", {0, -272, 600, 48},
                                     {.size = 40, .color = palette::Darker(palette::kRed, 0.2f)})
                          .node()
                          .Hide();
    widgets::TextButton(
        panel, "Start", "开始", {0, -378, 300, 110}, [&game] { game.StartGameSelect(); }, palette::kGreen);
    return panel.parent().Hide();
}

void Scene(Node root) {
    auto& game = root.Add<JMGLManager>();
    auto& stage = root.Add<kit::Stage3D>();
    game.stage = stage;
    game.bgmAudioSource = kit::AddMusic(root, "music/block_road");
    // Behind the world, as far as the rig puts the game's canvas.
    const Node back = widgets::ScreenCanvas(root, "BackCanvas");
    kit::AsBackground(widgets::Backdrop(back, "hills").node());
    game.canvas = back.Get<Canvas>();

    const std::vector<Road> roads = kRoads.Load();
    // This node holds one child per level and nothing else, since StartGame() shows the child at
    // the level's index and hides the others.
    game.levelParent = root.Child("Roads");
    for (size_t level = 0; level < roads.size(); ++level)
        RoadOf(game.levelParent.Child("Road" + std::to_string(level + 1)).Hide(), roads[level]);
    Goal(root);

    // The shelf stays for the run, and holds the blocks that were not used; the tray behind it goes.
    Piece(root, "WallShelf", {{0, kShelfTop - 0.15f}, {kShelfTo - kShelfFrom, 0.3f}}, kBlockDepth + 0.4f, kWood);
    game.selectKuangObj =
        Piece(root, "Tray", {{0, kShelfTop + 1.4f}, {kShelfTo - kShelfFrom + 0.4f, 3.1f}}, 0.1f, kTray, false, 1.3f)
            .Hide();
    // Each template keeps its own copy of its road, because the loaded list ends with this
    // function.
    game.levelSelectParent = root.Child("Blocks");
    for (const Road& road : roads)
        game.blockSets.emplace_back("BlockSet", [road, &stage](Node set) { BlockSet(set, road, stage); });

    game.playerTrans = root.Child("Runners").Child("PlayerStart").At(kRunnerStart, kRoadTop + 0.02f, 0);
    game.playerTemplate = kRunner;

    // Over the world.
    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 1);
    game.uiCanvas = canvas.Get<Canvas>();
    const Node ribbon =
        widgets::Pill(canvas, "LevelRibbon", {0, -75, 300, 84, anchor::kTop}, palette::kPaper).node().Hide();
    // StartGame() shows the ribbon as this label's parent, so the label must stay its direct
    // child.
    game.levelText = widgets::Label(ribbon, "LevelText", "", {0, 0, 270, 70}, {.size = 44});
    game.playBtnObj = widgets::TextButton(
                          canvas, "Play", "出发", {260, 130, 300, 120, anchor::kBottomLeft},
                          [&game] { game.PlayGame(); }, palette::kGreen)
                          .node()
                          .Hide();
    game.SelectButton = widgets::IconButton(
                            canvas, "SelectLevel", "icons/grid", {-330, -60, 96, 96, anchor::kTopRight},
                            [&game] { game.OpenSelector(); }, palette::kOrange)
                            .node();
    game.selector = LevelSelector(canvas, game);
}

const RegisterScene kScene("block_road", Scene);

}  // namespace
}  // namespace orvanta::block_road
