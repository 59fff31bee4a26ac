#pragma once

#include "games/kit/digit_number.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "quiz.h"

namespace orvanta::bigger_or_smaller {

/// The change of the score, which floats up from its resting height and goes.
class BiDaXiaoScoreTextAni : public Component {
public:
    float startPosY = 0;

    void ShowAni(int score);
};

/// Asks, against a 100-second clock, whether a number, or later a sum or a difference, is greater or smaller than
/// the target. A right answer scores a point and a wrong one takes one off; the next question comes a second later.
class BiDaXaioManager : public Component {
public:
    Ref<Canvas> canvas;
    Ref<kit::DigitNumber> targetNum, shuZiNum, suanShuNum1, suanShuNum2;
    /// The sum or the difference, with its two signs.
    Node suanShuObj, jiaHaoObj, jianHaoObj;
    /// The arrows, which bounce when pressed.
    Node greaterArrow, smallerArrow;
    Ref<BiDaXiaoScoreTextAni> biDaXiaoScoreTextAni;
    Ref<AudioSource> bgmSound;

    /// 1 says "greater", 0 "smaller".
    void OnClickArrow(int left);

    const Question& question() const { return question_; }
    bool isCanClick() const { return isCanClick_; }

private:
    void OnStarted() override;

    void GameStart();
    void UpdateContext();
    void ShowTime(int seconds);
    void GameOver();

    Quiz quiz_;
    Question question_;
    bool isCanClick_ = false;
    kit::Play play_;
};

}  // namespace orvanta::bigger_or_smaller
