/*
 * Deals fruits in pairs and searches for paths between them. The link tests build on each other:
 * two corners try one corner from each reachable cell, and one corner tries two straight runs.
 */
#include "board.h"

#include <map>

namespace orvanta::fruit_link {

void Board::Deal(int pictures, RandomSource& random) {
    const Int2 inner = fruits_.size() - 2;
    // Pictures enter two at a time, so the count meets the number of cells exactly only if that is
    // even.
    std::vector<int> dealt;
    while (std::ssize(dealt) < inner.x * inner.y) dealt.insert(dealt.end(), 2, random.Range(0, pictures));
    random.Shuffle(dealt);

    // Each fruit shares its depth with the next one of its picture.
    std::map<int, bool> unpaired;
    for (int i = 0; i < std::ssize(dealt); ++i) {
        // The first of a picture tosses for the depth; the second finds that entry, copies it and
        // erases it. A third one therefore tosses anew.
        const auto [depth, first] = unpaired.try_emplace(dealt[i], random.Chance(0.5f));
        (*this)[{i % inner.x + 1, i / inner.x + 1}] = {dealt[i], depth->second};
        if (!first) unpaired.erase(depth);
    }
}

std::vector<Int2> Board::cells() const {
    std::vector<Int2> taken = fruits_.Cells();
    std::erase_if(taken, [this](Int2 cell) { return IsFree(cell); });
    return taken;
}

bool Board::IsFree(Int2 cell) const { return fruits_.Contains(cell) && fruits_[cell].picture == kEmpty; }

bool Board::StraightLink(Int2 from, Int2 to) const {
    // Equal results mean the same cell or a diagonal. The ends themselves are not tested for being
    // free.
    if ((from.x == to.x) == (from.y == to.y)) return false;
    const Int2 step = glm::sign(to - from);
    for (Int2 cell = from + step; cell != to; cell += step)
        if (!IsFree(cell)) return false;
    return true;
}

bool Board::OneCornerLink(Int2 from, Int2 to) const {
    const auto by = [&](Int2 corner) {
        // StraightLink leaves its ends out, so the corner needs its own test.
        return IsFree(corner) && StraightLink(from, corner) && StraightLink(corner, to);
    };
    return by({from.x, to.y}) || by({to.x, from.y});
}

bool Board::TwoCornerLink(Int2 from, Int2 to) const {
    for (const Int2& step : kit::kNeighbourSteps)
        for (Int2 cell = from + step; IsFree(cell); cell += step)
            if (OneCornerLink(cell, to)) return true;
    return false;
}

bool Board::IsLink(Int2 from, Int2 to) const {
    return from != to && (StraightLink(from, to) || OneCornerLink(from, to) || TwoCornerLink(from, to));
}

// An empty board counts as deadlocked too; the caller has to tell the two apart by cells().
bool Board::IsDeadlocked() const {
    const std::vector<Int2> taken = cells();
    for (Int2 first : taken)
        for (Int2 second : taken)
            if ((*this)[first].picture == (*this)[second].picture && IsLink(first, second)) return false;
    return true;
}

}  // namespace orvanta::fruit_link
