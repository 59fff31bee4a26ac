#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/event.h"
#include "games/kit/cell_grid.h"

namespace orvanta::sweets {

enum class SweetsType { Empty, Normal, Barrier, Rainbow };

inline constexpr int kColors = 6;
inline constexpr int kAnyColor = kColors;

struct Sweet {
    SweetsType type = SweetsType::Empty;
    int color = 0;
    /// Tells it from every other piece of the game; 0 in an empty cell.
    int id = 0;

    /// Such a piece has a colour, and moves.
    bool isCandy() const { return type == SweetsType::Normal || type == SweetsType::Rainbow; }
};

/// The rules of the match-three board. Cells count from the top left.
class Board {
public:
    static constexpr int kColumns = 10, kRows = 8;

    /// A new piece may appear in the row above the board, and then moves in.
    Event<Sweet, Int2> onAppeared, onMoved;
    Event<Sweet> onCleared;

    static bool IsFriend(Int2 a, Int2 b) { return kit::CellGrid<Sweet>::AreNeighbours(a, b); }

    /// Empty outside the board.
    Sweet At(Int2 cell) const { return cells_.At(cell); }
    std::optional<Int2> CellOf(int id) const;

    void Create(Int2 cell, SweetsType type, int color = 0);
    void PlaceBarriers();
    /// Lets every sweet fall one row, and new ones drop in. False when nothing moved.
    bool Fill(RandomSource& random);
    /// False when there was no match.
    bool ClearAllMatchedSweet(RandomSource& random);
    /// Swaps two sweets and clears what follows from it. False when the swap is refused.
    bool ExchangeSweets(Int2 a, Int2 b, RandomSource& random);

private:
    std::optional<Int2> FallTarget(Int2 cell) const;
    bool IsUnderBarrier(Int2 cell) const;
    /// The unbroken run of a colour on both sides of a cell, without that cell.
    std::vector<Int2> RunAround(Int2 cell, Int2 axis, int color) const;
    /// A line of three or more through the cell, with the first line that crosses it; or nothing.
    std::vector<Int2> MatchSweets(Int2 cell) const;
    void ClearSweet(Int2 cell);
    void ClearColor(int color);

    kit::CellGrid<Sweet> cells_{kColumns, kRows};
    int lastId_ = 0;
};

}  // namespace orvanta::sweets
