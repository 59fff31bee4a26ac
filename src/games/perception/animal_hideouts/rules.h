#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/random.h"

namespace orvanta::animal_hideouts {

/// How many animals peek out in a turn: one more than the level, but never more than there are places to hide.
inline int AnimalsAt(int level, int places) { return std::min(level + 1, places); }

/// The places that the animals peek out of, in the order to recall: distinct places, drawn one by one.
inline std::vector<int> DrawOrder(int level, int places, RandomSource& random) {
    std::vector<int> candidates;
    for (int place = 0; place < places; ++place) candidates.push_back(place);
    std::vector<int> order;
    for (int n = AnimalsAt(level, places); n > 0; --n) {
        const int drawn = random.Index(candidates);
        order.push_back(candidates[drawn]);
        candidates.erase(candidates.begin() + drawn);
    }
    return order;
}

/// Seconds that an animal stays out before it ducks away. From level 6 on the template's `curTime` shortens it; with
/// its value of 15 or less the animals stay 0.6 s. A stay below nothing is no stay.
inline float ShowSeconds(int level, int curTime) {
    constexpr int kQuickFromLevel = 6;
    constexpr float kStay = 1.6f;
    if (level < kQuickFromLevel) return kStay;
    return std::max(0.f, kStay - std::max((static_cast<float>(curTime) - 5) / 10, 1.f));
}

/// The level and the clean turns played at it: every third clean turn brings one more animal.
struct Progress {
    int level = 0;
    int passed = 0;

    void TurnEnded(bool clean) {
        constexpr int kPassesPerLevel = 2;
        if (!clean) return;
        if (++passed > kPassesPerLevel) {
            ++level;
            passed = 0;
        }
    }
};

/// One turn of recall: each tap answers the next position of the order, right or wrong, until every position has had
/// its tap. One wrong tap spoils the turn, but the rest can still be answered.
class Recall {
public:
    explicit Recall(std::vector<int> order = {}) : order_(std::move(order)) {}

    const std::vector<int>& order() const { return order_; }
    /// The position of the order that the next tap answers.
    int next() const { return next_; }
    bool clean() const { return clean_; }
    bool done() const { return next_ >= static_cast<int>(order_.size()); }
    /// The place that the next tap should be; only while not done.
    int expected() const { return order_[next_]; }

    /// Answers the next position with a tap on a place; true when it was the right place.
    bool Tap(int place) {
        const bool right = place == expected();
        clean_ = clean_ && right;
        ++next_;
        return right;
    }

private:
    std::vector<int> order_;
    int next_ = 0;
    bool clean_ = true;
};

}  // namespace orvanta::animal_hideouts
