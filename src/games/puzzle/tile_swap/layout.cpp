/*
 * Builds the whole scene once: a backdrop, the reference pictures, one board for each level and
 * the message box, and stores their nodes in TileSwapPuzzle. The boards lie at the same place and
 * start hidden; InitShow() later turns on the one frame and the one picture of the round. The game
 * finds pictures and pieces by child index, so the order of creation here matters.
 */
#include "engine/ui/layout.h"
#include "games/kit/scenery.h"
#include "tile_swap_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::tile_swap {
namespace {

constexpr float kBoardSide = 640, kGap = 4, kRim = 20;
constexpr widgets::Place kBoard{90, -30, kBoardSide + 2 * kRim, kBoardSide + 2 * kRim};
/// The whole picture, to study and to look back at: at the screen's left, clear of the frame's corners.
constexpr float kReferenceSide = 300;
constexpr widgets::Place kReference{40 + kReferenceSide / 2, -10, kReferenceSide, kReferenceSide, anchor::kLeft};

void Board(Node canvas, TileSwapPuzzle& game, int level) {
    const int side = SideOf(level);
    // The frame is left to the single picture: for the eyes it would veil the pieces.
    Image& frame = widgets::Picture(canvas, fmt::format("Board{}", level), "frame", kBoard);
    const Node table = widgets::Group(frame.node(), "Table", {0, 0, kBoardSide, kBoardSide});
    auto& grid = table.Add<GridLayout>();
    grid.columns = side;
    grid.spacing = Vec2{kGap};
    // The gaps come off before the division, so every board fills the same 640: level 1 has one
    // gap and cells of (640 - 4) / 2 = 318, level 5 has five gaps and cells of about 103.3.
    grid.cellSize = Vec2{(kBoardSide - kGap * (side - 1)) / side};
    for (int i = 0; i < side * side; ++i) {
        const Node piece = table.Child(fmt::format("Piece{}", i));
        piece.Add<Image>();
        widgets::Pressable(piece);
    }
    // InitShow() reaches the frame as this node's parent, so the table must stay its direct child.
    game.tableTrans[level - 1] = table;
    // Under a piece rather than the table, whose children are the positions that PieceAt() counts;
    // OnClickEvent() moves it to the piece picked.
    Image& marker = widgets::Picture(table.ChildAt(0), "Selection", "selection", {0, 0, 0, 0});
    marker.node().Stretch();
    kit::ForEyes(marker.node(), SteroSide::Both, SteroLayer::Near);
    game.selectImgArr[level - 1] = marker.node().Hide();
    frame.node().Hide();
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    auto& game = root.Add<TileSwapPuzzle>();
    game.canvas = canvas.Get<Canvas>();
    game.BG = kit::AsBackground(widgets::Backdrop(canvas, "gallery").node()).node();

    Image& easel = widgets::Card(canvas, "Reference",
                                 {kReference.x, kReference.y, kReferenceSide + 36, kReferenceSide + 36, anchor::kLeft},
                                 palette::kPaper);
    kit::ForEyes(easel.node(), SteroSide::Both, SteroLayer::Far);
    game.moBanTrans = widgets::Group(canvas, "Pictures", kReference);
    // InitShow() picks by child index, three in a row for each level: level 2 draws from 3 to 5.
    for (int i = 0; i < kLevels * kPicturesPerSide; ++i) {
        Image& picture = widgets::Picture(game.moBanTrans, fmt::format("Picture{}", i), fmt::format("picture_{}", i),
                                          {0, 0, kReferenceSide, kReferenceSide});
        kit::ForEyes(picture.node(), SteroSide::Both);
    }
    for (int level = 1; level <= kLevels; ++level) Board(canvas, game, level);

    // Words to be read: the same for both eyes, on the screen's plane, in every stage.
    Image& hint = widgets::Pill(canvas, "Hint", {0, 60, 1000, 110}, palette::kNight.WithAlpha(0.85f));
    game.hintObj = hint.node();
    game.hinText = &widgets::Label(hint.node(), "Text", "", {0, 0, 940, 90}, {.size = 44, .color = palette::kWhite});
    kit::InOwnColors(hint.node());
    game.bgmAudio = kit::AddMusic(root, "music/picture_swap");
}

const RegisterScene kScene("tile_swap", Scene);

}  // namespace
}  // namespace orvanta::tile_swap
