/*
 * Runs the quiz: a press is judged against the present question, scored and marked, and the next
 * question is on the board at once. A short lock then holds back further answers until the mark
 * has gone.
 */
#include "picture_sums.h"

#include "games/kit/feedback.h"

namespace orvanta::picture_sums {
namespace {

constexpr int kSeconds = 180, kPointsPerAnswer = 10;
constexpr float kLockSeconds = 1.5f;

}  // namespace

void PictureSums::OnStarted() {
    Begin(kSeconds);
    Ask();
}

void PictureSums::Ask() {
    question_ = Question::Draw(Random());
    firstDigit->sprite = fmt::format("candy_{}", question_.num1);
    secondDigit->sprite = fmt::format("block_{}", question_.num2);
    sign->sprite = question_.isDifference ? "icons/minus" : "icons/plus";
    for (int i = 0; i < kAnswers; ++i) answerTexts[i]->text = std::to_string(question_.answers[i]);
}

void PictureSums::Answer(int index) {
    if (locked_) return;
    // Judged before Ask, which replaces the question and its answers.
    const bool isRight = question_.answers[index] == question_.result();
    kit::Pulse(answerTexts[index]->node().parent());
    kit::PlayVerdict(isRight);
    if (isRight) AddScore(kPointsPerAnswer);
    Ask();

    const Node mark = (isRight ? right : wrong).Show();
    // Drops presses while a mark shows, so the two marks never overlap and one timer at a time is
    // pending.
    locked_ = true;
    After(kLockSeconds, [this, mark] {
        mark.Hide();
        locked_ = false;
    });
}

}  // namespace orvanta::picture_sums
