/*
 * Builds the letter game's scene: a back canvas with the backdrop and board, a front canvas with
 * the two letter rows, and templates from which the game clones tiles and curves for each level.
 * The sorting orders put the curves between the two canvases. Rows and curve ends share the
 * constants below, so that a curve's foot falls under its top letter and its end above the bottom
 * row.
 */
#include "engine/render/line_renderer.h"
#include "games/kit/scenery.h"
#include "letter_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::letter_lines {
namespace {

/// The board of the curves between the rows, below the frame's slots; the rows and ends in canvas units.
constexpr widgets::Place kBoard{0, -40, 1560, 900};
// With tiles 130 high and ends 128 high, the ends reach down to -250 - 64 = -314 and the bottom
// tiles up to -400 + 65 = -335, so they stay apart.
constexpr float kTopRowY = 310, kCurveTopY = 225, kCurveEndY = -250, kBottomRowY = -400;
constexpr float kTile = 130, kEnd = 128, kFoot = 30;
/// In world units.
constexpr float kLineWidth = 0.09f;
/// The back canvas, the curves and the letters, back to front.
constexpr int kBackOrder = -1, kLineOrder = 0, kFrontOrder = 1;

void Tile(Node tile) {
    tile.Size(Vec2{kTile});
    tile.Add<Image>().sprite = "tile";
    widgets::Label(tile, "Text", "", {0, 6, kTile - 16, kTile - 16},
                   {.size = 92, .color = palette::kInk, .outline = palette::kInk});
}

// Both rows are cloned from this. A tile without a drag action takes no presses, which keeps the
// top row still.
void DraggableTile(Node tile) {
    Tile(tile);
    tile.Add<ConnectionCharacterDragItem>();
}

void Curve(Node curve) {
    auto& line = curve.Add<ConnectionCharacterLine>();
    auto& renderer = curve.Add<LineRenderer>();
    renderer.SetWidth(kLineWidth);
    renderer.sortingOrder = kLineOrder;
    line.pointUp = widgets::Picture(curve, "Up", "ui/circle", {0, kCurveTopY, kFoot, kFoot}, palette::kInk).node();
    line.pointDown = widgets::Picture(curve, "Down", "end", {0, kCurveEndY, kEnd, kEnd}).node();
    // A drop is judged by a raycast under the finger, so an end point that took no hits could not
    // be matched.
    line.pointDown.Get<Image>().raycastTarget = true;
}

void Scene(Node root) {
    const Node back = widgets::ScreenCanvas(root, "Back", kBackOrder);
    kit::AsBackground(widgets::Backdrop(back, "kite_field").node());
    Image& board = widgets::Picture(back, "Board", "board", kBoard);
    board.type = Image::Type::Sliced;
    board.raycastTarget = false;

    const Node canvas = widgets::ScreenCanvas(root, "Canvas", kFrontOrder);
    auto& game = root.Add<ConnectionCharacterGameManager>();
    game.canvas = canvas.Get<Canvas>();
    game.backCanvas = back.Get<Canvas>();
    game.lineGroup = widgets::Group(canvas, "Lines", {0, 0, 0, 0});
    game.topcharacterGroup = widgets::Group(canvas, "Top", {0, kTopRowY, 0, 0});
    game.bottomcharacterGroup = widgets::Group(canvas, "Bottom", {0, kBottomRowY, 0, 0});
    game.characterClone = Template("Letter", DraggableTile);
    game.lineItemClone = Template("Curve", Curve);
    game.materials = {palette::kInk, palette::Darker(palette::kPurple, 0.3f), palette::Darker(palette::kGreen, 0.4f),
                      palette::Darker(palette::kBrown, 0.3f)};
    // This leaves 1440 units. Ten letters then stand 144 apart, with the outer centres at 648 and
    // their edges at 713, inside the board's 780.
    game.rowWidth = kBoard.width - 120;
    game.music = kit::AddMusic(root, "music/letter_lines");
}

const RegisterScene kScene("007ConnectionCharaterGamePrefab", Scene);

}  // namespace
}  // namespace orvanta::letter_lines
