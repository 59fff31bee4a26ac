#pragma once

#include <vector>

#include "engine/base/random.h"

namespace orvanta::picture_sums {

inline constexpr int kAnswers = 4;

/// The sum or the difference of two digits, and the answers on offer.
struct Question {
    bool isDifference = false;
    int num1 = 0, num2 = 0;
    /// All different, in the order shown.
    std::vector<int> answers;

    static Question Draw(RandomSource& random);

    int result() const { return isDifference ? num1 - num2 : num1 + num2; }
};

}  // namespace orvanta::picture_sums
