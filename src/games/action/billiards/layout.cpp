/*
 * Builds the pool scene and registers it by name. The table's parts are derived from one set of
 * measures, so that bed, cushions, pocket blocks and rails fit together, and one ball template
 * serves both the rack and the cue ball. The scene function puts the controlling components on the
 * root, links them, and hands them the nodes they work on, such as the cue, the aim line and the
 * cameras. The widgets come last, because their handlers call back into those components.
 */
#include "billiards.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "treatment/scene_manager.h"

namespace orvanta::billiards {
namespace {

const Color kFelt = Color::Hex(0x2e9e6b), kCushion = Color::Hex(0x23865a), kRail = Color::Hex(0x8a4f2a);
const Color kRailTop = Color::Hex(0xa86536), kPocket = Color::Hex(0x1b1b26), kFloor = Color::Hex(0x6e5a8f);
const Color kShaft = Color::Hex(0xf1d39a), kButt = Color::Hex(0x5a2f1c);
const Color kTip = Color::Hex(0x3d7bd9), kSpot = colors::kWhite.WithAlpha(0.6f);
const Color kShadowColor = colors::kBlack.WithAlpha(0.35f);

/// The cushions' inner faces: a ball that touches one stands just on the bed's edge.
constexpr float kInnerX = ConstOfGame::kBedHalfX + ConstOfGame::kBallRadius;
// Worked out, the faces stand at x 6.1 + 0.5 = 6.6 and z 12.3 + 0.5 = 12.8. Cushions, rails and
// pockets are measured from these two, so a change to the bed's limits moves them together.
constexpr float kInnerZ = ConstOfGame::kBedHalfZ + ConstOfGame::kBallRadius;
constexpr float kBedTop = ConstOfGame::kBedY - ConstOfGame::kBallRadius;
/// The openings: a corner leaves this much of each cushion free, and the side pockets this much about z 0.
constexpr float kCornerGap = 1.3f, kSideGap = 0.9f;
// With the bed's top at 0.48 a cushion reaches up to 1.18, above the ball centres at 0.98, so a
// rolling ball meets its upright face and not its upper edge.
constexpr float kCushionWidth = 0.6f, kCushionHeight = 0.7f, kRailWidth = 0.9f;

Node Block(Node parent, std::string name, Vec3 at, Vec3 size, Color color) {
    const Node block = parent.Child(std::move(name)).At(at.x, at.y, at.z).SetScale(size);
    AddMesh(block, primitives::Cube(), color);
    return block;
}

/// A cushion: tagged for the aim, which stops the ghost ball at it.
void Cushion(Node table, Vec3 at, Vec3 size) {
    const Node cushion = Block(table, "Cushion", at, size, kCushion).SetTag("table");
    AddBoxCollider3D(cushion).friction = 0.2f;
}

/// A pocket: a dark mouth on the bed, and a block behind the opening that the ball touches as it drops in.
void Pocket(Node table, Vec2 at, float turn) {
    const Node mouth = table.Child("PocketMouth").At(at.x, kBedTop + 0.01f, at.y).SetScale(Vec3{1.9f, 0.02f, 1.9f});
    AddMesh(mouth, primitives::Cylinder(), kPocket).lit = false;
    const Node pocket = table.Child("Pocket").At(at.x, ConstOfGame::kBedY, at.y);
    pocket.SetEuler({0, turn, 0}).SetTag("table");
    AddBoxCollider3D(pocket, {2.4f, 1.2f, 0.6f});
    pocket.Add<Cube>().BallinEffect = "bl_pocket";
}

void Table(Node table) {
    const Node bed = table.Child("Bed").At(0, kBedTop - 0.25f, 0);
    const float feltX = kInnerX + kCushionWidth, feltZ = kInnerZ + kCushionWidth;
    // Seen from above only: its top is all that shows.
    AddMesh(bed.Child("Felt").At(0, 0.25f, 0).SetScale(Vec3{2 * feltX, 1, 2 * feltZ}), primitives::Plane(), kFelt).lit =
        false;
    // Reaches 2 beyond the inner faces on each side, to x 8.6 and z 14.8, so the floor goes on
    // under the openings and holds a ball up until it meets the pocket block behind.
    AddBoxCollider3D(bed, {2 * kInnerX + 4, 0.5f, 2 * kInnerZ + 4}).friction = 0.2f;
    // The cue ball's spot and the head of the rack.
    for (const float z : {ConstOfGame::CUEBALL_POSITION.z, 4.8f})
        AddMesh(table.Child("Spot").At(0, kBedTop + 0.005f, z).SetScale(Vec3{0.25f, 0.01f, 0.25f}),
                primitives::Cylinder(), kSpot)
            .lit = false;

    const float y = kBedTop + kCushionHeight / 2;
    // 12.8 - 1.3 - 0.9 = 10.6, so each side cushion runs from z 0.9 to 11.5. It must end short of
    // `kEndCushionZ` (12.2), since CushionDistance tells end cushions from side ones by the hit's
    // z alone.
    const float sideLength = kInnerZ - kCornerGap - kSideGap;
    for (const float sx : {-1.f, 1.f}) {
        for (const float sz : {-1.f, 1.f})
            Cushion(table, {sx * (kInnerX + kCushionWidth / 2), y, sz * (kSideGap + sideLength / 2)},
                    {kCushionWidth, kCushionHeight, sideLength});
        Cushion(table, {0, y, sx * (kInnerZ + kCushionWidth / 2)},
                {2 * (kInnerX - kCornerGap), kCushionHeight, kCushionWidth});
    }
    // The wooden rails around it all.
    const float outX = kInnerX + kCushionWidth, outZ = kInnerZ + kCushionWidth, railY = kBedTop + 0.3f;
    for (const float s : {-1.f, 1.f}) {
        // The side rails take in the corners and the end rails fit between them, 2 * 7.2 = 14.4
        // long, so the blocks do not overlap. Block gives them a mesh but no collider: it is the
        // cushions that stop a ball.
        Block(table, "Rail", {s * (outX + kRailWidth / 2), railY, 0}, {kRailWidth, 0.9f, 2 * (outZ + kRailWidth)},
              kRail);
        Block(table, "Rail", {0, railY, s * (outZ + kRailWidth / 2)}, {2 * outX, 0.9f, kRailWidth}, kRail);
        Block(table, "RailTop", {s * (outX + kRailWidth / 2), railY + 0.46f, 0},
              {kRailWidth * 0.6f, 0.02f, 2 * (outZ + kRailWidth) - 0.3f}, kRailTop);
        Block(table, "RailTop", {0, railY + 0.46f, s * (outZ + kRailWidth / 2)},
              {2 * outX - 0.3f, 0.02f, kRailWidth * 0.6f}, kRailTop);
    }
    // Four corners and the middle of each long side; the blocks stand just beyond the openings.
    const float cx = kInnerX + 0.35f, cz = kInnerZ + 0.35f;
    for (const float sx : {-1.f, 1.f}) {
        // The block is thin along its own z, and a turn of T sends that axis to (sin T, cos T) in
        // x and z. At the corner (+, +) 45 degrees points it outwards along the diagonal; where
        // the signs differ it takes -45, so the broad face looks at the table from each corner.
        for (const float sz : {-1.f, 1.f}) Pocket(table, {sx * cx, sz * cz}, sx * sz > 0 ? 45.f : -45.f);
        // At 90 degrees the 2.4 runs along z and covers the opening of 1.8 with 0.3 to spare at
        // each end. The centre at 6.9 less half the thickness, 0.3, puts the face at 6.6, level
        // with the side cushions.
        Pocket(table, {sx * (kInnerX + 0.3f), 0}, 90);
    }
    // Beneath everything: a ball that jumps the cushions still drops into a pocket, and the turn goes on.
    const Node catchAll = table.Child("CatchAll").At(0, -4, 0);
    AddBoxCollider3D(catchAll, {80, 1, 80});
    catchAll.Add<Cube>().BallinEffect = "bl_pocket";
}

/// The ball template: tagged, rolling, with its shadow and its click.
void Ball(Node ball) {
    ball.SetTag(BallScript::kTag);
    AddMesh(ball, primitives::SmallSphere(), colors::kWhite);
    auto& collider = AddSphereCollider(ball, ConstOfGame::kBallRadius);
    collider.friction = 0.2f;
    collider.bounciness = 1;
    auto& body = AddBody3D(ball);
    body.mass = 1;
    body.angularDrag = 0;
    ball.Add<BallScript>().BallHit = "bl_click";
    const Node shadow = ball.Child("Shadow");
    shadow.Add<Shadow>();
    AddMesh(shadow.Child("Disc")
                .SetLocalRotation(glm::inverse(glm::normalize(Quat(-1.0053097f, 1, 0, 0))))
                .SetScale(Vec3{0.9f, 0.01f, 0.9f}),
            primitives::Cylinder(), kShadowColor)
        .lit = false;
}

const Template kBallTemplate("Ball", Ball);

/// The cue: its pivot stands at the cue ball, and the stick behind it along its pivot's z.
Node Cue(Node root, Node& stick) {
    // Turning this pivot about y swings the stick round the cue ball; `stick` goes back through
    // the parameter so that the caller can also move it along z by itself.
    const Node pivot = root.Child("CueObject");
    stick = pivot.Child("Cue").At(0, 0, -1);
    // The quarter turn about x lays the cylinders' y axis along z, so negative y runs backwards,
    // away from the ball. The parts meet end to end at -0.2 and -6.2. With the stick at -1, the
    // tip's face is half a unit behind a ball of radius 0.5.
    const Node along = stick.Child("Stick").SetLocalEuler({90, 0, 0});
    AddMesh(along.Child("Tip").At(0, -0.1f, 0).SetScale(Vec3{0.22f, 0.2f, 0.22f}), primitives::Cylinder(), kTip);
    AddMesh(along.Child("Shaft").At(0, -3.2f, 0).SetScale(Vec3{0.24f, 6, 0.24f}), primitives::Cylinder(), kShaft);
    AddMesh(along.Child("Butt").At(0, -7.7f, 0).SetScale(Vec3{0.34f, 3, 0.34f}), primitives::Cylinder(), kButt);
    return pivot;
}

Text& Line(Node parent, std::string name, std::string_view text, widgets::Place place, Color color) {
    return widgets::Label(parent, std::move(name), text, place, {.size = 44, .color = color});
}

/// A button that turns the cue while it is held.
void TurnButton(Node canvas, std::string name, Asset<Sprite> icon, widgets::Place place, GameLayer& layer, int way) {
    Button& button = widgets::IconButton(canvas, std::move(name), std::move(icon), place);
    auto& events = button.node().GetOrAdd<PointerEvents>();
    // The handlers keep a reference to the layer, which must therefore outlive the button; it sits
    // on the root that the canvas hangs from. Way 1 turns left and any other value right, and both
    // end in the same OnPointUp.
    events.onDown.Add([&layer, way](const PointerEvent&) { way == 1 ? layer.OnClickLeft() : layer.OnClickRight(); });
    events.onUp.Add([&layer](const PointerEvent&) { layer.OnPointUp(); });
}

void Scene(Node root) {
    auto& layer = root.Add<GameLayer>();
    auto& logic = root.Add<Logic>();
    auto& cam = root.Add<CamControl>();
    auto& power = root.Add<PowerBar>();
    layer.logic = logic;
    layer.camControl = cam;
    layer.powerBar = power;
    layer.startSound = "bl_strike";
    logic.bgm = kit::AddMusic(root, "music/billiards");
    logic._camControl = cam;
    cam.logic = logic;

    // The room's floor, far below the table; visual stimulation puts its gratings here instead.
    cam.box08 = root.Child("box08");
    AddMesh(cam.box08.Child("Floor").At(0, -6, 0).SetScale(Vec3{160, 1, 160}), primitives::Plane(), kFloor).lit = false;

    const Node table = root.Child("Table");
    Table(table);
    auto& rack = table.Child("Rack").Add<InitAllBalls>();
    rack.ball = kBallTemplate;
    layer.initClass = rack;

    const Node cueBall = Node::Instantiate(kBallTemplate, table);
    cueBall.SetName("CueBall").SetPosition(ConstOfGame::CUEBALL_POSITION);
    cueBall.Get<MeshRenderer>().texture = Asset<Texture>("snooker0");
    layer.cueBall = logic.cueBall = cam.cueBall = cueBall;

    logic.cueObject = Cue(root, logic.cue);

    // The aim line and the ghost ball with its ring.
    logic.line = root.Child("Line");
    const Node stripe = logic.line.Child("Stripe").SetScale(Vec3{40, 1, 10});
    auto& stripeMesh = AddMesh(stripe, primitives::Plane(), colors::kWhite.WithAlpha(0.9f));
    stripeMesh.texture = Asset<Texture>("aim_line");
    stripeMesh.lit = false;
    logic.assistBall = root.Child("AssistBall");
    auto& aim = logic.assistBall.Add<CalculateLine>();
    aim.line = logic.line;
    aim.cueBall = cueBall;
    aim.lineRenderer = stripeMesh;
    aim.ghost =
        AddMesh(logic.assistBall.Child("Ghost").SetScale(0.98f), primitives::Sphere(), colors::kWhite.WithAlpha(0.55f));
    aim.ghost->lit = false;
    // With the ghost's centre at 0.98 the ring fills y 0.50 to 0.52: clear of the felt at 0.48,
    // and no lower than the top of the pocket mouths at 0.50.
    aim.ring = logic.assistBall.Child("Ring").At(0, -0.47f, 0).SetScale(Vec3{1.5f, 0.02f, 1.5f});
    AddMesh(aim.ring, primitives::Cylinder(), aim.particle).lit = false;

    for (int i = 0; i < 7; ++i) cam.cameras[i] = root.Child("Camera" + std::to_string(i));
    cam.cameras[4].SetPosition({0, 9, -24}).LookAt(ConstOfGame::CUEBALL_POSITION);

    // The board and the controls stand beside the table, clear of the frame's corners.
    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 10);
    auto& ui = canvas.Add<TableUIManager>();
    ui.canvas = canvas.Get<Canvas>();
    ui.hintObj = widgets::Group(canvas, "Hint", {0, -52, 640, 80, anchor::kTop});
    widgets::Pill(ui.hintObj, "Back", {0, 0, 380, 76}, palette::kPaper.WithAlpha(0.92f));
    ui.hintText = Line(ui.hintObj, "Text", "你的回合", {0, 0, 320, 70}, palette::kRed);
    const Node board = widgets::Group(canvas, "Board", {0, 52, 760, 80, anchor::kBottom});
    widgets::Pill(board, "Back", {0, 0, 620, 76}, palette::kPaper.WithAlpha(0.92f));
    ui.jinQiuText = Line(board, "Mine", "", {-150, 0, 280, 70}, palette::kRed);
    ui.aiJinQiuText = Line(board, "Computer", "", {150, 0, 280, 70}, palette::kBlue);
    for (auto [source, name, clip] :
         {std::tuple{&ui.clickSound, "Click", "sfx/click"}, std::tuple{&ui.zhuangJiSound, "Collision", "bl_click"},
          std::tuple{&ui.qiuJinDongSound, "Pocket", "bl_point"}}) {
        *source = canvas.Child(name).Add<AudioSource>();
        (*source)->clip = clip;
    }

    power.maskSlider = widgets::Group(canvas, "Power", {60, 0, 150, 560, anchor::kLeft});
    widgets::Card(power.maskSlider, "Card", {0, 0, 150, 560});
    widgets::Label(power.maskSlider, "Title", "力度", {0, 235, 130, 60}, {.size = 40, .color = palette::kInk});
    Slider& slider = widgets::SliderBar(power.maskSlider, "Slider", {0, -25, 440, 90}, palette::kOrange);
    // Built lying down, 440 by 90, then stood up: it takes y -245 to 195 on the card, below the
    // title, which starts at 205. Its left end becomes the bottom.
    slider.node().SetLocalEuler({0, 0, 90});
    // Not 0: by Power, 0.1 gives int(2.2) = 2 bars and a speed of 1 / 22 * 50, about 2.3, whereas
    // one bar gives 0 and the ball would stay put. The full 22 bars give 21 / 22 * 50, about 47.7.
    slider.minValue = 0.1f;
    slider.maxValue = 1;
    power.slider = slider;
    power.sliderContext = slider.fill.Get<Image>();

    Button& strike = widgets::TextButton(canvas, "PlayBtn", "击球", {-60, 0, 220, 120, anchor::kRight},
                                         [&layer] { layer.OnClcikPlay(); });
    layer.playBtn = strike.node();
    TurnButton(canvas, "Left", "turn_left", {-105, 180, 130, 130, anchor::kRight}, layer, 1);
    TurnButton(canvas, "Right", "turn_right", {-105, -180, 130, 130, anchor::kRight}, layer, 2);

    ui.gameOverPanel = widgets::Panel(canvas, "GameOverPanel", {0, 0, 760, 420});
    // Index 0 is the win and index 1 the loss. Both titles lie in the same place, so only one may
    // be shown at a time.
    ui.gameOverTitle[0] = widgets::Label(ui.gameOverPanel, "WinTitle", "胜利", {0, 150, 600, 70}).node();
    ui.gameOverTitle[1] = widgets::Label(ui.gameOverPanel, "LoseTitle", "失败", {0, 150, 600, 70}).node();
    ui.gameContextText = widgets::Label(ui.gameOverPanel, "Content", "", {0, 0, 680, 220});
    widgets::TextButton(ui.gameOverPanel, "Replay", "再玩一次", {0, -150, 300, 90}, [&ui] { ui.OnClickReStart(); });
}

// Objects at namespace scope in one file are built in order of appearance, so the ball template
// exists before the scene is registered.
const RegisterScene kScene("billiards", Scene);

}  // namespace
}  // namespace orvanta::billiards
