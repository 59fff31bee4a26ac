/*
 * Moves two half-images apart and together in turn, and takes the patient's press as the moment
 * when fusion breaks or returns. `StartSeparateMove` and `StartMergeMove` both go through
 * `MoveTo`, whose single tween feeds `SetDisparity`; a press or the tween's end starts the next
 * phase. `disparity_` carries over between phases, so a movement begins where the last one
 * stopped.
 */
#include "common/fusion_figure.h"
#include "common/training.h"
#include "engine/base/log.h"

namespace orvanta::trainings {
namespace {

constexpr int kMinDegree = 2;
/// A patient who fuses again only at this demand, or a smaller one, gets a slower movement.
constexpr int kLateFusion = 8;
/// Seconds for the whole span, by speed level from 1.
constexpr std::array<float, 5> kSpanSeconds{30, 20, 15, 10, 8};

/// Pulls the half-images apart until the patient sees two, and brings them back until they are one again.
class DynamicFusionImageGameManager : public Training {
    void Lay(Node canvas) override {
        AddMusic("music/space");
        figure_.Build(canvas);
        AddChoice(kFusionTypes);
        AddConfirmButton("确定", [this] { OnConfirmBtnClick(); });
    }

    void ApplyStereo(Canvas& canvas) override { FusionFigure::ApplyStereo(canvas); }

    void BeginRun() override {
        speedLevel_ = 1;
        figure_.ShowPicture(Random().Index(kFusionPictures));
        StartTrain();
    }

    void StartTrain() override {
        SetDisparity(kMinDegree * kPixelsPerDioptre);
        StartSeparateMove();
    }

    void StartSeparateMove() {
        isSeparate_ = true;
        TipsController::Play("图片变成两个时，请按确定");
        // Reaching the maximum without a press means that fusion held throughout: the speed rises
        // by one level, up to the last, and the separation starts again from the minimum.
        MoveTo(maxDegree(), "分离时间：", [this] {
            speedLevel_ = std::min<int>(speedLevel_ + 1, kSpanSeconds.size());
            StartTrain();
        });
    }

    void StartMergeMove() {
        isSeparate_ = false;
        TipsController::Play("图片合成一个时，请按确定");
        MoveTo(kMinDegree, "重合时间：", [this] { StartSeparateMove(); });
    }

    void MoveTo(int degree, const char* logLabel, std::function<void()> arrived) {
        const auto goal = static_cast<float>(degree * kPixelsPerDioptre);
        const auto span = static_cast<float>((maxDegree() - kMinDegree) * kPixelsPerDioptre);
        // The time shrinks with the distance, so the speed stays that of the level. With a maximum
        // of 30, the span is 28 * 19 = 532 pixels; merging from 304 to 38 covers half of it and
        // takes 15 of the 30 seconds at level 1.
        const float seconds = std::abs(goal - disparity_) / span * kSpanSeconds.at(speedLevel_ - 1);
        Log::Info(logLabel + ToText(seconds));
        // The old tween would go on writing `disparity_` against the new one.
        movement_.Kill();
        movement_ = Tween(node())
                        .Value(disparity_, goal, seconds, [this](float pixels) { SetDisparity(pixels); })
                        .With(Ease::Linear)
                        .OnComplete(std::move(arrived));
    }

    void SetDisparity(float pixels) {
        disparity_ = pixels;
        figure_.SetOffset(DisparitySign(choice()) * pixels);
        ShowStatus({Tr("速度等级：{0}级", speedLevel_), Tr("当前棱镜度：{0}", currentDegree())});
    }

    void OnConfirmBtnClick() {
        const int degree = currentDegree();
        gameMaxDegree_ = std::max(gameMaxDegree_, degree);
        // Each press weighs as much as all earlier ones together, in whole numbers: 10, 15 and 20
        // give 10, then 12, then 16. Zero stands for no press yet.
        gameAverageDegree_ = gameAverageDegree_ == 0 ? degree : (degree + gameAverageDegree_) / 2;
        if (!isSeparate_ && degree <= kLateFusion) speedLevel_ = std::max(speedLevel_ - 1, 1);
        // Enters the opposite phase from the present disparity.
        Resume();
    }

    void Suspend() override { movement_.Kill(); }
    void Resume() override { isSeparate_ ? StartMergeMove() : StartSeparateMove(); }

    void GameResult() override {
        // A movement left running would start the next phase behind the result.
        movement_.Kill();
        ShowResult(Tr("游戏结束") + " \n" + Tr("速度等级：初始{0}级 结束{1}级", 1, speedLevel_) + " \n " +
                   Tr("棱镜度等级：平均{0} 最大{1}", gameAverageDegree_, gameMaxDegree_));
    }

    int maxDegree() const { return DisparitySign(choice()) < 0 ? 30 : 20; }
    // Rounded up, so a demand begun counts in full: 200 pixels / 19 is 10.5 and reads as 11.
    int currentDegree() const { return static_cast<int>(std::ceil(disparity_ / kPixelsPerDioptre)); }

    FusionFigure figure_;
    Tween movement_;
    float disparity_ = 0;  ///< pixels, without the sign
    bool isSeparate_ = true;
    int speedLevel_ = 1;
    /// Of all presses on this screen, whatever the run.
    int gameAverageDegree_ = 0, gameMaxDegree_ = 0;
};

const RegisterScene kScene("dynamic_fusion", Training::Scene<DynamicFusionImageGameManager>);

}  // namespace
}  // namespace orvanta::trainings
