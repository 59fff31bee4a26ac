#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::cup_shuffle {

/// How hard a level is, from its difficulty: the level less one.
struct Pace {
    int difficulty = 0;

    /// One swap more each level.
    int swaps() const { return difficulty + 1; }
    /// A tenth of a second faster each level, down to a tenth.
    float swapSeconds() const {
        constexpr float kFirst = 1, kFasterPerLevel = 0.1f, kFastest = 0.1f;
        return std::max(kFastest, kFirst - kFasterPerLevel * static_cast<float>(difficulty));
    }
    /// The wait after a swap begins: its length in whole milliseconds, rounded down.
    int swapMilliseconds() const { return static_cast<int>(swapSeconds() * 1000); }
};

/// Where each cup stands: a place of the row for each cup, by the cup's index. A swap exchanges two cups' places; the
/// ball stays with its cup, so the cup that holds it keeps its index.
class Cups {
public:
    explicit Cups(std::vector<float> places) : x_(std::move(places)) {}

    int count() const { return static_cast<int>(x_.size()); }
    float x(int cup) const { return x_[cup]; }

    /// A cup other than the ball's, which then trades places with it.
    int DrawPartner(int ballCup, RandomSource& random) const {
        std::vector<int> others;
        for (int cup = 0; cup < count(); ++cup)
            if (cup != ballCup) others.push_back(cup);
        return others[random.Index(others)];
    }
    void Swap(int a, int b) { std::swap(x_[a], x_[b]); }

private:
    std::vector<float> x_;
};

}  // namespace orvanta::cup_shuffle
