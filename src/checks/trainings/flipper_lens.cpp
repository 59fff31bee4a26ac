/*
 * Runs two focusing exercises in which the patient names the direction of one optotype, seen
 * through a plus and a minus lens by turns. StartTrain sets up a trial from the lens that flipper_
 * holds as current; an arrow press goes through InputResult into Flipper::Answer, which adapts the
 * lens, and back to StartTrain. A trial without an answer enlarges the optotype and starts over.
 * The red variant changes the setting, the rounding of the response time, the effect of a right
 * answer and the ending through virtual methods.
 */
#include "common/optotype.h"
#include "common/tally.h"
#include "common/training.h"
#include "common/wall_clock.h"
#include "engine/base/log.h"
#include "flipper.h"

namespace orvanta::trainings {
namespace {

using namespace widgets;

constexpr float kTrialSeconds = 5;
constexpr int kErrorsForHint = 3;
/// From this level on the optotype has only a pixel or two for each bar, and needs a picture that stays sharp.
constexpr int kFirstTinyLevel = 45;

/// Tints its object's image to a grey level.
class BrightnessAdjuster : public Component {
public:
    float brightness = 1;

    // Keeps the image's own alpha and replaces only the three colour channels.
    void AdjustBrightness(float grey) const {
        Color& color = node().Get<Image>().color;
        color = {grey, grey, grey, color.a};
    }

private:
    void OnStarted() override { AdjustBrightness(brightness); }
};

/// Trains focusing: one optotype at a time, read through a plus and a minus lens in turn.
class RegulatoryTrainingManager : public Training {
protected:
    virtual void LaySetting(Node canvas) {
        AddMusic("music/puzzle");
        Backdrop(canvas, "backdrops/meadow");
    }
    // Rounds to tenths of a second, so 2.34 becomes 2.3. The rounded value is what reaches
    // Flipper::Answer and the log.
    virtual float ResponseSeconds(DateTime start) const {
        return static_cast<float>(std::nearbyint(Time::Now().SecondsSince(start) * 10) / 10);
    }
    virtual void OnRightAnswer() {}
    void GameResult() override { Start(GrowAndReport()); }
    void Report() { ShowResult(tally_.ResultHead() + flipper_.Report()); }

private:
    void Lay(Node canvas) override {
        LaySetting(canvas);
        const Node chart = Card(canvas, "Chart", {0, 0, 460, 460}).node().With<BrightnessAdjuster>();
        Picture(chart, "Sight", "sight", {0, 0, 420, 420}, palette::kGrey);
        // Laid with an empty size, because StartTrain sizes it for the level of each trial.
        landmark_ = Picture(chart, "Optotype", "e", {}, colors::kBlack).node().Add<Optotype>();
        for (const bool plus : {true, false}) {
            const Node lens =
                Picture(canvas, plus ? "Plus" : "Minus", "lens", {plus ? -130.f : 130.f, 335, 170, 170}).node();
            Picture(lens, "Sign", plus ? "icons/plus" : "icons/minus", {0, 0, 80, 80}, palette::kInk);
            (plus ? plusLens_ : minusLens_) = lens;
        }
        // Direction and start time are read at the press, so they belong to the trial then on
        // screen.
        AddArrowPad([this](kit::Direction pressed) {
            InputResult(pressed == landmark_->direction(), ResponseSeconds(trialStart_));
        });
    }

    void BeginRun() override {
        flipper_ = {};
        tally_ = {};
        TipsController::Play("看清缺口的方向，答对后翻转镜片");
        StartTrain();
    }

    // Takes level and size from the current lens, so it has to run after flipper_ has changed. A
    // higher level means a smaller optotype.
    void StartTrain() override {
        const int level = flipper_.current().level;
        trialStart_ = Time::Now();
        landmark_->Tumble();
        landmark_->node().Size(Vec2{SizeOfLevel(level)});
        landmark_->image().sprite = level < kFirstTinyLevel ? "e" : "e_tiny";
        ShowLenses();
        // A time-out changes the current lens alone: it neither counts in tally_ nor turns the
        // flipper.
        TimeOutIn(kTrialSeconds, [this] {
            flipper_.current().Enlarge();
            StartTrain();
        });
    }

    void ShowLenses() const {
        constexpr float kSetAside = 0.55f;
        plusLens_.SetScale(flipper_.isPositive ? 1 : kSetAside);
        minusLens_.SetScale(flipper_.isPositive ? kSetAside : 1);
        // The names bind in the order of Flipper's members, so a member added or moved there has
        // to be matched here.
        const auto& [plus, minus, isPositive] = flipper_;
        ShowStatus({Tr("正镜片：{0}", PowerText(plus.power)), Tr("正视标：{0}", LevelText(plus.level)),
                    Tr("负镜片：{0}", PowerText(minus.power)), Tr("负视标：{0}", LevelText(minus.level)),
                    Tr("负镜片上限：{0}", PowerText(minus.limit)), tally_.InputText(), tally_.WrongText()});
    }

    void InputResult(bool isRight, float seconds) {
        // Bound before Answer, since a right answer turns the flipper and current() would then
        // give the other lens. The hint and the log below thus speak of the lens that was read.
        const Lens& lens = flipper_.current();
        tally_.Count(isRight);
        ShowVerdict(isRight);
        if (isRight) OnRightAnswer();
        flipper_.Answer(isRight, seconds);
        if (lens.errorStreak >= kErrorsForHint) TipsController::Play("别着急，看清楚再按");
        Log::Info(fmt::format("{}镜片，答案是否正确：{}    所用时间：{}    {}    {}", lens.power > 0 ? "正" : "负",
                              isRight ? "True" : "False", ToText(seconds), lens.fastStreak, lens.slowStreak));
        StartTrain();
    }

    /// The eyes relax on an optotype that grows, five seconds for each minute of the run.
    Routine GrowAndReport() {
        // The integer division comes first: a run of 180 seconds gives 180 / 60 * 5 = 15 seconds
        // of growth. Growth starts from level 46, whatever level the run ended on.
        constexpr int kFromLevel = 46, kSeconds = kRunSeconds / 60 * 5;
        const Node optotype = landmark_->node().Size(Vec2{SizeOfLevel(kFromLevel)});
        Tween(optotype).Size(Vec2{SizeOfLevel(Lens::kLargest)}, kSeconds).With(Ease::Linear);
        co_await Seconds(kSeconds);
        Report();
    }

    Ref<Optotype> landmark_;
    Node plusLens_, minusLens_;
    Flipper flipper_;
    Tally tally_;
    DateTime trialStart_;
};

/// The same on a red ground that goes dark for a second after each right answer.
class RedLightAdjustmentGameManager : public RegulatoryTrainingManager {
    void LaySetting(Node canvas) override {
        AddMusic("music/pond");
        bgImage_ = Group(canvas, "Light").Add<Image>(Asset<Sprite>{}, colors::kRed);
        // Keeps the ground from catching taps.
        bgImage_->raycastTarget = false;
    }

    // Whole seconds here, where the plain training keeps tenths; the result then reads 2s and not
    // 2.1s.
    float ResponseSeconds(DateTime start) const override {
        return static_cast<float>(WholeSecondsBetween(start, Time::Now()));
    }

    void OnRightAnswer() override { Start(BGFlicker()); }

    Routine BGFlicker() {
        bgImage_->color = colors::kBlack;
        co_await Seconds(1);
        bgImage_->color = colors::kRed;
    }

    // The run may end within the dark second, so red is put back before the result shows. The
    // growing optotype is left out.
    void GameResult() override {
        bgImage_->color = colors::kRed;
        Report();
    }

    Ref<Image> bgImage_;
};

// Both scenes are registered as the program starts, and are entered by these names.
const RegisterScene kPlain("flipper_lens", Training::Scene<RegulatoryTrainingManager>);
const RegisterScene kRedLight("red_light_flipper", Training::Scene<RedLightAdjustmentGameManager>);

}  // namespace
}  // namespace orvanta::trainings
