#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board.h"

namespace orvanta::gomoku {

/// What an empty cell is worth to each side: the sum, over its four lines, of the values of the runs of that side's
/// stones that touch it. Stones beyond a gap, and whether a run is closed at its far end, do not count.
struct CellValue {
    int black = 0, white = 0;
    int score() const { return black + white; }
};
CellValue GetScore(const Board& board, Int2 cell);

/// An empty cell and its value, as the computer ranks its candidates.
struct ScorePos {
    int score;
    Int2 cell;
};

/// The empty cells, best first; equal values keep the order of the board's columns, then rows.
std::vector<ScorePos> Candidates(const Board& board);

/// The best-valued empty cell, the first in the order of columns, then rows; none on a full board.
std::optional<Int2> GreedyMove(const Board& board);

/// One node of the look-ahead: the stone that it adds, and the value of the path down to it.
struct GameTreeNode {
    int depth = 1;
    Int2 cell{};
    int score = 0;
    /// The stone that this node adds; the root stands for black's last move.
    int chess = kBlack;
    /// Which child of the root this node descends from.
    int solve = 0;
    std::vector<std::unique_ptr<GameTreeNode>> children;
};

/// A node as the log shows it: its depth, its cell from the middle, its path value, its stone ("黑棋" or "白棋")
/// and the root's child that it descends from, a line each.
std::string Describe(const GameTreeNode& node);

/// The computer's look-ahead: at every node the few best cells by value, alternating sides, to a fixed depth.
class GameTree {
public:
    /// Children per node, and the depth of the leaves; the root is at depth 1.
    static constexpr int kWidth = 5, kDepth = 7;
    /// A path whose value has passed this, either way, keeps it.
    static constexpr int kDecided = 6000;

    /// Grows the whole tree over the board; none when the board is full.
    static std::optional<GameTree> Grow(const Board& board);

    const GameTreeNode& root() const { return *root_; }
    /// The min/max value of a node: white's nodes take their children's least, black's their greatest, and a child
    /// is visited only where its path value passes that test.
    static int UpdateTreeScore(const GameTreeNode& node);
    /// The cell that the computer plays: that of the root's first child, the best by value. The min/max value takes
    /// no part in the choice.
    Int2 Move() const { return root_->children.front()->cell; }

private:
    static void Expand(const Board& board, const std::vector<ScorePos>& candidates, GameTreeNode& father);

    std::unique_ptr<GameTreeNode> root_;
};

/// How the computer chooses its move.
enum class Mode { Greedy, Tree };
std::optional<Int2> ComputerMove(const Board& board, Mode mode);

}  // namespace orvanta::gomoku
