/*
 * Builds the block placement scene and registers it under "block_placement". Scene puts the game
 * component on the root first, then lays out the tray, the board, the resting places and the
 * hidden game-over panel, handing the component the nodes it works on as they are made. The
 * resting places are children of the board although they are seen on the tray, so their positions
 * count from the board's middle.
 */
#include "block_game.h"
#include "engine/ui/pointer_events.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::block_placement {
namespace {

using C = BlockController;
constexpr float kRim = 12, kBoardSide = Board::kSide * C::kPitch + 2 * kRim;
constexpr Vec2 kBoardMiddle{-250, -5};
/// The tray, right of the board, as high as the board: the score in one row at its top, then its places from the top,
/// in canvas units. A piece of four blocks in a line, 202 long at the tray's scale, fits each place whole.
constexpr Vec2 kTrayMiddle{560, -5};
constexpr float kScoreRow = 382;
// Scene reads one entry per tray slot, so C::kTraySlots must not exceed the three places here.
constexpr float kTrayPlaces[] = {200, -60, -320};
/// A finger takes a resting piece anywhere in this square around it, whatever its shape.
constexpr float kHitSide = 420;

void Brick(Node brick) {
    // Neither a brick nor its points take pointer hits, so bricks never stand between the finger
    // and what handles the touch.
    brick.Size(Vec2{C::gridSize}).Add<Image>().raycastTarget = false;
    Text& points = widgets::Label(brick, "Points", "", {0, 0, 160, 70},
                                  {.size = 40, .color = palette::kWhite, .outline = palette::kNight});
    points.raycastTarget = false;
    points.node().Hide();
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "toy_shelf").node());

    auto& game = root.Add<BlockController>();
    game.canvas = canvas.Get<Canvas>();
    game.brick = Template("brick", Brick);

    Image& tray = widgets::Card(canvas, "Tray", {kTrayMiddle.x, kTrayMiddle.y, 380, kBoardSide}, palette::kPaper);
    // Title and score meet around the tray's middle: the title ends at -80 + 75 = -5 and the score
    // begins at 85 - 80 = 5.
    widgets::Label(tray.node(), "Title", "得分", {-80, kScoreRow - kTrayMiddle.y, 150, 56},
                   {.size = 34, .color = palette::kInk, .align = widgets::Align::Right});
    game.socreText = widgets::Label(tray.node(), "Score", "0", {85, kScoreRow - kTrayMiddle.y, 160, 56},
                                    {.size = 48, .color = palette::kOrange, .align = widgets::Align::Left});

    Image& board =
        widgets::Picture(canvas, "ChessBoard", "board", {kBoardMiddle.x, kBoardMiddle.y, kBoardSide, kBoardSide});
    board.type = Image::Type::Sliced;
    game.ChessBoardTrans = board.node();
    // The negative pitch puts row 0 at the top, as y grows upwards on the canvas.
    game.layout = kit::CellLayout::Centred({Board::kSide, Board::kSide}, {C::kPitch, -C::kPitch});
    for (int y = 0; y < Board::kSide; ++y)
        for (int x = 0; x < Board::kSide; ++x) {
            Image& cell = widgets::Picture(board.node(), C::CellName({x, y}), "cell", {0, 0, C::gridSize, C::gridSize});
            cell.node().At(game.layout.PositionOf({x, y}));
            widgets::Picture(cell.node(), "Mark", "mark", {0, 0, C::gridSize, C::gridSize}).node().Hide();
        }
    for (int slot = 0; slot < C::kTraySlots; ++slot) {
        const Node item = widgets::Group(board.node(), fmt::format("Item{}", slot), {0, 0, 0, 0});
        // Slot 0 rests at {560, 200} on the canvas, which is {810, 205} from the board's middle.
        item.At(kTrayMiddle - kBoardMiddle + Vec2{0, kTrayPlaces[slot] - kTrayMiddle.y});
        Image& hit = widgets::Picture(item, "Hit", nullptr, {0, 0, kHitSide, kHitSide});
        // Invisible but still a pointer target; the item around it has no size of its own.
        hit.color = colors::kClear;
        hit.raycastTarget = true;
        hit.node().Add<PointerEvents>();
    }

    // Keeps the dialog's parent, hidden from the start; text and button go on the "Panel" below
    // it.
    game.gameOverPanel = widgets::Dialog(canvas, "GameOverPanel", "游戏结束", {900, 560}).parent().Hide();
    game.gameContextText = widgets::Label(game.gameOverPanel.Find("Panel"), "Context", "", {0, 20, 760, 300});
    widgets::TextButton(game.gameOverPanel.Find("Panel"), "Start", "再玩一次", {0, -180, 320, 110},
                        [&game] { game.OnClickStart(); });
    game.bgmAudio = kit::AddMusic(root, "music/block_stack");
}

const RegisterScene kScene("block_placement", Scene);

}  // namespace
}  // namespace orvanta::block_placement
