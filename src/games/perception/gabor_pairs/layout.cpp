/*
 * Builds the scene for the pairs game: it puts up a canvas with a backdrop, an empty table and the
 * music, and hands these to the manager, which fills the table with cards once it starts.
 */
#include "games/kit/scenery.h"
#include "pairs_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::gabor_pairs {
namespace {

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "savanna").node());

    auto& game = root.Add<GaborZXTManager>();
    game.canvas = canvas.Get<Canvas>();
    game.tableTrans = widgets::Box(canvas, "Table", {0, -4, 860, 860}, Color::Hex(0x6B4A33)).node();
    game.bgmAudioSource = kit::AddMusic(root, "music/puzzle");
}

const RegisterScene kScene("gabor_pairs", Scene);

}  // namespace
}  // namespace orvanta::gabor_pairs
