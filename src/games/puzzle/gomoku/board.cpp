/*
 * Answers questions about a board without changing it, turns world points into cells, and formats
 * a side's clock.
 */
#include "board.h"

#include <algorithm>

#include <fmt/format.h>

namespace orvanta::gomoku {

bool Board::Full() const {
    return std::ranges::none_of(cells_, [](int cell) { return cell == kEmpty; });
}

std::optional<Int2> Board::CellAt(Vec2 world) {
    // The origin is cell 7, so x = 2.64 gives 2 + 7 = 9.
    const Int2 cell{RoundToInt(world.x / kPitch + kMiddle), RoundToInt(world.y / kPitch + kMiddle)};
    if (!Inside(cell.x, cell.y)) return std::nullopt;
    return cell;
}

bool Board::FiveThrough(Int2 cell) const {
    // The cell must hold a stone; an empty one would count runs of empty cells.
    const int stone = (*this)[cell];
    for (const Int2& line : kLines) {
        int run = 1;
        for (const int sign : {1, -1})
            for (Int2 next = cell + sign * line; Inside(next.x, next.y) && (*this)[next] == stone; next += sign * line)
                ++run;
        if (run >= 5) return true;
    }
    return false;
}

std::string ClockText(float used, int total) {
    const float left = static_cast<float>(total) - used;
    if (left <= 0) return "00:00.00";
    const int seconds = static_cast<int>(left);
    // Cut, not rounded: 61.239 seconds left show as "01:01.23".
    const int hundredths = static_cast<int>(left * 100) % 100;
    return fmt::format("{:02}:{:02}.{:02}", seconds / 60, seconds % 60, hundredths);
}

}  // namespace orvanta::gomoku
