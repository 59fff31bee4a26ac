#pragma once

#include <array>

#include "blocks.h"
#include "games/kit/cell_layout.h"
#include "games/kit/drag_to_slot.h"
#include "games/kit/game.h"
#include "games/kit/play.h"

namespace orvanta::block_placement {

/// One place of the tray and the piece that rests in it.
struct FiguresItem {
    Node node;
    Figure figure;
    int color = 0;
    /// The blocks not yet placed, in the order they were made.
    std::vector<Node> blocks;
    /// Where it rests, in the board's space.
    Vec2 startPosition{0};
};

/// Block placement on 10 by 10 cells: a piece of the tray is dragged onto the board, where it lands when every block
/// falls on an empty cell; a full column or row is cleared and scores. The game ends when no piece of the tray fits.
class BlockController : public Component {
public:
    static constexpr std::string_view kBestKey = "FangKuai_MaxScore";
    static constexpr int kTraySlots = 3, kColors = 6;
    /// A block's side, and the gap between blocks.
    static constexpr float gridSize = 82, spacing = 2, kPitch = gridSize + spacing;

    Ref<Canvas> canvas;
    /// Holds the cells, each with its marker as child 0, and the tray; pieces are moved in its space.
    Node ChessBoardTrans;
    kit::CellLayout layout;
    /// A block of the piece, coloured by `Brick`.
    Template brick;
    Ref<Text> socreText;
    /// The game's own end panel, filled but left hidden: the frame's game-over panel shows.
    Node gameOverPanel;
    Ref<Text> gameContextText;
    Ref<AudioSource> bgmAudio;

    const Board& board() const { return board_; }
    const FiguresItem& item(int slot) const { return items_.at(slot); }
    int score() const { return play_.score(); }
    bool isGameOver() const { return isGameOver_; }
    /// The middle of a cell, in the board's space.
    Vec2 CellCenter(Int2 cell) const { return layout.PositionOf(cell); }
    Node CellNode(Int2 cell) const { return ChessBoardTrans.Find(CellName(cell)); }
    static std::string CellName(Int2 cell) { return fmt::format("Cell{}_{}", cell.x, cell.y); }

    /// The best score kept, 1 when none is.
    static int HighLevel();
    /// For a control of the template: an empty board and new pieces.
    void OnClickStart();

private:
    void OnStarted() override;
    void OnFrame() override;

    Routine Opening();
    void StartGame();
    void Init(FiguresItem& item);
    void ResetPos(FiguresItem& item) const;
    void BeginDrag(int slot, Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    void OnEndDrag();
    void ShowMarkers(const std::vector<Int2>& cells);
    void Eliminate();
    /// Writes the board to the log, a row of 0 and 1 a line from the top, after each placed piece.
    void LogBoard() const;
    void Destroy(Node block, int points);
    void SetScore(int addScore);
    void CheckGameOver();
    void GameOver();

    Board board_;
    std::array<FiguresItem, kTraySlots> items_;
    /// Cell by cell, the block lying there.
    std::map<std::pair<int, int>, Node> chessChildObj_;
    /// The slot dragged, or -1.
    int curItem_ = -1;
    std::optional<kit::Grip> grip_;
    Int2 gridIndex_{0}, lastGridIndex_{-1};
    bool isCanDown_ = false, isGameOver_ = false, started_ = false;
    kit::Play play_;
};

}  // namespace orvanta::block_placement
