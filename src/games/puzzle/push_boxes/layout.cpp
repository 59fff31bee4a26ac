/*
 * Builds the object tree of the "push_boxes" scene and hands the game and the screen their parts.
 * The scene function adds the screen component first, then the ground, the board with the game on
 * it, and last the canvas with its buttons. Walls, targets, boxes, the figure and the floor are
 * not placed here: the game receives each as a template. The button callbacks hold references to
 * the game and the screen, so both components must exist before the buttons are made and must
 * outlive them.
 */
#include "engine/render/particle_system.h"
#include "games/kit/arrows.h"
#include "games/kit/scenery.h"
#include "push_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::push_boxes {
namespace {

using namespace widgets;

/// The board stands a little left of the middle, clear of the arrows at 4:3 too.
constexpr Vec2 kBoardAt{-0.7f, -0.25f};
constexpr int kBehindAll = -1000;
constexpr Color kSparkles[] = {Color::Hex(0xFFD23F), Color::Hex(0xFFFFFF), Color::Hex(0x7FE3FF)};

/// A unit's object: its component, and its picture on the first child.
template <typename Unit>
Unit& UnitOf(Node node, EUnitType type, Asset<Sprite> sprite) {
    AddSprite(node.Child("Img"), std::move(sprite));
    auto& unit = node.Add<Unit>();
    unit._unitType = type;
    return unit;
}

void Effect(Node node) {
    auto& particles = node.Add<ParticleSystem>();
    particles.sprite = "spark";
    particles.colors.assign(std::begin(kSparkles), std::end(kSparkles));
    particles.playOnShow = false;
    particles.burst = 18;
    particles.speed = {1, 2.2f};
    particles.size = {0.12f, 0.26f};
    particles.lifetime = {0.4f, 0.8f};
    particles.sortingOrder = 500;
    node.Add<DestroyOnPlayOver>();
}

void BoxUnit(Node node) {
    auto& box = UnitOf<Box>(node, EUnitType::BOX, "box_off");
    // Index 0 is the picture off a target and index 1 the one on it. Index 0 repeats the sprite
    // the unit is created with, so both have to change together.
    box._imgSprites[0] = "box_off";
    box._imgSprites[1] = "box_on";
    box.effect = Template("Effect", Effect);
}

void RoleUnit(Node node) {
    node.Add<AudioSource>(Asset<AudioClip>("sfx/step"));
    UnitOf<Role>(node, EUnitType::ROLE, "mover");
}

void FloorTile(Node node) { AddSprite(node.Child("Img"), "floor").sortingLayer = SortingLayer::Ground; }

void Buttons(Node canvas, PushBoxGame& game, SokobanUIManager& screen) {
    kit::ArrowPad(canvas, [&game](kit::Direction way) {
        // Indexed by the pad's direction value, whose order differs from that of EDir. Pad value 0
        // gives RIGHT, which the game receives as 3; pad value 3 gives DOWN, received as 1.
        constexpr EDir kWays[] = {EDir::RIGHT, EDir::UP, EDir::LEFT, EDir::DOWN};
        game.OnClickArrow(static_cast<int>(kWays[static_cast<int>(way)]));
    });
    IconButton(
        canvas, "Revoke", "icons/replay", {70, 165, 150, 150, anchor::kBottomLeft}, [&game] { game.OnClickRevoke(); },
        palette::kOrange)
        .node()
        .SetLayerOfTree(layers::kCanvas2d);
    Label(canvas, "RevokeText", "撤销", {45, 62, 200, 56, anchor::kBottomLeft},
          {.size = 36, .color = palette::kWhite, .outline = palette::kInk})
        .node()
        .SetLayer(layers::kCanvas2d);
    screen.SelectButton = IconButton(
                              canvas, "SelectButton", "icons/grid", {-300, -60, 90, 90, anchor::kTopRight},
                              [&screen] { screen.OpenSelect(); }, palette::kPurple)
                              .node()
                              .SetLayerOfTree(layers::kCanvas2d);
    Node plaque = Pill(canvas, "LevelPlaque", {0, -60, 260, 76, anchor::kTop}, palette::kPaper).node();
    // The screen keeps a plain pointer into the plaque's tree, so the label must live as long as
    // the screen uses it. The text stays empty here because no level is known yet.
    screen.levelText = &Label(plaque, "LevelText", "", {0, 0, 240, 60}, {.size = 38, .color = palette::kInk});
    screen.levelPlaque =
        kit::InOwnColors(plaque).Hide();  // until a level is started by choice or by the next-level button
}

void Scene(Node root) {
    // The screen starts first: it measures the view, which the ground then fills.
    auto& screen = root.Add<SokobanUIManager>();
    screen.bgmSource = root.Add<AudioSource>(Asset<AudioClip>("music/push_boxes"));
    screen.bgmSource->loop = true;
    screen.clickSource = root.Child("Click").Add<AudioSource>(Asset<AudioClip>("sfx/click"));

    const Node ground = root.Child("Ground").At(0, 0, 10);
    SpriteRenderer& backdrop = AddSprite(ground, "warehouse", kBehindAll);
    backdrop.sortingLayer = SortingLayer::Far;
    ground.Add<Ground>();
    kit::AsBackground(ground);

    const Node board = root.Child("Board").At(kBoardAt.x, kBoardAt.y);
    // Adding the component does not start it yet, which leaves room to fill in its templates
    // below; they must be set before the first frame runs.
    auto& game = board.Add<PushBoxGame>();
    game._elements = board.Child("Elements");
    // Targets and walls need no behaviour of their own, so both use the plain base unit and differ
    // just in type and picture.
    game.target = Template("Target", [](Node node) { UnitOf<UnitBase>(node, EUnitType::TARGET, "target"); });
    game.block = Template("Wall", [](Node node) { UnitOf<UnitBase>(node, EUnitType::BLOCK, "wall"); });
    game.box = Template("Box", BoxUnit);
    game.role = Template("Role", RoleUnit);
    game.floor = Template("Floor", FloorTile);

    const Node canvas = ScreenCanvas(root);
    screen.canvas = canvas.Get<Canvas>();
    Buttons(canvas, game, screen);
}

const RegisterScene kScene("push_boxes", Scene);

}  // namespace
}  // namespace orvanta::push_boxes
