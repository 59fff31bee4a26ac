/*
 * Builds the scene: a canvas with its backdrop, the board picture that carries the grid, and the
 * game component, which is handed the canvas, the piece template, the table and the music.
 */
#include "engine/ui/layout.h"
#include "games/kit/scenery.h"
#include "sliding_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::sliding_puzzle {
namespace {

constexpr Vec2 kDigitSize{62, 100};

void Piece(Node piece) {
    piece.Size(Vec2{156}).Add<Image>().sprite = "tile";
    widgets::Pressable(piece);
    // The order matters: the game takes child 0 for the tens and child 1 for the units.
    for (const char* name : {"Tens", "Units"})
        widgets::Picture(piece, name, nullptr, {0, 4, kDigitSize.x, kDigitSize.y});
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "workshop").node());

    auto& game = root.Add<HRDGameManager>();
    game.canvas = canvas.Get<Canvas>();
    game.piece = Template("piece", Piece);
    // This size holds only until the game makes its pieces: 3 cells of 156 and two rims of 22 give
    // 512.
    Image& board = widgets::Picture(canvas, "Table", "board", {0, -20, 500, 500});
    kit::ForEyes(board.node(), SteroSide::Both, SteroLayer::Far);
    auto& grid = board.node().Add<GridLayout>();
    grid.alignment = anchor::kCenter;
    game.table = board.node();
    game.bgmSound = kit::AddMusic(root, "music/sliding_tiles");
}

const RegisterScene kScene("sliding_puzzle", Scene);

}  // namespace
}  // namespace orvanta::sliding_puzzle
