/*
 * Registers the "line_up_numbers" scene and wires the game component to its music, canvas and
 * button container. The container's 1560 by 720 must match `kAreaWidth` and `kAreaHeight` in
 * sorting_game.cpp, by which the buttons are laid out.
 */
#include "games/kit/scenery.h"
#include "sorting_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::line_up_numbers {
namespace {

void Scene(Node root) {
    auto& game = root.Add<BianBieLiManager>();
    game.bgmSound = kit::AddMusic(root, "music/tide");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "beach").node());
    // Below the frame's top bar.
    game.container = widgets::Group(canvas, "Numbers", {0, -60, 1560, 720});
}

const RegisterScene kScene("line_up_numbers", Scene);

}  // namespace
}  // namespace orvanta::line_up_numbers
