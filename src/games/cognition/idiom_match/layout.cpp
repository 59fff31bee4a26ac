/*
 * Registers the "idiom_match" scene and builds its node tree when the scene opens. The game
 * component is added to the root first, and each later step hands it a node or widget to work
 * with: the canvas, the grid with its item template, the hint and the found text. No rules live
 * here.
 */
#include "engine/ui/layout.h"
#include "games/kit/scenery.h"
#include "idiom_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::idiom_match {
namespace {

/// The grid stands left of the scroll of idioms, below the frame's top bar.
constexpr Vec2 kGridAt{-190, -50}, kCell{150, 130};
constexpr widgets::Place kScroll{765, -60, 350, 820};

void Scene(Node root) {
    auto& game = root.Add<EliminatingIdiomsGameManager>();
    game.bgmSound = kit::AddMusic(root, "music/bamboo");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "grove").node());

    // The group has no size of its own: the centred layout sets cells of `kCell` about the point
    // `kGridAt`.
    game.grid = widgets::Group(canvas, "Grid", {kGridAt.x, kGridAt.y, 0, 0});
    auto& layout = game.grid.Add<GridLayout>();
    layout.cellSize = kCell;
    layout.alignment = anchor::kCenter;
    game.idiomItemObj = {"Item", IdiomItem::Build};

    const Node scroll = widgets::Panel(canvas, "Scroll", kScroll);
    widgets::Title(scroll, "成语", palette::kGreen);
    game.hintText = widgets::Label(scroll, "Hint", "", {0, 20, 310, 580}, {.size = 44, .color = palette::kInk});
    game.hintText->lineSpacing = 1.15f;
    game.hintText->wrap = false;  // lines break between idioms only; a long list shrinks
    game.foundText = widgets::Label(scroll, "Found", "", {0, -330, 310, 130}, {.size = 30, .color = palette::kBlue});
}

const RegisterScene kScene("idiom_match", Scene);

}  // namespace
}  // namespace orvanta::idiom_match
