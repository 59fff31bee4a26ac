/*
 * Trains one eye with an optotype that appears on one colour of a flickering disc and vanishes on
 * the other. StartTrain turns the optotype and starts the flicker anew; an answer or a time-out
 * leads back to it. Answers move the brightness level, which Paint turns into opacity. Time-outs,
 * the idle hint and the flicker routine run side by side, so each way into a new trial has to
 * settle which of them go on.
 */
#include "common/optotype.h"
#include "common/tally.h"
#include "common/training.h"

namespace orvanta::trainings {
namespace {

using namespace widgets;

/// The optotype's opacity in 255ths, by brightness level from 1.
constexpr std::array<float, 5> kOpacities{50, 100, 150, 200, 255};
constexpr int kBrightest = kOpacities.size(), kAnswersPerStep = 3;
constexpr float kTrialSeconds = 5, kIdleSeconds = 10;
/// The optotype shows for each of these in turn, with a second of the other colour in between.
constexpr float kShownSeconds[] = {2, 1, 0.5f, 0.5f, 2, 2};
constexpr const char* kIdleHint = "idle hint";

/// An optotype on a disc that flickers between red and green, and shows only on the colour of the eye in training.
class RedGreenFlickerGameManager : public Training {
    void Lay(Node canvas) override {
        AddMusic("music/starlight");
        Backdrop(canvas, "night");
        disc_ = Picture(canvas, "Disc", "disc", {0, 55, 500, 500});
        landmark_ = Picture(disc_->node(), "Optotype", "e", {0, 0, 200, 200}).node().Add<Optotype>();
        AddChoice({"绿色视标", "红色视标"});
        AddArrowPad([this](kit::Direction pressed) { InputResult(pressed == landmark_->direction()); });
    }

    void ApplyStereo(Canvas& canvas) override { ApplyStage(canvas); }

    void BeginRun() override {
        level_ = kBrightest;
        tally_ = {};
        rightInARow_ = wrongSinceStep_ = 0;
        TipsController::Play("视标出现时，按它缺口的方向");
        StartTrain();
    }

    void StartTrain() override {
        landmark_->Tumble();
        ShowStatus({Tr("亮度：{0}级", level_), tally_.InputText(), tally_.WrongText()});
        // Has to come before Start: a second flicker would paint the disc against the first.
        StopRoutines();
        Start(StartFlicker());
        TimeOutIn(kTrialSeconds, [this] { StartTrain(); });
        const auto remind = [] { TipsController::Play("看到视标了吗？请按方向键"); };
        // A time-out after five seconds leaves a pending hint alone, so the ten seconds run on
        // across trials. An answer cancels it through CancelCalls, and the wait begins again.
        if (!HasCall(kIdleHint)) After(kIdleSeconds, remind, kIdleHint);
    }

    Routine StartFlicker() {
        for (size_t phase = 0;; phase = (phase + 1) % std::size(kShownSeconds)) {
            Paint(true);
            co_await Seconds(kShownSeconds[phase]);
            Paint(false);
            co_await Seconds(1);
        }
    }

    // With green chosen the disc is green while the optotype shows and red in between; with red
    // chosen it is the other way round. Levels start at 1, hence the - 1: level 3 gives 150 / 255.
    void Paint(bool shown) const {
        disc_->color = shown == (choice() == 0) ? colors::kGreen : colors::kRed;
        landmark_->image().color.a = shown ? kOpacities.at(level_ - 1) / 255 : 0;
    }

    void InputResult(bool isRight) {
        CancelCalls();
        tally_.Count(isRight);
        ShowVerdict(isRight);
        // Three right answers in a row dim by one level. A wrong one breaks the row, but right
        // ones do not clear the count of wrong answers: w r w r w still brightens by one. Both
        // ends are clamped, to 1 and kBrightest.
        rightInARow_ = isRight ? (rightInARow_ + 1) % kAnswersPerStep : 0;
        if (isRight && rightInARow_ == 0) level_ = std::max(level_ - 1, 1);
        if (!isRight && ++wrongSinceStep_ == kAnswersPerStep) {
            wrongSinceStep_ = 0;
            level_ = std::min(level_ + 1, kBrightest);
        }
        StartTrain();
    }

    // Stops the time-out, the hint and the flicker, so that none of them goes on while the
    // training is suspended.
    void Suspend() override {
        CancelCalls();
        StopRoutines();
    }

    void GameResult() override {
        ShowResult(tally_.ResultHead() + Tr("双眼亮度对比等级：初始：5级/结束{0}级", level_));
    }

    Ref<Image> disc_;
    Ref<Optotype> landmark_;
    Tally tally_;
    int level_ = kBrightest, rightInARow_ = 0, wrongSinceStep_ = 0;
};

const RegisterScene kScene("red_green_flicker", Training::Scene<RedGreenFlickerGameManager>);

}  // namespace
}  // namespace orvanta::trainings
