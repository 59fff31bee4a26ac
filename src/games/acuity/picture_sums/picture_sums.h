#pragma once

#include "games/kit/timed_game.h"
#include "question.h"

namespace orvanta::picture_sums {

/// A quiz in which every answer, right or wrong, brings the next question.
class PictureSums : public kit::TimedGame {
public:
    Ref<Image> firstDigit, sign, secondDigit;
    std::vector<Ref<Text>> answerTexts;
    /// The marks.
    Node right, wrong;

    void Answer(int index);
    const Question& question() const { return question_; }

private:
    void OnStarted() override;
    void Ask();

    Question question_;
    bool locked_ = false;
};

}  // namespace orvanta::picture_sums
