#pragma once

#include <algorithm>

#include "engine/base/random.h"

namespace orvanta::bigger_or_smaller {

/// One question: is the second value greater or smaller than the target? The second value is a plain number, or the
/// sum or the difference of two numbers, the larger first.
struct Question {
    enum class Form { Number, Sum, Difference };
    /// What the arrows pass: the one that says "greater" passes 1, the one that says "smaller" 0.
    static constexpr int kSmaller = 0, kGreater = 1;

    int target = 0;
    Form form = Form::Number;
    int first = 0, second = 0;

    /// Orders the operands, and moves the target down by one where it would equal the value.
    static Question Of(int target, Form form, int first, int second = 0) {
        Question question{target, form, std::max(first, second), std::min(first, second)};
        if (form == Form::Number) question = {target, form, first, 0};
        if (question.target == question.value()) --question.target;
        return question;
    }

    int value() const {
        switch (form) {
            case Form::Sum: return first + second;
            case Form::Difference: return first - second;
            default: return first;
        }
    }
    bool smaller() const { return value() < target; }
    /// Any arrow but the two counts as wrong.
    bool RightAnswer(int arrow) const {
        return (arrow == kSmaller && value() < target) || (arrow == kGreater && value() > target);
    }
};

/// The questions of a game, harder after runs of right answers, and the score, which a wrong answer lowers but never
/// below 0.
struct Quiz {
    /// From this step on, the second value is a sum or a difference.
    static constexpr int kExpressionsFrom = 4;
    /// Every this many in the count of answers, the step rises.
    static constexpr int kRunLength = 3;
    /// Numbers are drawn from 1 up to this, which is left out.
    static constexpr int kNumberTop = 100;

    int diffUp = 0;
    /// Right answers since the last wrong one, which counts as the first.
    int daDuiCiShu = 0;
    int score = 0;

    Question Next(RandomSource& random) {
        const int target = random.Range(1, kNumberTop);
        if (daDuiCiShu % kRunLength == 0) ++diffUp;
        const int n = random.Range(1, kNumberTop);
        if (diffUp < kExpressionsFrom) return Question::Of(target, Question::Form::Number, n);
        const int m = random.Range(1, kNumberTop);
        const auto form = random.Range(0, 2) == 0 ? Question::Form::Difference : Question::Form::Sum;
        return Question::Of(target, form, n, m);
    }

    /// Returns whether the answer was right.
    bool Answer(const Question& question, int arrow) {
        const bool right = question.RightAnswer(arrow);
        score = right ? score + 1 : std::max(score - 1, 0);
        daDuiCiShu = right ? daDuiCiShu + 1 : 1;
        return right;
    }
};

}  // namespace orvanta::bigger_or_smaller
