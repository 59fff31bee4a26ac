#include "child_player.h"

namespace orvanta::gomoku {
namespace {

/// What a stone on the cell would be worth to a side, over every five cells in a line that hold the cell and none
/// of the other side's stones: the more of the side's stones such a five already holds, the nearer it is to a win.
int64_t Worth(const Board& board, Int2 cell, int stone, const int64_t (&weights)[6]) {
    int64_t worth = 0;
    for (const Int2& line : kLines)
        for (int first = -4; first <= 0; ++first) {
            int own = 0;
            bool open = true;
            for (int k = first; k < first + 5 && open; ++k) {
                const Int2 at = cell + k * line;
                if (!Board::Inside(at.x, at.y))
                    open = false;
                else if (at != cell && board[at] == stone)
                    ++own;
                else if (at != cell && board[at] != kEmpty)
                    open = false;
            }
            if (open) worth += weights[own + 1];
        }
    return worth;
}

/// Its own five first, then stopping white's, then its own four and threes ahead of stopping white's.
constexpr int64_t kAttack[] = {0, 1, 12, 240, 6'000, 100'000'000};
constexpr int64_t kDefence[] = {0, 1, 10, 150, 2'500, 10'000'000};

int64_t Value(const Board& board, Int2 cell) {
    return Worth(board, cell, kBlack, kAttack) + Worth(board, cell, kWhite, kDefence);
}

}  // namespace

std::optional<Int2> ChildMove(const Board& board) {
    std::optional<Int2> best;
    int64_t bestValue = -1;
    const Vec2 middle{Board::kMiddle};
    for (int i = 0; i < Board::kSide; ++i)
        for (int j = 0; j < Board::kSide; ++j) {
            if (board.at(i, j) != kEmpty) continue;
            // Nearer the middle wins a tie, so that an empty board opens there.
            const int64_t value = Value(board, {i, j}) * 16 - static_cast<int>(glm::distance(Vec2(i, j), middle));
            if (value > bestValue) {
                bestValue = value;
                best = Int2{i, j};
            }
        }
    return best;
}

}  // namespace orvanta::gomoku
