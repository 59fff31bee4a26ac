#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::number_chain {

/// A level's chain: the multiples of the level's step, of which the first two are given and the other twelve lie
/// shuffled on the cells, to be taken in order. A right number scores 100 points, a wrong one takes 60 off, never
/// below 0; the score carries over from level to level.
struct Chain {
    static constexpr int kSlots = 14, kGiven = 2, kCells = kSlots - kGiven;
    static constexpr int kRightPoints = 100, kWrongPoints = 60;

    /// A click on a complete chain asks nothing, and counts for nothing.
    enum class Verdict { Right, Wrong, Ignored };

    /// The two numbers that the chain starts with.
    std::vector<int> given;
    /// The numbers still to be placed, in the chain's order.
    std::vector<int> numList;
    /// The number on each cell.
    std::vector<int> cells;

    /// Multiples of `level` times `step`, from one to fourteen; each cell's number is drawn from those still left.
    static Chain Of(int level, int step, RandomSource& random) {
        Chain chain;
        for (int k = 1; k <= kSlots; ++k) (k <= kGiven ? chain.given : chain.numList).push_back(k * level * step);
        std::vector<int> left = chain.numList;
        while (!left.empty()) {
            const int index = random.Range(0, static_cast<int>(left.size()));
            chain.cells.push_back(left[index]);
            left.erase(left.begin() + index);
        }
        return chain;
    }

    bool complete() const { return numList.empty(); }
    /// The slot that awaits the next number.
    int nextSlot() const { return kSlots - static_cast<int>(numList.size()); }

    /// Judges a number clicked, takes it when it is the next, and changes `score`.
    Verdict Take(int number, int& score) {
        if (complete()) return Verdict::Ignored;
        if (number != numList.front()) {
            score = std::max(score - kWrongPoints, 0);
            return Verdict::Wrong;
        }
        numList.erase(numList.begin());
        score += kRightPoints;
        return Verdict::Right;
    }
};

}  // namespace orvanta::number_chain
