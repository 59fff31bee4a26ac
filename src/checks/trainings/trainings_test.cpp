/*
 * Plays whole runs of the training scenes through the screen and checks the status lines, pixels
 * and final texts. Begin sets a plan and enters a scene, helpers find out what the picture asks
 * for and tap the matching control, and ExpectResult waits for the end and goes back to the main
 * scene. Expected numbers follow from the timing of the steps, so changing a wait or the number of
 * answers changes the texts as well. Answers go by the clock on the screen where their number over
 * a run matters.
 */
#include "common/optotype.h"
#include "common/training.h"
#include "core/panels/timer.h"
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"
#include "mainscene/frame/parameter_boxes.h"
#include "tests/support/app_test.h"
#include "tests/support/floating_signs.h"
#include "tests/support/picture.h"

namespace orvanta::trainings {
namespace {

using testing::HasSubstr;

/// A scripted patient, who knows only what is on the screen.
class Trainings : public AppTest {
protected:
    Trainings() { options.size = Int2{1280, 720}; }

    // The plan is far longer than a run of 180 seconds, so it does not run out first. Its
    // remaining time is noted for the check in ExpectResult.
    void Begin(const char* scene, int stage) {
        server().SetPlan({{.stage = stage, .seconds = 1000}});
        Enter(scene, stage);
        planAtStart_ = TreatManager::UseTime;
    }

    // Paths start at the training's own node, so parts of the surrounding frame are not found
    // here.
    static Node Part(std::string_view path) { return The<Training>().node().Find(path); }
    static std::string Status() { return Part("Controls/Status/Text").Get<Text>().text; }
    static int SecondsLeft() { return The<kit::Countdown>().secondsLeft(); }
    static bool Spoken(const char* prompt) { return Audio::IsPlaying(TipsController::Audio(prompt)->name); }

    void Choose(int option) {
        Tap("Choice");
        Step(0.2f);
        Tap(OptionNode(option));
    }
    // The caption of the drop-down may show the same words as an option, so it is passed over.
    // Throws if no such text is there, which means the list has not been opened.
    static Node OptionNode(int option) {
        const auto& dropdown = The<Dropdown>();
        for (Text* text : World::FindAll<Text>())
            if (text->text == dropdown.options.at(option) && text != dropdown.caption.get()) return text->node();
        throw DriveError("The list is not open");
    }

    // A wrong answer is the next direction in kDirections, with the last wrapping round to the
    // first, so it differs from the right one in every case.
    void Press(kit::Direction direction, bool right) {
        Tap(fmt::format("ArrowPad/{}", kit::NameOf(kit::kDirections[(static_cast<int>(direction) + !right) % 4])));
    }
    // Turns the angle on screen back into a direction: 0 degrees gives index 1, 90 gives 2, and
    // 270 wraps round to 0. Rounding takes up small errors in the angle.
    static kit::Direction Pointing(Node optotype) {
        return kit::kDirections[(RoundToInt(optotype.angle() / 90) + 1) % 4];
    }
    void ReadOptotype(bool right = true) { Press(Pointing(The<Optotype>().node()), right); }
    // The marked optotype is the one whose tile also holds a Marker. Gives an empty node if there
    // is none.
    static Node MarkedOptotype() {
        for (Optotype* optotype : World::FindAll<Optotype>())
            if (optotype->node().parent().Find("Marker")) return optotype->node();
        return {};
    }
    void ReadMarked(bool right = true) { Press(Pointing(MarkedOptotype()), right); }
    // The odd arrow has the relief taken off its offset, so the smallest of the four offsets gives
    // it away.
    void FindOddArrow(bool right = true) {
        const auto offset = [](kit::Direction at) {
            return Part("Canvas/Figure").Find(kit::NameOf(at)).Get<SteroUI>().offset;
        };
        Press(std::ranges::min(kit::kDirections, {}, offset), right);
    }

    /// Calls `act` whenever the clock has gone on by `period` seconds.
    void ActEvery(int period, int times, const std::function<void()>& act) {
        for (int i = 0; i < times; ++i) {
            // Measured from the clock at each turn, so time that `act` itself takes does not count
            // towards the next wait.
            const int due = SecondsLeft() - period;
            ASSERT_TRUE(StepUntil([due] { return SecondsLeft() <= due; }, period + 1.f));
            act();
        }
    }

    /// Waits for the result, and sees that the plan has counted the time and that the way back is open.
    void ExpectResult(const std::string& expected, float seconds = 180) {
        // The result stands in one of two places: beside the frame's card, or alone under
        // Controls.
        const auto panel = [] { return Part("ResultPanel") ? Part("ResultPanel") : Part("Controls/ResultPanel"); };
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(panel()); }, 200));
        const std::string status = Status();
        // Arrow keys after the end must not count as answers, so the status has to stay the same.
        for (Key key : {Key::Up, Key::Down}) PressKey(key, 1);
        EXPECT_EQ(Status(), status);
        EXPECT_EQ(panel().Find("Panel/Result").Get<Text>().text, expected);
        // The plan's time runs down, so the difference is what the run has used. It can exceed
        // 180: time before a restart counts, and so does the growing optotype of the flipper.
        EXPECT_NEAR(planAtStart_ - TreatManager::UseTime, seconds, 2);
        SaveShot(SceneName() + "_end");
        // Asked before the tap, since the way back is a different button in each place.
        const bool alone = static_cast<bool>(Part("Controls/ResultPanel"));
        if (!alone) ExpectBesideTheFramesCard(panel().Find("Panel"));
        Tap(alone ? "ResultPanel/Panel/Return" : "GameOverPanel/Panel/BackBtn");
        Settle();
        EXPECT_EQ(SceneName(), "mainscene");
        EXPECT_EQ(server().GameRecords().size(), 1u);
    }

    /// Nothing covers the result, nor does it cover the frame's card, parameter box or time card; and only the card
    /// offers to leave or to play again.
    static void ExpectBesideTheFramesCard(Node report) {
        const UIFrame& frame = *QZController::UI;
        const Rect result = ScreenRect(report), card = ScreenRect(frame.GameOverPanel.Find("Panel"));
        EXPECT_FALSE(result.Overlaps(card));
        EXPECT_TRUE(Rect({}, Screen::size()).Encloses(result));
        EXPECT_TRUE(Rect({}, Screen::size()).Encloses(card));
        for (const auto* box :
             {&frame.parameters->contrast, &frame.parameters->vergence, &frame.parameters->disparity}) {
            // A hidden box cannot be in the way of anything.
            if (!box->root.active()) continue;
            EXPECT_FALSE(ScreenRect(box->root).Overlaps(result));
            EXPECT_FALSE(ScreenRect(box->root).Overlaps(card));
        }
        EXPECT_FALSE(Timer::Covers(result));
        EXPECT_FALSE(Timer::Covers(card));
        for (const char* control : {"Replay", "Return", "Restart"}) EXPECT_FALSE(FindControl(control)) << control;
        EXPECT_TRUE(FindControl("GameOverPanel/Panel/RetryBtn"));
        EXPECT_TRUE(ShowsText("训练完成！") || ShowsText("All done!")) << "a run is done, neither won nor lost";
    }

    // Samples the shot at an offset in pixels from the node, so that a test can hit the ground
    // next to a picture.
    static Pixel PixelAt(const Bitmap& shot, Node node, Vec2 beside) {
        const Vec2 point = ScreenPointOf(node) + beside;
        return shot.At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    float planAtStart_ = 0;
};

TEST_F(Trainings, StaticFusionClimbsPastItsCapUntilTheFirstDoubleError) {
    Begin("static_fusion", 1);
    const Node picture = Part("Canvas/Figure/Picture");
    SaveShot("static_fusion");
    const Bitmap with = Shot();
    picture.Hide();
    const Bitmap without = Shot();
    picture.Show();
    const Rect left = picture::ChangedArea(without, with, 0), right = picture::ChangedArea(without, with, 2);
    // Each half is shifted by 19 pixels for each of 10 dioptres, one to either side, which puts
    // them 380 apart.
    EXPECT_NEAR(right.center().x - left.center().x, 2 * 19 * 10, 0.5);

    // Nine holds at 2 dioptres each take the level from 10 to 28. The wait is a little longer than
    // the hold, so the next trial is up.
    for (int i = 0; i < 9; ++i) {
        FindOddArrow();
        FindOddArrow(false);  // ignored during the hold
        Step(10.1f);
    }
    EXPECT_EQ(picture.Get<SteroUI>().offset, 19 * 28);
    // The double error lowers 28 to 27, and the five time-outs bring it to 22. Of 12 counted
    // answers 10 are right, hence 83.3%; the presses during the holds are not among them.
    FindOddArrow(false);
    FindOddArrow(false);
    FindOddArrow();
    // 27 is above the cap, so the hold earns nothing; five time-outs follow.
    ExpectResult("游戏结束 \n总正确率：83.3% \n 当前棱镜度：22 \n最大棱镜度：28");
    EXPECT_EQ(Preferences::GetInt("StaticFusionImage_MaxLevel"), 28);
}

TEST_F(Trainings, StaticFusionRestartsWithoutTheHoldOfTheRunBefore) {
    Begin("static_fusion", 1);
    FindOddArrow();
    // Halfway into the hold the new choice restarts the run. Twelve seconds later the old hold
    // would long have raised the level, yet the offset is still that of level 10, 19 * 10, with
    // the sign of the second choice.
    Step(5);
    Choose(1);
    EXPECT_EQ(SecondsLeft(), 180);
    Step(12);
    EXPECT_EQ(Part("Canvas/Figure/Picture").Get<SteroUI>().offset, -190);
}

TEST_F(Trainings, TheResultGivesWayToTheRankingAndReplays) {
    UseEnglish();
    options.size = Int2{1440, 1080};
    Begin("dynamic_fusion", 1);
    // One second past the run of 180, so the result is up.
    Step(181);
    SaveShot("trainings_english_end");
    ExpectBesideTheFramesCard(Part("ResultPanel/Panel"));
    // The first tap opens the ranking, which has to hide the result; the second closes it.
    Tap("RankTipsBtn");
    Settle();
    EXPECT_FALSE(ShowsText("Speed: from"));
    Tap("RankTipsBtn");
    Step(0.5f);
    Tap("GameOverPanel/Panel/RetryBtn");
    Settle();
    EXPECT_EQ(SecondsLeft(), 180);
    EXPECT_TRUE(ClockRuns());
}

TEST_F(Trainings, DynamicFusionFollowsThePatientsPresses) {
    Begin("dynamic_fusion", 1);
    Step(30.2f);
    EXPECT_THAT(Status(), HasSubstr("速度等级：2级"));
    SaveShot("dynamic_fusion");
    // Presses at 14 and at 6 give the mean of 10 and the maximum of 14 in the result.
    for (const char* degree : {"当前棱镜度：14", "当前棱镜度：6"}) {
        ASSERT_TRUE(StepUntil([&] { return Status().ends_with(degree); }, 20));
        Tap("Confirm");
    }
    EXPECT_THAT(Status(), HasSubstr("速度等级：1级"));
    ExpectResult("游戏结束 \n速度等级：初始1级 结束5级 \n 棱镜度等级：平均10 最大14");
}

TEST_F(Trainings, PrismRisesOnlyForQuickPresses) {
    Begin("prism_fusion", 1);
    // The quick presses take the level from 2 to 4 and 6, the one after six seconds leaves it
    // there, and the last makes it 8.
    for (const float wait : {1.f, 1.f, 6.f, 1.f}) {
        Step(wait);
        Tap("Confirm");
        Tap("Confirm");  // ignored during the rest
        Step(10.2f);
    }
    EXPECT_THAT(Status(), HasSubstr("当前训练等级：8"));
    SaveShot("prism_fusion");
    // No press for fifteen seconds: the time-out takes the level back to 6, while the maximum
    // stays 8.
    Step(15);
    EXPECT_THAT(Status(), HasSubstr("当前训练等级：6"));
    ExpectResult("游戏结束 \n能达到的最大棱镜度：8");
}

TEST_F(Trainings, ScanningKeepsAnAccuracyForEachColour) {
    Begin("red_green_scanning", 0);
    for (int trial = 0; trial < 12; ++trial) {
        const auto items = Part("Canvas/Items").children();
        // The third trial is the first mixed one. The point 58 pixels aside misses the pattern but
        // is still on the disc.
        if (trial == 2) {
            const Bitmap shot = Shot();
            SaveShot("red_green_scanning");
            EXPECT_EQ(PixelAt(shot, items[0], {58, 0}), picture::kRed);
            EXPECT_EQ(PixelAt(shot, items[1], {58, 0}), picture::kGreen);
            EXPECT_EQ(PixelAt(shot, items[2], {58, 0}), picture::kWhite);
        }
        for (Node item : items)
            if (item.ChildAt(0).Get<Image>().sprite == Part("Canvas/Target/Pattern").Get<Image>().sprite) Tap(item);
        // One tap too many spoils the first trial, which is a red one.
        if (trial == 0) Tap(items[0]);
        ASSERT_TRUE(StepUntil([] { return !Part("Canvas/Countdown").active(); }, 11));
        EXPECT_TRUE(Spoken(trial == 0 ? "多点了一次" : "全部找对了"));
        ASSERT_TRUE(StepUntil([] { return Part("Canvas/Countdown").active(); }));
    }
    // Twelve trials make four of each kind, and a fifth red and a fifth green one begin before the
    // end without taps. That leaves red at 3 of 5, green at 4 of 5 and mixed at 4 of 4.
    ExpectResult("游戏结束 \n右眼：60% \n左眼：80%  \n双眼：100%");
}

TEST_F(Trainings, FlipperStrengthensItsLensesAndEndsWithAGrowingOptotype) {
    Begin("flipper_lens", 3);
    SaveShot("flipper_lens");
    Step(1.5f);
    ReadOptotype(false);
    // With the wrong answer before, 14 of 15 are right, 93.3%. A wrong answer does not turn the
    // flipper, so the right ones split evenly, seven to a lens.
    for (int i = 0; i < 14; ++i) {
        Step(1.5f);
        ReadOptotype();
    }
    ASSERT_TRUE(StepUntil([] { return SecondsLeft() == 0; }, 180));
    // Half of the 15 seconds of growth, so with a linear tween the size is midway between the
    // first and the last. The answer below comes too late to count.
    Step(7.5f);
    EXPECT_NEAR(The<Optotype>().node().size().x, 175.5, 1);
    ReadOptotype();
    ExpectResult(
        "游戏结束 \n 总正确率：93.3% \n+0.50D:1.5s 视标:4.6/-0.50D:1.5s 视标:4.7\n"
        "+1.00D:1.5s 视标:4.5/-1.00D:1.5s 视标:4.6\n",
        195);
}

/// After a run of quick right answers the flipper's result names many powers; its lines stay readable.
class LongFlipperResult : public Trainings, public testing::WithParamInterface<Int2> {
protected:
    LongFlipperResult() { options.size = GetParam(); }
};

TEST_P(LongFlipperResult, KeepsItsLinesReadable) {
    constexpr int kManyLines = 10;
    constexpr float kLeastLinePixels = 18;
    Begin("flipper_lens", 3);
    // Two answers a second bring the powers up quickly. The macro is needed because a fatal
    // failure inside ActEvery returns from that helper alone.
    ASSERT_NO_FATAL_FAILURE(ActEvery(1, 179, [this] {
        ReadOptotype();
        Step(0.3f);
        ReadOptotype();
    }));
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Part("ResultPanel")); }, 30));
    Step(0.5f);
    auto& result = Part("ResultPanel/Panel/Result").Get<Text>();
    const int lines = static_cast<int>(std::ranges::count(result.text, '\n'));
    ASSERT_GE(lines, kManyLines) << result.text;

    // The shots with and without the text differ only where letters are, which gives the height
    // really drawn and not that of the text's box.
    const Bitmap with = Shot();
    result.SetEnabled(false);
    const Rect letters = picture::ChangedArea(with, Shot());
    result.SetEnabled(true);
    SaveShot(fmt::format("flipper_lens_long_{}x{}", GetParam().x, GetParam().y));
    EXPECT_GE(letters.size.y / lines, kLeastLinePixels) << lines << " lines in " << letters.size.y << " pixels";
    EXPECT_LE(letters.max().y, Screen::size().y);
}

INSTANTIATE_TEST_SUITE_P(AtWideAndSquareScreens, LongFlipperResult, testing::Values(Int2{1920, 1080}, Int2{1440, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_F(Trainings, RedLightBlinksAfterARightAnswer) {
    Begin("red_light_flipper", 3);
    // A reference, so each check below sees the colour of that moment.
    const Color& light = Part("Canvas/Light").Get<Image>().color;
    Step(2);
    ReadOptotype();
    EXPECT_EQ(light, colors::kBlack);
    Step(1.1f);
    EXPECT_EQ(light, colors::kRed);
    SaveShot("red_light_flipper");
    ExpectResult("游戏结束 \n 总正确率：100.0% \n+0.50D:2s 视标:4.7\n");
}

TEST_F(Trainings, FlickerDimsForRightAnswersInARowAndBrightensForAnyThreeWrong) {
    Begin("red_green_flicker", 0);
    const Node disc = Part("Canvas/Disc");
    EXPECT_EQ(PixelAt(Shot(), disc, {130, 0}), picture::kGreen);
    SaveShot("red_green_flicker");
    // The optotype shows for two seconds at first, so 2.5 falls into the second of the other
    // colour, where the middle of the disc is bare.
    Step(2.5f);
    EXPECT_EQ(picture::kRed, PixelAt(Shot(), disc, {}));
    // Nine right answers dim from 5 to 2, and three wrong ones with right ones in between brighten
    // to 3, whose opacity is 150. Of 14 answers 11 are right, 78.6%.
    for (char answer : std::string("rrrrrrrrrwrwrw")) ReadOptotype(answer == 'r');
    EXPECT_FLOAT_EQ(The<Optotype>().image().color.a, 150 / 255.f);
    // Past the ten seconds of the hint, and across two time-outs, which must not put it off.
    Step(10.2f);
    EXPECT_TRUE(Spoken("看到视标了吗？请按方向键"));
    ExpectResult("游戏结束 \n 总正确率：78.6% \n双眼亮度对比等级：初始：5级/结束3级");
}

TEST_F(Trainings, TheSignOfAnAnswerLiesOverNoControl) {
    const struct {
        const char* scene;
        int stage;
        std::function<void()> answer;
    } trainings[] = {
        {"red_green_flicker", 0, [this] { ReadOptotype(); }},
        {"static_fusion", 1, [this] { FindOddArrow(false); }},
        {"red_green_scanning", 0,
         [this] { ASSERT_TRUE(StepUntil([] { return !Part("Canvas/Countdown").active(); }, 11)); }},
    };
    server().SetPlan({{.stage = 0, .seconds = 1000}, {.stage = 1, .seconds = 1000}});
    for (const auto& training : trainings) {
        Enter(training.scene, training.stage);
        Step(2.5f);
        training.answer();
        EXPECT_THAT(ControlsUnderFloatingSigns(*this), testing::IsEmpty()) << training.scene;
        Leave();
    }
}

TEST_F(Trainings, RowsDimTheLeadingEyeAfterARowOfErrors) {
    Begin("red_green_rows", 0);
    Step(4);
    Choose(1);  // the seconds before belong to no row
    // Each tile gets one wrong and then one right answer, so the row ends with nine errors and
    // dims the leading eye to level 4. With red suppressed, its three tiles count as red, and the
    // other six as green.
    ActEvery(1, 9, [this] {
        ReadMarked(false);
        ReadMarked();
    });
    EXPECT_EQ(Status(), "视标:4.6 亮度:4级 红色(抑制)按键:3次/错误:3次 绿色按键:6次/错误:6次");
    EXPECT_FLOAT_EQ(MarkedOptotype().Get<Image>().color.a, 0.8f);
    EXPECT_EQ(PixelAt(Shot(), MarkedOptotype(), {36, 0}), picture::kGreen);
    SaveShot("red_green_rows");
    // The row without errors brings the level back to 5. In all 18 of 27 answers are right,
    // 66.67%, and the row times of 10 and 18 seconds have a mean of 14.
    ActEvery(2, 9, [this] { ReadMarked(); });
    ExpectResult(
        "总正确率：66.67%\n双眼亮度对比等级：初始5级/结束5级\n每行通过视标时间第1行(10S) 第2行(18S) \n"
        "平均每行视标通过时间:14.0",
        183);
}

TEST_F(Trainings, ReadingStepsThePowerAfterTenGoodRowsAndCountsSilenceAsWrong) {
    Begin("lens_reading", 3);
    Step(3);
    Choose(1);
    // One error leaves the first row good, so all ten rows count and the lens steps from -0.5 to
    // -1.
    ActEvery(3, 1, [this] { ReadMarked(false); });
    SaveShot("lens_reading");
    ActEvery(3, 49, [this] { ReadMarked(); });
    EXPECT_EQ(Status(), "镜片等级:-1D 视标大小:3.7 按键:50次 错误按键:1次");
    std::string rows = "-0.5D第1行(16S) ";
    for (int row = 2; row <= 10; ++row) rows += fmt::format("-0.5D第{}行(15S) ", row);
    // The remaining 30 seconds pass in silence, with misses at 6, 11, 16, 21 and 26. They fill row
    // 11 in 26 seconds and make it 49 right of 55, 89.09%.
    ExpectResult("总正确率：89.09%\n每行通过视标时间: \n" + rows + "-1D第11行(26S) \n平均每行视标通过时间:16.1", 182);
}

}  // namespace
}  // namespace orvanta::trainings
