#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/kit/level_file.h"

namespace orvanta::rope_untangling {

/// A row of holes and the ropes between pins that stand in them: the puzzle without its pictures. Hanging ropes of
/// the same slack sag by the same share of their span, so two of them touch exactly where their spans interleave;
/// a rope nested inside another hangs clear above it.
struct Board {
    /// The row runs across the board from -kRowHalf to kRowHalf.
    static constexpr float kRowHalf = 2.5f;
    static constexpr int kFewestHoles = 4, kMostHoles = 11, kMostRopes = 6;
    /// The moves that a level may take, which a child can see ahead on the board, and the boards that a search
    /// looks at for them, which keeps it quick.
    static constexpr int kMostMoves = 6, kMostBoardsSearched = 20000;

    int holes = 0;
    /// The holes of each rope's two pins.
    std::vector<std::array<int, 2>> ropes;

    float HoleX(int hole) const { return -kRowHalf + 2 * kRowHalf * static_cast<float>(hole) / (holes - 1); }
    /// The rope of each hole's pin, or -1 for a free hole.
    std::vector<int> Ropes() const;
    bool Cross(int a, int b) const;
    bool Untangled() const;
    /// The rope's pin at its end `end` (0 or 1) moved to `hole`.
    Board Moved(int rope, int end, int hole) const;
};

/// One move of a pin into a free hole.
struct Move {
    int rope = 0, end = 0, hole = 0;
    bool operator==(const Move&) const = default;
};

/// The moves of a shortest solution, none when the board is untangled already; nothing when it cannot be done in
/// `mostMoves`, or when the search reaches `Board::kMostBoardsSearched` boards before it finds one.
std::optional<std::vector<Move>> Solve(const Board& board, int mostMoves = Board::kMostMoves);

/// "holes; a b, c d, ...": the number of holes, then the holes of each rope's pins. A board that starts untangled is
/// refused, and so is one that the solver cannot untangle within its bounds.
Board ReadBoard(kit::LevelRow& row);
extern const kit::LevelFile<Board> kBoards;

}  // namespace orvanta::rope_untangling
