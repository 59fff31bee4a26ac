#include "question.h"

#include <algorithm>

#include "games/kit/biased_shuffle.h"

namespace orvanta::picture_sums {

Question Question::Draw(RandomSource& random) {
    Question question;
    question.isDifference = random.Range(0, 2) == 1;
    // A difference takes its digits from either side of a divide, so it is at least 1.
    const int divide = random.Range(3, 8);
    question.num1 = random.Range(question.isDifference ? divide : 0, 10);
    question.num2 = random.Range(0, question.isDifference ? divide : 10);

    question.answers = {question.result()};
    while (question.answers.size() < kAnswers) {
        const int other = random.Range(1, question.result() + 5);
        if (std::ranges::count(question.answers, other) == 0) question.answers.push_back(other);
    }
    kit::BiasedShuffle(question.answers, random);
    return question;
}

}  // namespace orvanta::picture_sums
