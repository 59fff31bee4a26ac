/*
 * Builds the scene of the picture game and hands its parts to MainAction, which finds its labels,
 * groups and music through the fields filled here. Scene makes the canvas and the component first,
 * then Bar and LevelPanel add their nodes and store them in it.
 */
#include "games/kit/frame_button.h"
#include "games/kit/scenery.h"
#include "spot_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::spot_differences {
namespace {

/// The pair lies a little high, to leave the bar room below it.
constexpr float kPairY = 8, kBarY = -472;

// The opening texts repeat rules kept elsewhere: "0 / 5" matches kDifferences and "60" matches
// Round::kSeconds, so they change together.
void Bar(Node canvas, MainAction& game) {
    const Node bar = kit::GameBar(canvas, kBarY);
    const widgets::TextStyle style{.size = 38, .color = palette::kInk};
    widgets::Picture(bar, "Found", "emoji/magnifying-glass-tilted-left", {-230, 0, 56, 56});
    game.countText = widgets::Label(bar, "Count", "0", {-165, 0, 90, 60}, style);
    game.fractionText = widgets::Label(bar, "Fraction", "0 / 5", {0, 0, 170, 60}, style);
    widgets::Picture(bar, "Clock", "emoji/stopwatch", {135, 0, 56, 56});
    game.timeText = widgets::Label(bar, "Time", "60", {205, 0, 90, 60}, style);
    kit::InOwnColors(bar);
}

void LevelPanel(Node canvas, MainAction& game) {
    const Node panel = widgets::Dialog(canvas, "LevelPanel", "选一组图片", {900, 620});
    // The dialog's parent, not the panel itself, is what gets shown and hidden. The Levels group
    // starts without buttons.
    game.nextUI = panel.parent();
    game.levelButtons = widgets::Group(panel, "Levels", {0, -30, kLevelsArea.x, kLevelsArea.y});
    kit::InOwnColors(game.nextUI);
    game.nextUI.Hide();
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "playroom").node());

    auto& game = root.Add<MainAction>();
    game.canvasGame = canvas.Get<Canvas>();
    // Siblings made later are drawn on top, so the misses lie over the pictures and the level
    // panel over everything.
    game.pictures = widgets::Group(canvas, "zbtgamepar", {0, kPairY, 1920, 1080});
    game.parentObject = widgets::Group(canvas, "Misses");
    game.music = kit::AddMusic(root, "music/hide_and_seek");
    Bar(canvas, game);
    LevelPanel(canvas, game);
}

const RegisterScene kScene("spot_differences", Scene);

}  // namespace
}  // namespace orvanta::spot_differences
