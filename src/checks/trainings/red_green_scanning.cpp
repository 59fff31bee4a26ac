/*
 * Runs a counting search: ten items appear for ten seconds and the patient taps the screen once
 * for each that matches the target. StartTrain deals the items and starts the routine
 * StartFinding, which waits, judges the count, gives feedback and calls StartTrain again, so
 * trials follow one another without any other trigger. Red, green and mixed trials take turns, and
 * each kind has its own record.
 */
#include <numeric>

#include "common/training.h"
#include "games/kit/feedback.h"

namespace orvanta::trainings {
namespace {

using namespace widgets;

constexpr int kItems = 10, kColumns = 5, kMostTargets = 5;
constexpr int kSearchSeconds = 10, kFeedbackSeconds = 3;
constexpr std::array kPatterns{"pattern_star", "pattern_heart", "pattern_moon",  "pattern_fish",
                               "pattern_tree", "pattern_house", "pattern_cross", "pattern_bolt"};
constexpr std::array kColors{colors::kRed, colors::kGreen, colors::kWhite};

/// The kinds of trial, which take turns.
enum Kind { kRed, kGreen, kMixed, kKinds };

struct Record {
    int started = 0, right = 0;
    /// In per cent, rounded up.
    int accuracy() const { return started == 0 ? 0 : (100 * right + started - 1) / started; }
};

// Maps a surplus of -3 to 3 onto the entries 0 to 6, so 0 lands on the praise in the middle.
// Larger misses get the general remark, which also keeps the index in range.
const char* FeedbackFor(int surplus) {
    constexpr const char* kNear[] = {"少找了三个", "少找了两个", "少找了一个", "全部找对了",
                                     "多点了一次", "多点了两次", "多点了三次"};
    return std::abs(surplus) > 3 ? "数得不对，再仔细看看" : kNear[surplus + 3];
}

/// A search among red items, then green ones, then both: the patient taps once for each that bears the target.
class RedGreenScanningGameManager : public Training {
    void Lay(Node canvas) override {
        AddMusic("music/mystery");
        Backdrop(canvas, "night");
        const Node sample = Box(canvas, "Target", {-690, 160, 220, 220}, colors::kWhite).node();
        target_ = Picture(sample, "Pattern", kPatterns[0], {0, 0, 150, 150});
        findText_ = Label(canvas, "Found", "", {-690, -20, 300, 100}, {.size = 72, .color = palette::kWhite});
        countdown_ = Label(canvas, "Countdown", "", {-690, -120, 340, 70}, {.size = 46, .color = palette::kWhite});
        Label(canvas, "Hint", "每找到与视标相同图案点击一次屏幕", {170, 350, 1240, 80},
              {.size = 48, .color = palette::kWhite});
        const Node field = Group(canvas, "Items", {170, 20, 0, 0});
        for (int i = 0; i < kItems; ++i) {
            const Place place{(i % kColumns - 2) * 250.f, i < kColumns ? 130.f : -130.f, 210, 210};
            items_[i] = Picture(field, "Item", "disc", place);
            Picture(items_[i]->node(), "Pattern", kPatterns[0], {0, 0, 120, 120});
        }
        // Laid after the items. Its image is clear and is there to receive taps, which count alike
        // wherever they fall.
        tapArea_ = Group(canvas, "TapArea").With<Image>(Asset<Sprite>{}, colors::kClear);
        tapArea_.Add<Button>().onClick.Add([this] { OnConfirmBtnClick(); });
    }

    void ApplyStereo(Canvas& canvas) override { ApplyStage(canvas); }

    void BeginRun() override {
        records_ = {};
        ShowAccuracies();
        StartTrain();
    }

    void StartTrain() override {
        TipsController::Play("找一找，有几个相同的图案");
        const int kind = landmarkIndex_ % kKinds;
        // Counted at the start, so a trial cut off by the end of the run weighs on the accuracy in
        // the result.
        ++records_[kind].started;
        SetFindCount(0);
        tapArea_.Show();

        auto patterns = kPatterns;
        Random().Shuffle(patterns);
        target_->sprite = patterns.front();
        const auto others = std::span(patterns).subspan(1);
        const int targetCount = Random().Range(1, kMostTargets + 1);
        // The shuffled ranks choose the places: with three targets, the items that drew 0, 1 and 2
        // bear the target. That gives the exact number without a place being drawn twice. The
        // other items pick from the remaining seven patterns, so none of them can match by chance.
        std::array<int, kItems> ranks;
        std::iota(ranks.begin(), ranks.end(), 0);
        Random().Shuffle(ranks);
        for (int i = 0; i < kItems; ++i) {
            // In a mixed trial the colours repeat along the items as red, green, white; otherwise
            // all ten share one.
            items_[i]->color = kColors[kind == kMixed ? i % kColors.size() : kind];
            items_[i]->node().ChildAt(0).Get<Image>().sprite =
                ranks[i] < targetCount ? patterns.front() : Random().Pick(others);
        }
        Start(StartFinding(kind, targetCount));
    }

    // Takes its arguments by value, since they have to outlive the call of StartTrain that started
    // it.
    Routine StartFinding(int kind, int targetCount) {
        co_await CountDown(countdown_, kSearchSeconds);
        records_[kind].right += findCount_ == targetCount;
        ShowAccuracies();
        // Closed before the feedback, so that late taps cannot change the count while it is being
        // judged.
        tapArea_.Hide();
        kit::ShowVerdict(findText_->node(), findCount_ == targetCount);
        TipsController::Play(FeedbackFor(findCount_ - targetCount));
        co_await Seconds(kFeedbackSeconds);
        // Moves on to the next kind only once the feedback is over.
        ++landmarkIndex_;
        StartTrain();
    }

    void OnConfirmBtnClick() {
        kit::PlayEffect("sfx/pop");
        kit::Pulse(findText_->node());
        SetFindCount(findCount_ + 1);
    }

    void SetFindCount(int count) {
        findCount_ = count;
        findText_->text = Tr("{0}个", count);
    }

    void ShowAccuracies() const {
        ShowStatus({Tr("红色正确率：{0}%", records_[kRed].accuracy()),
                    Tr("绿色正确率：{0}%", records_[kGreen].accuracy()),
                    Tr("红绿正确率：{0}%", records_[kMixed].accuracy())});
    }

    // A pause holds only the clock: the trials go on.
    void Resume() override {}

    void GameResult() override {
        ShowResult(Tr("游戏结束") + " \n" + Tr("右眼：{0}%", records_[kRed].accuracy()) + " \n" +
                   Tr("左眼：{0}%", records_[kGreen].accuracy()) + "  \n" +
                   Tr("双眼：{0}%", records_[kMixed].accuracy()));
    }

    std::array<Ref<Image>, kItems> items_;
    Ref<Image> target_;
    Ref<Text> findText_, countdown_;
    Node tapArea_;
    std::array<Record, kKinds> records_;
    int landmarkIndex_ = 0, findCount_ = 0;
};

const RegisterScene kScene("red_green_scanning", Training::Scene<RedGreenScanningGameManager>);

}  // namespace
}  // namespace orvanta::trainings
