/*
 * Registers the scene of the line-joining game: a canvas with a backdrop, an empty "Screens" group
 * and music, handed to the GameManager on the root.
 */
#include "games/kit/scenery.h"
#include "lines_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::colour_lines {
namespace {

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "colour_garden").node());
    auto& game = root.Add<GameManager>();
    game.canvas = canvas.Get<Canvas>();
    game.screens = widgets::Group(canvas, "Screens");
    game.music = kit::AddMusic(root, "music/colour_lines");
}

const RegisterScene kScene("114CaiSeXianTiaoPrefab", Scene);

}  // namespace
}  // namespace orvanta::colour_lines
