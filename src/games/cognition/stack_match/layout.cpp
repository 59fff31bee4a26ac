/*
 * Builds the scene and hands its parts to the LayerTilesUIManager that it adds to the root. The
 * board gets one group per layer, bottom first, and the bar one group per slot; the manager later
 * deals tiles into the first and flies them to the second. The flight group is added last, after
 * the board and the bar.
 */
#include "games/kit/scenery.h"
#include "stack_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::stack_match {
namespace {

/// The board stands above the bar, below the frame's top bar; the level's sign at the left.
constexpr widgets::Place kBoard{0, 95, 0, 0}, kBar{0, -432, 980, 178}, kSign{-790, 300, 250, 120};
constexpr float kSlotPitch = 150;

void Scene(Node root) {
    auto& game = root.Add<LayerTilesUIManager>();
    game.bgmAudio = kit::AddMusic(root, "music/fruit_stacks");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "fruit_garden").node());

    game.board = widgets::Group(canvas, "Board", kBoard);
    game.board.SetScale(kBoardScale);
    for (int i = 0; i < kLayers; ++i)
        game.mapLayerParent.push_back(widgets::Group(game.board, fmt::format("Layer{}", i + 1)));
    game.tileTemplate = {"Item", LayerTilesItem::Build};

    const Node bar = widgets::Picture(canvas, "Bar", "bar", kBar).node();
    // With i - 2.5 the six slots stand evenly about the bar's middle: slot 0 at -375, slot 2 at
    // -75, slot 5 at 375.
    for (int i = 0; i < Stacks::kBarSlots; ++i)
        game.targetTrans.push_back(widgets::Group(bar, fmt::format("Slot{}", i), {(i - 2.5f) * kSlotPitch, 4, 0, 0}));

    const Node sign = widgets::Picture(canvas, "Sign", "sign", kSign).node();
    game.levelText = widgets::Label(sign, "Level", "", {0, 4, 210, 80}, {.size = 48, .color = palette::kWhite});
    game.flight = widgets::Group(canvas, "Flight");
}

const RegisterScene kScene("stack_match", Scene);

}  // namespace
}  // namespace orvanta::stack_match
