#pragma once

#include <vector>

#include "engine/base/random.h"

namespace orvanta::ring_toss {

inline constexpr int kSticks = 11;

/// A sum or a difference, and the numbers on the sticks.
struct Question {
    /// All different, from 0 to `level`. The last is never the result.
    std::vector<int> numbers;
    bool isDifference = false;
    int num1 = 0, num2 = 0;

    /// `level` is held to 10..18, where every draw has an answer.
    static Question Draw(int level, RandomSource& random);

    int result() const { return isDifference ? num1 - num2 : num1 + num2; }
};

}  // namespace orvanta::ring_toss
