#pragma once

#include <array>
#include <string>

#include "engine/base/random.h"

namespace orvanta::number_blocks {

inline constexpr int kLanes = 4;
using LineNumbers = std::array<int, kLanes>;

/// The game's tuning, with the values that it starts with.
struct Tuning {
    int maxLife = 3;
    int startLineCount = 3;
    int overLineCount = 15;    ///< the game ends when the board holds this many lines
    float startTimeDelay = 5;  ///< seconds between new lines at the start
    float difficultyTime = 0.05f;
    float minTimeDelay = 1;  ///< the delay shrinks only while it is above this
    int startMaxNumber = 10;
};

/// Four different numbers from 1 up to, but not including, `maxNumber`.
LineNumbers CreateNumbers(int maxNumber, RandomSource& random);

/// The highest number but one of the lines, after `score` right answers: 10 more for every ten, up to 100.
int MaxNumberFor(int score);

/// The delay before the next line, once a line has come after `delay`. Game state is single precision, so from 5 s
/// it shrinks 80 times, to just under 1 s.
float NextDelay(float delay, const Tuning& tuning = {});

/// A sum or a difference of two whole numbers that comes to `value`.
struct Expression {
    int first, second;
    bool difference;

    int value() const { return difference ? first - second : first + second; }
    std::string text() const;

    /// A difference of numbers below `maxNumber`, or a sum whose first number may be 0, at even odds.
    static Expression For(int value, int maxNumber, RandomSource& random);
};

}  // namespace orvanta::number_blocks
