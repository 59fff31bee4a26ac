/*
 * Lays out the scene of the game and registers it under the name by which it is opened.
 */
#include "games/kit/scenery.h"
#include "pairing_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::make_ten {
namespace {

void Scene(Node root) {
    kit::AddMusic(root, "music/bubbles");
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "sea").node()).eyeBrightness = 0.15f;

    // The canvas, plate and label must be set before the game starts, as it uses them unchecked.
    // The label is empty until SetPairNum writes the first count.
    auto& game = root.Add<NumberPairingGameManager>();
    game.canvas = canvas.Get<Canvas>();
    game.plate = widgets::Group(canvas, "Plate", {0, -70, 1200, 760});
    const Node banner = widgets::Pill(canvas, "Banner", {0, 375, 520, 90}, palette::kNight).node();
    game.pairNumText = widgets::Label(banner, "PairsLeft", "", {0, 0, 480, 80}, {.size = 54, .color = palette::kWhite});
    // Read by both eyes in every stage.
    kit::InOwnColors(banner);
}

const RegisterScene kScene("make_ten", Scene);

}  // namespace
}  // namespace orvanta::make_ten
