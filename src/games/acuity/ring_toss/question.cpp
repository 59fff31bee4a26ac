/*
 * Draws the result from the sticks' numbers first and then fits the two operands to it, so each
 * question has its answer on a stick.
 */
#include "question.h"

#include <algorithm>
#include <numeric>

namespace orvanta::ring_toss {

Question Question::Draw(int level, RandomSource& random) {
    // Below 10 there are too few numbers for 11 sticks. At 19, num1 could be 9 while the ten
    // candidates are 10 to 19, and the redraw below would never end.
    level = std::clamp(level, 10, 18);
    Question question;
    question.numbers.resize(level + 1);
    std::iota(question.numbers.begin(), question.numbers.end(), 0);
    random.Shuffle(question.numbers);
    question.numbers.resize(kSticks);

    const auto drawResult = [&] { return question.numbers[random.Range(0, kSticks - 1)]; };
    question.isDifference = random.Range(0, 2) == 1;
    int result = drawResult();
    if (question.isDifference) {
        question.num1 = random.Range(level / 2, level);
        while (result > question.num1) result = drawResult();
        question.num2 = question.num1 - result;
    } else {
        question.num1 = random.Range(0, result);
        question.num2 = result - question.num1;
    }
    return question;
}

}  // namespace orvanta::ring_toss
