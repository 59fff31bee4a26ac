#include "computer.h"

#include <algorithm>

#include <fmt/format.h>

namespace orvanta::gomoku {
namespace {

/// The value of a run of each side's stones by its length; a run of five or more counts as four.
constexpr int kBlackValues[] = {1, 8, 64, 512, 4096};
constexpr int kWhiteValues[] = {1, 10, 100, 1000, 10000};
constexpr int kLongestRun = 4;

/// The stones of one side that follow the cell along a line, both ways, without a gap.
int RunThrough(const Board& board, Int2 cell, Int2 line, int stone) {
    int run = 0;
    for (const int sign : {1, -1})
        for (Int2 next = cell + sign * line; Board::Inside(next.x, next.y) && board[next] == stone; next += sign * line)
            ++run;
    return std::min(run, kLongestRun);
}

/// A path that has passed the decided value keeps it.
bool Open(int score) { return score >= -GameTree::kDecided && score <= GameTree::kDecided; }

/// Best first; equal values in the order of the board's columns, then rows.
bool Before(const ScorePos& a, const ScorePos& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.cell.x != b.cell.x ? a.cell.x < b.cell.x : a.cell.y < b.cell.y;
}

/// The empty cells whose value a stone just put on `placed` has changed: the first beyond the run of its colour in
/// each of the eight directions. Nothing else changes, since a value counts only the runs that touch a cell.
std::vector<Int2> Touched(const Board& after, Int2 placed) {
    std::vector<Int2> touched;
    const int stone = after[placed];
    for (const Int2& line : kLines)
        for (const int sign : {1, -1}) {
            Int2 next = placed + sign * line;
            while (Board::Inside(next.x, next.y) && after[next] == stone) next += sign * line;
            if (Board::Inside(next.x, next.y) && after[next] == kEmpty &&
                std::ranges::find(touched, next) == touched.end())
                touched.push_back(next);
        }
    return touched;
}

bool Among(const std::vector<Int2>& cells, Int2 cell) { return std::ranges::find(cells, cell) != cells.end(); }

/// The candidates of the board after a stone on `placed`, from those before it.
std::vector<ScorePos> Rescored(const Board& after, const std::vector<ScorePos>& before, Int2 placed) {
    const std::vector<Int2> touched = Touched(after, placed);
    std::vector<ScorePos> cells;
    cells.reserve(before.size());
    for (const ScorePos& cell : before)
        if (cell.cell != placed && !Among(touched, cell.cell)) cells.push_back(cell);
    for (const Int2& cell : touched) {
        const ScorePos scored{GetScore(after, cell).score(), cell};
        cells.insert(std::ranges::lower_bound(cells, scored, Before), scored);
    }
    return cells;
}

/// The best value left on the board after a stone on `placed`; -1 when it is full.
int BestAfter(const Board& after, const std::vector<ScorePos>& before, Int2 placed) {
    const std::vector<Int2> touched = Touched(after, placed);
    int best = -1;
    for (const ScorePos& cell : before)
        if (cell.cell != placed && !Among(touched, cell.cell)) {
            best = cell.score;
            break;
        }
    for (const Int2& cell : touched) best = std::max(best, GetScore(after, cell).score());
    return best;
}

}  // namespace

CellValue GetScore(const Board& board, Int2 cell) {
    CellValue value;
    for (const Int2& line : kLines) {
        value.black += kBlackValues[RunThrough(board, cell, line, kBlack)];
        value.white += kWhiteValues[RunThrough(board, cell, line, kWhite)];
    }
    return value;
}

std::vector<ScorePos> Candidates(const Board& board) {
    std::vector<ScorePos> cells;
    for (int i = 0; i < Board::kSide; ++i)
        for (int j = 0; j < Board::kSide; ++j)
            if (board.at(i, j) == kEmpty) cells.push_back({GetScore(board, {i, j}).score(), {i, j}});
    std::ranges::sort(cells, Before);
    return cells;
}

std::optional<Int2> GreedyMove(const Board& board) {
    int best = -1;
    std::optional<Int2> move;
    for (int i = 0; i < Board::kSide; ++i)
        for (int j = 0; j < Board::kSide; ++j)
            if (board.at(i, j) == kEmpty)
                if (const int score = GetScore(board, {i, j}).score(); score > best) {
                    best = score;
                    move = Int2{i, j};
                }
    return move;
}

std::optional<GameTree> GameTree::Grow(const Board& board) {
    if (board.Full()) return std::nullopt;
    GameTree tree;
    tree.root_ = std::make_unique<GameTreeNode>();
    Expand(board, Candidates(board), *tree.root_);
    return tree;
}

void GameTree::Expand(const Board& board, const std::vector<ScorePos>& candidates, GameTreeNode& father) {
    // Near the end of the board there are fewer empty cells than children: a node takes those there are.
    const int count = std::min<int>(kWidth, std::ssize(candidates));
    for (int k = 0; k < count; ++k) {
        auto child = std::make_unique<GameTreeNode>();
        child->depth = father.depth + 1;
        child->cell = candidates[k].cell;
        child->chess = father.chess % 2 + 1;
        child->solve = father.depth == 1 ? k : father.solve;
        const int step = father.depth % 2 == 1 ? -candidates[k].score : candidates[k].score;
        child->score = Open(father.score) ? father.score + step : father.score;
        Board next = board;
        next.Put(child->cell, child->chess);
        // The values of the child's board follow from its father's: only cells in line with the new stone change.
        if (child->depth < kDepth) Expand(next, Rescored(next, candidates, child->cell), *child);
        // A leaf adds the best value left on its board; a full board adds -1.
        if (child->children.empty() && Open(child->score)) child->score += BestAfter(next, candidates, child->cell);
        father.children.push_back(std::move(child));
    }
}

int GameTree::UpdateTreeScore(const GameTreeNode& node) {
    if (node.children.empty()) return node.score;
    const bool odd = node.depth % 2 == 1;
    int value = odd ? -100000 : 100000;
    for (const auto& child : node.children)
        if (odd ? child->score > value : child->score < value) value = UpdateTreeScore(*child);
    return value;
}

std::string Describe(const GameTreeNode& node) {
    const std::string_view stone = node.chess == kBlack ? "黑棋\n" : node.chess == kWhite ? "白棋\n" : "";
    return fmt::format("深度：{}\n位置：{},{}\n分数：{}\n{}隶属于方案：{}", node.depth, node.cell.x - Board::kMiddle,
                       node.cell.y - Board::kMiddle, node.score, stone, node.solve);
}

std::optional<Int2> ComputerMove(const Board& board, Mode mode) {
    if (mode == Mode::Greedy) return GreedyMove(board);
    const std::optional<GameTree> tree = GameTree::Grow(board);
    if (!tree) return std::nullopt;
    // The value is worked out as the look-ahead asks, though the move is the best candidate's.
    GameTree::UpdateTreeScore(tree->root());
    return tree->Move();
}

}  // namespace orvanta::gomoku
