#pragma once

#include "engine/ui/screen_space.h"

namespace orvanta::kit {

/// Where the cells of a board stand in their parent: cell (0, 0) at `origin`, and one step of `pitch` to the next
/// column and row (a negative y pitch puts later rows lower on the screen).
struct CellLayout {
    Vec2 origin{0};
    Vec2 pitch{100, -100};

    /// With the middle of a board of that size at `middle`.
    static CellLayout Centred(Int2 size, Vec2 pitch, Vec2 middle = {}) {
        return {middle - Vec2(size - 1) / 2.f * pitch, pitch};
    }

    Vec2 PositionOf(Int2 cell) const { return origin + Vec2(cell) * pitch; }
    /// The cell nearest to a point; it may lie outside the board.
    Int2 CellAt(Vec2 position) const { return Int2(glm::round((position - origin) / pitch)); }
};

/// The cell of a board laid out on `board` under a point of the screen, such as the pointer.
inline Int2 CellUnder(Node board, const CellLayout& layout, Vec2 screenPoint) {
    return layout.CellAt(ScreenToLocal(board, screenPoint));
}

}  // namespace orvanta::kit
