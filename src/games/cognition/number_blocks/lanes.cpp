/*
 * Works out the lines, the pace and the sums from the arguments alone, without keeping any state.
 */
#include "lanes.h"

#include <algorithm>

#include <fmt/format.h>

namespace orvanta::number_blocks {
namespace {

constexpr int kNumbersPerStep = 10, kHighestMaxNumber = 100;

}  // namespace

LineNumbers CreateNumbers(int maxNumber, RandomSource& random) {
    LineNumbers numbers{};
    for (int i = 0; i < kLanes; ++i) {
        int number = random.Range(1, maxNumber);
        // Draws again on a repeat, which can end only if maxNumber is at least 5, as four
        // different numbers need the range 1 to 4.
        while (std::find(numbers.begin(), numbers.begin() + i, number) != numbers.begin() + i)
            number = random.Range(1, maxNumber);
        numbers[i] = number;
    }
    return numbers;
}

int MaxNumberFor(int score) {
    // Integer division drops the units: 55 gives 10 * 5 + 10 = 60.
    return std::min(kNumbersPerStep * (score / kNumbersPerStep) + kNumbersPerStep, kHighestMaxNumber);
}

float NextDelay(float delay, const Tuning& tuning) {
    return delay > tuning.minTimeDelay ? delay - tuning.difficultyTime : delay;
}

std::string Expression::text() const { return fmt::format("{}{}{}", first, difference ? '-' : '+', second); }

Expression Expression::For(int value, int maxNumber, RandomSource& random) {
    if (random.Range(0, 2) == 1) {
        // Needs value below maxNumber; for 4 and 10 the results run from 4-0 to 9-5.
        const int first = random.Range(value, maxNumber);
        return {first, first - value, true};
    }
    const int first = random.Range(0, value);
    return {first, value - first, false};
}

}  // namespace orvanta::number_blocks
