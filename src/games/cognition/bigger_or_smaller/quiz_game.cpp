/*
 * Runs the round: each question is drawn from the quiz, shown as a number or as two operands with
 * a sign, and answered by an arrow. OnStarted hooks up the end of play before it starts the clock.
 * From then on UpdateContext and OnClickArrow take turns: the first opens the click gate, the
 * second shuts it, scores the answer and schedules the first again. The clock runs on through that
 * pause, so the second spent on feedback counts against the player.
 */
#include "quiz_game.h"

#include "games/kit/feedback.h"

namespace orvanta::bigger_or_smaller {
namespace {

constexpr int kGameSeconds = 100;
constexpr float kNextQuestionSeconds = 1;
constexpr float kRiseHeight = 80, kRiseSeconds = 0.4f;
constexpr auto kBestKey = "BiDaXiao_Hight_Score";

}  // namespace

void BiDaXiaoScoreTextAni::ShowAni(int score) {
    const Node text = node().Show();
    text.Get<Text>().text = score > 0 ? fmt::format("+{}", score) : std::to_string(score);
    Tween::KillAll(text);
    // An earlier tween may have left the text part-way up, so each showing starts from startPosY
    // again.
    text.At(text.anchoredPosition().x, startPosY);
    Tween(text).MoveY(startPosY + kRiseHeight, kRiseSeconds).With(Ease::OutExpo).Call([text] {
        text.At(text.anchoredPosition().x, text.anchoredPosition().y - kRiseHeight).Hide();
    });
}

void BiDaXaioManager::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { GameOver(); });
    GameStart();
}

void BiDaXaioManager::GameStart() {
    bgmSound->Play();
    quiz_.diffUp = 0;
    quiz_.score = 0;
    UpdateContext();
    // The first second shows 99 at once, and the 0 stays for its whole second: the game ends 100 s after its start.
    kit::Countdown& clock =
        play_.RunClock(kGameSeconds - 1, kit::Countdown::Steps::Frames, kit::Play::ClockEnd::SecondAfterZero);
    clock.onTick.Add([this](int seconds) { ShowTime(seconds); });
    ShowTime(kGameSeconds - 1);
}

void BiDaXaioManager::ShowTime(int seconds) { play_.Show(kit::Slot::Time, std::to_string(seconds), "时间"); }

void BiDaXaioManager::UpdateContext() {
    isCanClick_ = true;
    question_ = quiz_.Next(Random());
    const bool plain = question_.form == Question::Form::Number;
    shuZiNum->node().SetActive(plain);
    suanShuObj.SetActive(!plain);
    if (plain) {
        shuZiNum->SetNum(question_.first);
    } else {
        suanShuNum1->SetNum(question_.first);
        suanShuNum2->SetNum(question_.second);
        jianHaoObj.SetActive(question_.form == Question::Form::Difference);
        jiaHaoObj.SetActive(question_.form == Question::Form::Sum);
    }
    targetNum->SetNum(question_.target);
    kit::Pulse(targetNum->node());
}

void BiDaXaioManager::OnClickArrow(int left) {
    // The exchange reads and shuts the gate in one step, so a second press during the pause
    // neither scores nor schedules another question.
    if (!std::exchange(isCanClick_, false)) return;
    kit::Pulse(left == Question::kGreater ? greaterArrow : smallerArrow);
    const bool right = quiz_.Answer(question_, left);
    kit::PlayEffect(right ? "right" : "wrong");
    // The change shown is the verdict, not the difference in score: a wrong answer at 0 shows -1
    // while the score stays 0.
    biDaXiaoScoreTextAni->ShowAni(right ? 1 : -1);
    right ? kit::Pulse(suanShuObj.active() ? suanShuObj : shuZiNum->node())
          : kit::Wag(suanShuObj.active() ? suanShuObj : shuZiNum->node());
    play_.SetScore(quiz_.score);
    play_.Show(kit::Slot::Score, std::to_string(quiz_.score), "分数");
    After(kNextQuestionSeconds, [this] { UpdateContext(); });
}

void BiDaXaioManager::GameOver() {
    bgmSound->Stop();
    kit::Play::KeepBest(kBestKey, quiz_.score);
}

}  // namespace orvanta::bigger_or_smaller
