/*
 * Looks for the strongest prism through which the patient can fuse a picture. StartTrain shows the
 * level and waits for the confirm button; a quick press raises the level, a slower one keeps it,
 * and a time-out lowers it. After a press, OverTrain counts down a rest and then calls StartTrain,
 * while a time-out goes there directly.
 */
#include "common/fusion_figure.h"
#include "common/training.h"
#include "common/wall_clock.h"
#include "engine/base/log.h"

namespace orvanta::trainings {
namespace {

using namespace widgets;

// In prism dioptres.
constexpr int kStep = 2, kMaxPrism = 20;
constexpr int kFastSeconds = 4, kReminderSeconds = 5, kTrialSeconds = 15, kRestSeconds = 10;

/// Names the prism to hold before the eyes, and a stronger one whenever the patient fuses its picture quickly.
class PrismTrainingGameManager : public Training {
    void Lay(Node canvas) override {
        AddMusic("music/garden");
        Backdrop(canvas, "backdrops/meadow");
        const Node panel = Panel(canvas, "Easel", {0, 55, 620, 660});
        image_ = Picture(panel, "Picture", kFusionPictures[0], {0, 40, 380, 380});
        countdown_ = Label(panel, "Countdown", "", {0, 36, 540, 100, anchor::kBottom}, {.size = 60});
        AddConfirmButton("确定", [this] { OnConfirmBtnClick(); });
    }

    void BeginRun() override {
        level_ = kStep;
        StartTrain();
    }

    // The maximum is taken as a level is shown, so it counts even if its picture is not fused in
    // time.
    void StartTrain() override {
        ShowStatus({Tr("当前训练等级：{0}", level_), Tr("最大训练棱镜度：{0}", kMaxPrism)});
        gameMaxPrism_ = std::max(gameMaxPrism_, level_);
        countdown_->node().Hide();
        image_->sprite = kFusionPictures.at(picture_);
        // Set here alone, which keeps the button dead from the first press until the rest is over.
        canClick_ = true;
        trialStart_ = Time::Now();
        PlayHintClip();
        // The hint is spoken at once, and again after five seconds without a press.
        After(kReminderSeconds, PlayHintClip);
        TimeOutIn(kTrialSeconds, [this] {
            Log::Info("超时");
            // Goes down by 2 and stops at 2, so a prism is named at every level.
            level_ = std::max(level_ - kStep, kStep);
            StartTrain();
        });
    }

    static void PlayHintClip() { TipsController::Play("请放上棱镜，看成一幅图时按确定"); }

    void OnConfirmBtnClick() {
        if (!std::exchange(canClick_, false)) return;
        // Without this the time-out would fire into the rest: after a press at 6 seconds the rest
        // lasts until 16, and the time-out is due at 15.
        CancelCalls();
        // The picture changes only along with a quick press. From 2, nine of those reach the cap
        // of 20.
        if (WholeSecondsBetween(trialStart_, Time::Now()) <= kFastSeconds) {
            level_ = std::min(level_ + kStep, kMaxPrism);
            picture_ = NextPicture(picture_);
        }
        Start(OverTrain());
    }

    Routine OverTrain() {
        TipsController::Play("很好，休息十秒");
        co_await CountDown(countdown_, kRestSeconds);
        StartTrain();
    }

    void GameResult() override { ShowResult(Tr("游戏结束") + " \n" + Tr("能达到的最大棱镜度：{0}", gameMaxPrism_)); }

    Ref<Image> image_;
    Ref<Text> countdown_;
    DateTime trialStart_;
    int level_ = kStep, gameMaxPrism_ = 0, picture_ = 0;
    bool canClick_ = false;
};

const RegisterScene kScene("prism_fusion", Training::Scene<PrismTrainingGameManager>);

}  // namespace
}  // namespace orvanta::trainings
