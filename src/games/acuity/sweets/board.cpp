/*
 * Keeps the rules of the match-three board and reports what happens through its events, without
 * drawing anything. The caller repeats Fill until nothing moves, then calls ClearAllMatchedSweet,
 * and starts over as long as that clears something; an accepted ExchangeSweets calls for another
 * such round. A piece keeps its id while it moves, so listeners can follow it by that.
 */
#include "board.h"

#include <utility>

namespace orvanta::sweets {
namespace {

const Int2 kAcross{1, 0}, kDown{0, 1};
const Int2 kBarriers[] = {{4, 4}, {4, 3}, {1, 1}, {7, 1}, {1, 6}, {7, 6}};
constexpr size_t kLine = 3, kRainbowMatch = 4;
/// What rainbows clear when they are lined up instead of swapped.
constexpr int kDefaultClearColor = 0;

}  // namespace

std::optional<Int2> Board::CellOf(int id) const {
    // Empty cells share the id 0, so asking for 0 must find nothing rather than the first empty
    // cell.
    return cells_.Find([id](const Sweet& sweet) { return id != 0 && sweet.id == id; });
}

void Board::Create(Int2 cell, SweetsType type, int color) {
    // A rainbow's colour is 6, outside the normal 0 to 5, so it only lines up with other rainbows.
    cells_[cell] = {type, type == SweetsType::Rainbow ? kAnyColor : color, ++lastId_};
    onAppeared(At(cell), cell);
}

void Board::PlaceBarriers() {
    for (Int2 cell : kBarriers) Create(cell, SweetsType::Barrier);
}

// Looks up the column, past empty cells, for the nearest piece. If that is a barrier, nothing can
// fall straight into this cell.
bool Board::IsUnderBarrier(Int2 cell) const {
    for (cell -= kDown; cells_.Contains(cell); cell -= kDown)
        if (At(cell).type != SweetsType::Empty) return At(cell).type == SweetsType::Barrier;
    return false;
}

std::optional<Int2> Board::FallTarget(Int2 cell) const {
    if (!At(cell).isCandy()) return {};
    // Straight down is tried first, then down to the left and to the right. The slanted moves are
    // only for cells under a barrier, as the others are filled from above.
    for (int side : {0, -1, 1}) {
        const Int2 target = cell + Int2{side, 1};
        if (cells_.Contains(target) && At(target).type == SweetsType::Empty && (side == 0 || IsUnderBarrier(target)))
            return target;
    }
    return {};
}

bool Board::Fill(RandomSource& random) {
    const auto moves = cells_.FallOneStep([this](Int2 cell) { return FallTarget(cell); });
    for (const auto& move : moves) onMoved(At(move.to), move.to);
    bool moved = !moves.empty();
    for (int x = 0; x < kColumns; ++x) {
        Sweet& top = cells_[{x, 0}];
        if (top.type != SweetsType::Empty) continue;
        top = {SweetsType::Normal, random.Range(0, kColors), ++lastId_};
        // The piece is already stored in row 0; announcing it in row -1 first lets listeners show
        // it dropping in.
        onAppeared(top, Int2{x, -1});
        onMoved(top, Int2{x, 0});
        moved = true;
    }
    return moved;
}

std::vector<Int2> Board::RunAround(Int2 cell, Int2 axis, int color) const {
    std::vector<Int2> run;
    // The run ends at the edge too, since At gives an empty sweet outside the board.
    for (Int2 step : {-axis, axis})
        for (Int2 next = cell + step; At(next).isCandy() && At(next).color == color; next += step) run.push_back(next);
    return run;
}

std::vector<Int2> Board::MatchSweets(Int2 cell) const {
    if (!At(cell).isCandy()) return {};
    const int color = At(cell).color;
    for (Int2 axis : {kAcross, kDown}) {
        std::vector<Int2> match = RunAround(cell, axis, color);
        match.insert(match.begin(), cell);
        if (match.size() < kLine) continue;
        for (Int2 member : match) {
            // Swapping x and y turns the axis across into the one down and back. The crossing run
            // leaves out the member itself, so a line of three crossed by another of three gives 3
            // + 2 = 5 cells.
            const std::vector<Int2> crossing = RunAround(member, {axis.y, axis.x}, color);
            if (crossing.size() + 1 < kLine) continue;
            match.insert(match.end(), crossing.begin(), crossing.end());
            break;
        }
        return match;
    }
    return {};
}

void Board::ClearSweet(Int2 cell) {
    // Makes a second call for the same cell harmless, which callers rely on when a colour and a
    // match overlap. It also keeps ClearColor(0) from touching empty cells and barriers, whose
    // colour is 0 as well.
    if (!At(cell).isCandy()) return;
    onCleared(std::exchange(cells_[cell], {}));
    for (Int2 next : cells_.Neighbours(cell))
        if (At(next).type == SweetsType::Barrier) onCleared(std::exchange(cells_[next], {}));
}

void Board::ClearColor(int color) {
    for (Int2 cell : cells_.Cells())
        if (color == kAnyColor || At(cell).color == color) ClearSweet(cell);
}

bool Board::ClearAllMatchedSweet(RandomSource& random) {
    bool cleared = false;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            const std::vector<Int2> match = MatchSweets({x, y});
            if (match.empty()) continue;
            if (At({x, y}).type == SweetsType::Rainbow) ClearColor(kDefaultClearColor);
            for (Int2 member : match) ClearSweet(member);
            // The members have just been cleared, so the rainbow takes an empty cell. The count
            // includes the crossing line: two lines of three that cross also earn one.
            if (match.size() >= kRainbowMatch) Create(random.Pick(match), SweetsType::Rainbow);
            cleared = true;
        }
    return cleared;
}

bool Board::ExchangeSweets(Int2 a, Int2 b, RandomSource& random) {
    if (!At(a).isCandy() || !At(b).isCandy()) return false;
    // Matches are looked up on the board itself, so the swap is made first and undone if it gives
    // no line. Listeners hear of it only once it is accepted. Whether the cells are neighbours is
    // left to the caller.
    cells_.Swap(a, b);
    const auto [rainbow, partner] = At(b).type == SweetsType::Rainbow ? std::pair{b, a} : std::pair{a, b};
    const bool hasRainbow = At(rainbow).type == SweetsType::Rainbow;
    if (!hasRainbow && MatchSweets(a).empty() && MatchSweets(b).empty()) {
        cells_.Swap(a, b);
        return false;
    }
    onMoved(At(a), a);
    onMoved(At(b), b);
    if (hasRainbow) {
        // Besides the rainbow this removes only barriers, so the partner is still there to give
        // its colour. If the partner is a rainbow too, that is kAnyColor, and all candies go.
        ClearSweet(rainbow);
        ClearColor(At(partner).color);
    }
    ClearAllMatchedSweet(random);
    return true;
}

}  // namespace orvanta::sweets
