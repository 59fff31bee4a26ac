#include "rules.h"

#include <algorithm>
#include <map>
#include <queue>

namespace orvanta::rope_untangling {
namespace {

/// A board's pins as seen by the rules: each rope's two holes in order, so that its two ends are alike.
using Key = std::vector<std::array<int, 2>>;

Key KeyOf(const Board& board) {
    Key key = board.ropes;
    for (auto& rope : key) std::ranges::sort(rope);
    return key;
}

}  // namespace

std::vector<int> Board::Ropes() const {
    std::vector<int> of(holes, -1);
    for (int r = 0; r < static_cast<int>(ropes.size()); ++r)
        for (const int hole : ropes[r]) of[hole] = r;
    return of;
}

bool Board::Cross(int a, int b) const {
    const auto [a0, a1] = std::minmax(ropes[a][0], ropes[a][1]);
    const auto [b0, b1] = std::minmax(ropes[b][0], ropes[b][1]);
    return (a0 < b0 && b0 < a1 && a1 < b1) || (b0 < a0 && a0 < b1 && b1 < a1);
}

bool Board::Untangled() const {
    for (int a = 0; a < static_cast<int>(ropes.size()); ++a)
        for (int b = a + 1; b < static_cast<int>(ropes.size()); ++b)
            if (Cross(a, b)) return false;
    return true;
}

Board Board::Moved(int rope, int end, int hole) const {
    Board moved = *this;
    moved.ropes[rope][end] = hole;
    return moved;
}

std::optional<std::vector<Move>> Solve(const Board& board, int mostMoves) {
    // Breadth first over the boards that the moves reach, remembering the move into each and how many it took.
    std::map<Key, std::pair<Key, Move>> cameFrom;
    std::queue<std::pair<Board, int>> next;
    const Key start = KeyOf(board);
    cameFrom[start] = {start, {}};
    next.push({board, 0});
    while (!next.empty()) {
        const auto [at, moved] = next.front();
        next.pop();
        if (at.Untangled()) {
            std::vector<Move> moves;
            for (Key key = KeyOf(at); key != start; key = cameFrom[key].first) moves.push_back(cameFrom[key].second);
            std::ranges::reverse(moves);
            return moves;
        }
        if (moved == mostMoves) continue;
        const std::vector<int> ropes = at.Ropes();
        for (int rope = 0; rope < static_cast<int>(at.ropes.size()); ++rope)
            for (int end = 0; end < 2; ++end)
                for (int hole = 0; hole < at.holes; ++hole) {
                    if (ropes[hole] >= 0) continue;
                    const Board after = at.Moved(rope, end, hole);
                    if (!cameFrom.try_emplace(KeyOf(after), KeyOf(at), Move{rope, end, hole}).second) continue;
                    if (std::ssize(cameFrom) > Board::kMostBoardsSearched) return std::nullopt;
                    next.push({after, moved + 1});
                }
    }
    return std::nullopt;
}

Board ReadBoard(kit::LevelRow& row) {
    Board board;
    board.holes = row.Int(Board::kFewestHoles, Board::kMostHoles);
    if (!row.Take(';')) row.Fail("a semicolon follows the number of holes");
    do {
        const int a = row.Int(0, board.holes - 1), b = row.Int(0, board.holes - 1);
        board.ropes.push_back({a, b});
    } while (row.Take(','));
    if (board.ropes.size() > Board::kMostRopes) row.Fail("a board has at most 6 ropes");
    std::vector<bool> taken(board.holes);
    for (const auto& rope : board.ropes)
        for (const int hole : rope) {
            if (taken[hole]) row.Fail("two pins in one hole");
            taken[hole] = true;
        }
    if (2 * board.ropes.size() >= static_cast<size_t>(board.holes)) row.Fail("a board needs a free hole");
    // Untangled ropes lie calm from the start, and the level would be won before the child has moved a pin.
    if (board.Untangled()) row.Fail("the ropes start untangled");
    if (!Solve(board)) row.Fail(fmt::format("the ropes cannot be untangled in {} moves", Board::kMostMoves));
    return board;
}

/// The boards come round again; four times those shipped.
const kit::LevelFile<Board> kBoards("rope_untangling", "levels/boards", ReadBoard, {.most = 40});

}  // namespace orvanta::rope_untangling
