/*
 * Builds the scene in which crossed lines between stars are pulled apart, and registers it under
 * its name. `Scene` adds the `GameManager` first and then fills in its fields as it makes the
 * canvases, labels and looks. Stars and lines are not made here: the manager is given the `Point`
 * and `Line` functions as recipes for them. The sorting orders keep the lines between the sky and
 * the stars.
 */
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "games/kit/dot_line.h"
#include "games/kit/frame_button.h"
#include "games/kit/rules_card.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"
#include "untangle_game.h"

namespace orvanta::untangle_lines {
namespace {

/// The sky lies behind the lines, and the stars and the controls before them.
constexpr int kSkyOrder = -1, kLineOrder = 0, kStarsOrder = 1;
/// In canvas units: a star's reach for a finger, its picture, and a line's band, of which each look fills a part.
constexpr float kPointSize = 130, kStarSize = 100, kLineWidth = 30;
constexpr float kBarHeight = 84, kBoardRim = 80;

// The halo reaches 65 units from the middle and the star 50, so a finger may land 15 units outside
// the star and still take hold.
void Point(Node point) {
    point.Size(kPointSize, kPointSize);
    // A faint halo, which takes the finger around the star.
    point.Add<Image>("ui/glow", colors::kWhite.WithAlpha(0.16f));
    auto& item = point.Add<DragItem>();
    item.midPoint = widgets::Picture(point, "MidPoint", "star_calm", {0, 0, kStarSize, kStarSize});
    item.colorSprites = {"star_calm", "star_worried", "star_upset"};
}

void Line(Node line) {
    auto& band = line.Add<LineRenderer>();
    band.sortingOrder = kLineOrder;
    band.SetTint(colors::kWhite);
    line.Add<kit::DotLine>();
    line.Add<LineDrawer>().width = kLineWidth;
}

// Each call makes a material of its own, so the three looks can carry different textures.
std::shared_ptr<Material> LineLook(Asset<Texture> across) {
    auto material = Material::Create();
    material->mainTexture = std::move(across);
    return material;
}

void Bar(Node canvas, GameManager& game) {
    const Node bar = widgets::Group(canvas, "Bar", {0, 20 + kBarHeight / 2, 760, kBarHeight + 16, anchor::kBottom});
    // The pill ends at x = 250 (-60 + 310) and the home button starts at 272 (320 - 48), so
    // widening either soon makes them meet.
    const Node pill = widgets::Pill(bar, "Info", {-60, 0, 620, kBarHeight}, palette::kNight.WithAlpha(0.85f)).node();
    const widgets::TextStyle style{.size = 40, .color = palette::kWhite};
    game.levelText = widgets::Label(pill, "Level", "", {-175, 0, 230, 70}, style);
    game.stepNumberText = widgets::Label(pill, "Steps", "", {110, 0, 330, 70}, {.size = 40, .color = palette::kYellow});
    // The press action is left empty because the `GameGlobalBtn` added below does the quitting.
    widgets::IconButton(bar, "Return", "icons/home", {320, 0, 96, 96}, {}, palette::kRed)
        .node()
        .Add<kit::GameGlobalBtn>(kit::GameGlobalBtn::Btn_Type::Quit);
}

void Scene(Node root) {
    auto& game = root.Add<GameManager>();
    game.music = kit::AddMusic(root, "music/knotted_stars");

    const Node sky = widgets::ScreenCanvas(root, "Sky", kSkyOrder);
    kit::AsBackground(widgets::Backdrop(sky, "night_sky").node());
    // Where the stars may go.
    auto& board =
        widgets::Picture(sky, "Board", "ui/outline", {0, 0, 2 * kBoardHalf.x + kBoardRim, 2 * kBoardHalf.y + kBoardRim},
                         colors::kWhite.WithAlpha(0.18f));
    board.type = Image::Type::Sliced;
    board.preserveAspect = false;
    game.otherCanvases.push_back(sky.Get<Canvas>());

    const Node canvas = widgets::ScreenCanvas(root, "Canvas", kStarsOrder);
    game.canvas = canvas.Get<Canvas>();
    // Exactly the board's size, without the rim drawn around it, so a star's place in the panel
    // runs over the same range as the places in the level file.
    game.levelPanel = widgets::Group(canvas, "LevelPanel", {0, 0, 2 * kBoardHalf.x, 2 * kBoardHalf.y});
    game.recoveryRoot = widgets::Group(canvas, "Recovery").Hide();
    game.dragItemClone = {"Point", Point};
    game.lineDrawerClone = {"Line", Line};
    // From no crossing to many, in step with the calm, worried and upset sprites of a star.
    game.materials = {LineLook("line_calm"), LineLook("line_one"), LineLook("line_many")};
    Bar(canvas, game);
    kit::AddRulesCard(canvas);
}

const RegisterScene kScene("untangle_lines", Scene);

}  // namespace
}  // namespace orvanta::untangle_lines
