/*
 * Builds the scene of the one-stroke game and registers it under the name that opens it. The
 * scenery goes on a canvas ordered behind, the game and its controls on one in front. The game
 * component sits on a clear box larger than the screen, and Scene hands it the canvases, labels
 * and music that it works with. The buttons hold no state: each calls straight into that one
 * component.
 */
#include "games/kit/scenery.h"
#include "stroke_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::one_stroke {
namespace {

/// The figure's middle on the canvas, below the frame's slots, and the column of controls at the right.
constexpr Vec2 kFigureMiddle{-60, -30};
// The controls reach from 650 to 870 across, 120 clear of the board, whose right edge is at -60 +
// 590 = 530.
constexpr float kControlsX = 760, kButton = 120;
constexpr int kBackOrder = -1, kFrontOrder = 1;

void Scene(Node root) {
    const Node back = widgets::ScreenCanvas(root, "Back", kBackOrder);
    kit::AsBackground(widgets::Backdrop(back, "star_sky").node());
    Image& board = widgets::Picture(back, "Board", "sky_board", {kFigureMiddle.x, kFigureMiddle.y, 1180, 860});
    board.type = Image::Type::Sliced;
    board.raycastTarget = false;

    const Node main = widgets::ScreenCanvas(root, "main", kFrontOrder);
    // The whole screen takes the presses that no control takes.
    Image& touch = widgets::Box(main, "Touch", {0, 0, 4000, 3000}, colors::kClear);
    touch.raycastTarget = true;
    // The button handlers below capture this component by reference and run long after Scene has
    // returned, so it must live as long as they do.
    auto& game = touch.node().Add<OneStrokeGame>();
    game.canvas = main.Get<Canvas>();
    game.backCanvas = back.Get<Canvas>();
    // A group without size at the board's own middle, so that the figure stays centred on a board
    // that belongs to the other canvas.
    game.figureRoot = widgets::Group(main, "Figure", {kFigureMiddle.x, kFigureMiddle.y, 0, 0});
    game.themes = {
        {palette::kYellow, palette::Lighter(palette::kYellow, 0.5f), palette::kYellow},
        {palette::Lighter(palette::kTeal, 0.3f), palette::Lighter(palette::kTeal, 0.6f), palette::kTeal},
        {palette::Lighter(palette::kPink, 0.2f), palette::Lighter(palette::kPink, 0.6f), palette::kPink},
    };

    const Node controls = widgets::Group(main, "Controls", {kControlsX, -40, 220, 640});
    widgets::Card(controls, "NameCard", {0, 250, 200, 76}, palette::kNight.WithAlpha(0.7f));
    game.packageName =
        widgets::Label(controls, "PackageName", "", {0, 250, 180, 60}, {.size = 36, .color = palette::kYellow});
    widgets::IconButton(
        controls, "Hint", "icons/bulb", {0, 100, kButton, kButton}, [&game] { game.ShowHint(); }, palette::kOrange);
    game.hintCount = widgets::Label(controls, "HintCount", "", {50, 150, 70, 44},
                                    {.size = 32, .color = colors::kWhite, .outline = palette::kInk});
    widgets::IconButton(controls, "Undo", "icons/back", {0, -60, kButton, kButton}, [&game] { game.Undo(); });
    // The node is kept because the bot taps it when a drawing has left the figure's stroke.
    game.restartButton = widgets::IconButton(
                             controls, "Restart", "icons/replay", {0, -220, kButton, kButton},
                             [&game] { game.Restart(); }, palette::kGreen)
                             .node();
    game.music = kit::AddMusic(root, "music/one_stroke");
}

const RegisterScene kScene("113YiBiHuaXian", Scene);

}  // namespace
}  // namespace orvanta::one_stroke
