/*
 * Has the patient fuse a picture at a growing offset and find the one arrow of four that stands
 * out. StartTrain applies the level as an offset and picks the arrow; InputResult judges the
 * press. A right answer goes on to InputRight, which holds the picture for ten seconds before it
 * raises the level, while wrong answers and time-outs lead straight to a new trial. The highest
 * level of the run is kept in the preferences and read back for the result.
 */
#include "common/fusion_figure.h"
#include "common/tally.h"
#include "common/training.h"
#include "engine/platform/preferences.h"

namespace orvanta::trainings {
namespace {

constexpr int kLowestLevel = 10;
constexpr float kHoldSeconds = 10, kTrialSeconds = 15;
/// Pixels by which the odd arrow stands in front of the others.
constexpr float kRelief = 10;
constexpr const char* kMaxLevelKey = "StaticFusionImage_MaxLevel";

/// Holds fusion at a demand that rises for as long as the patient finds the arrow that stands out.
class StaticFusionImageGameManager : public Training {
    void Lay(Node canvas) override {
        constexpr float kReach = 265;
        AddMusic("music/starlight");
        figure_.Build(canvas);
        for (kit::Direction direction : kit::kDirections) {
            const Vec2 at = Vec2(kit::StepOf(direction)) * kReach;
            auto& arrow = figure_.Add(kit::NameOf(direction), "icons/arrow_right", {at.x, at.y, 110, 110});
            arrow.node().SetAngle(kit::AngleOf(direction));
            arrows_[direction] = arrow;
        }
        AddChoice(kFusionTypes);
        AddArrowPad([this](kit::Direction pressed) { InputResult(pressed == direction_); });
    }

    void ApplyStereo(Canvas& canvas) override { FusionFigure::ApplyStereo(canvas); }

    void BeginRun() override {
        hadError_ = false;
        picture_ = errorsInARow_ = 0;
        tally_ = {};
        level_ = kLowestLevel;
        // Overwrites the stored maximum, so that GameResult reports the best of this run and not
        // of an earlier one.
        Preferences::SetInt(kMaxLevelKey, level_);
        StartTrain();
    }

    void StartTrain() override {
        canClick_ = true;
        direction_ = Random().Pick(kit::kDirections);
        figure_.ShowPicture(picture_);
        figure_.SetOffset(static_cast<float>(DisparitySign(choice()) * level_ * kPixelsPerDioptre));
        // Has to follow SetOffset, because the relief is taken off the offset of the level.
        arrows_[direction_]->offset -= kRelief;
        ShowCounts();
        // A time-out costs one level but is no answer: the tally and the row of errors stay as
        // they are.
        TimeOutIn(kTrialSeconds, [this] {
            LowerLevel();
            StartTrain();
        });
    }

    void InputResult(bool isRight) {
        if (!canClick_) return;
        // The hold lasts ten seconds, so a pending time-out of fifteen could otherwise strike in
        // the middle of it.
        CancelTimeOut();
        tally_.Count(isRight);
        ShowVerdict(isRight);
        if (isRight) {
            Start(InputRight());
            return;
        }
        // The first error costs nothing but the trial. The second in a row lowers the level by
        // one, changes the picture and ends the fast climb for the rest of the run.
        if (++errorsInARow_ == 2) {
            TipsController::Play("放松一下，把两幅图看成一幅再选");
            hadError_ = true;
            errorsInARow_ = 0;
            picture_ = NextPicture(picture_);
            LowerLevel();
        }
        StartTrain();
    }

    Routine InputRight() {
        TipsController::Play("答对了，请保持十秒");
        // Presses are ignored until StartTrain sets this again after the hold.
        canClick_ = false;
        ShowCounts();
        co_await Seconds(kHoldSeconds);

        // Until the first double error the level climbs fast, and past the cap, to find the patient's limit.
        const int cap = choice() == 3 ? 34 : 24;
        // Before a double error 10 goes to 12, 14 and on without a cap. Afterwards it rises by 1
        // below the cap and stays put at or above it: 27 remains 27 where the cap is 24.
        level_ += !hadError_ ? 2 : level_ < cap ? 1 : 0;
        kit::KeepBestScore(kMaxLevelKey, level_);
        errorsInARow_ = 0;
        picture_ = NextPicture(picture_);
        StartTrain();
    }

    void LowerLevel() { level_ = std::max(level_ - 1, kLowestLevel); }
    void ShowCounts() const { ShowStatus({Tr("当前等级：{0}", level_), tally_.InputText(), tally_.WrongText()}); }

    void GameResult() override {
        // Rounds to one decimal: 83.333 becomes 833 and then 83.3.
        ShowResult(Tr("游戏结束") + " \n" + Tr("总正确率：{0}%", ToText(RoundToInt(tally_.accuracy() * 10) / 10.f)) +
                   " \n " + Tr("当前棱镜度：{0}", level_) + " \n" +
                   Tr("最大棱镜度：{0}", Preferences::GetInt(kMaxLevelKey)));
    }

    FusionFigure figure_;
    std::map<kit::Direction, Ref<SteroUI>> arrows_;
    kit::Direction direction_{};
    Tally tally_;
    int level_ = kLowestLevel;  ///< prism dioptres
    int picture_ = 0, errorsInARow_ = 0;
    bool canClick_ = false, hadError_ = false;
};

const RegisterScene kScene("static_fusion", Training::Scene<StaticFusionImageGameManager>);

}  // namespace
}  // namespace orvanta::trainings
