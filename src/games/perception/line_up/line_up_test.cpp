/*
 * Checks the game in three layers: the Vernier rules alone, on plain values; the scene in a test
 * world, where taps and simulated seconds show the glide, the hint, the sounds and the scoring;
 * and whole sessions on screens, up to the record kept by the server. The longer runs are played
 * by the registered bot, so they also depend on it to tell aligned lines from lines apart.
 */
#include "core/panels/timer.h"
#include "engine/audio/audio.h"
#include "games/kit/bot.h"
#include "mainscene/frame/ui_frame.h"
#include "rules.h"
#include "stereo/stereo_controller.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"
#include "vernier_game.h"

namespace orvanta::line_up {
namespace {

using enum Vernier::Outcome;

// Places both segments as the private ResetPos does, with the thickness still at its first 20.
Vernier AtOffset(int offset) {
    Vernier rules;
    rules.posy = offset;
    rules.lefPos = static_cast<float>(offset);
    rules.rigPos = static_cast<float>(-offset);
    return rules;
}

TEST(Vernier, AlignsAfterATenthOfTheOffsetInMovesAndFailsOneMoveLaterOrOneConfirmEarlier) {
    for (const int offset : Vernier::kOffsets) {
        // At offset 30 the upper height goes 30, 20, 10, 0 and the lower mirrors it, so three
        // moves align them.
        const int moves = offset / 10;
        Vernier rules = AtOffset(offset);
        for (int move = 1; move < moves; ++move) EXPECT_EQ(rules.Move(), Moved);
        // Copies take the failing calls, so the run under test keeps its heights and thickness.
        Vernier early = rules;
        EXPECT_EQ(early.Confirm(), Failed) << offset;
        EXPECT_EQ(early.lefPos, offset) << "the same offset comes again";
        EXPECT_EQ(early.thickness, 22);

        EXPECT_EQ(rules.Move(), Moved);
        EXPECT_TRUE(rules.aligned());
        Vernier late = rules;
        EXPECT_EQ(late.Move(), Failed) << "a move once too often";
        EXPECT_EQ(late.rigPos, -offset);
        EXPECT_EQ(rules.Confirm(), Passed);
        EXPECT_EQ(rules.score(), 10);
    }
}

TEST(Vernier, FailuresThickenTheLinesToFiftyAndAPassGivesBackThePassThickness) {
    Vernier rules;
    // Each failure adds 2 to the first 20, so 50 is reached after 15 and the last 5 add nothing.
    for (int fail = 0; fail < 20; ++fail) rules.Confirm();
    EXPECT_EQ(rules.thickness, 50);
    Vernier odd;
    odd.thickness = 49;
    odd.Confirm();
    odd.Confirm();
    EXPECT_EQ(odd.thickness, 51) << "thinner than 50 still thickens";
    // The failures put the heights back at 50 and -50, so five moves of 10 align them.
    for (int move = 0; move < 5; ++move) rules.Move();
    EXPECT_EQ(rules.Confirm(), Passed);
    EXPECT_EQ(rules.thickness, 20);
}

TEST(Vernier, EveryThirdPassThinsTheLinesByOneDownToFive) {
    Vernier rules;
    // Both heights at zero make the confirm a pass without any moves.
    const auto pass = [&rules] {
        rules.posy = 30;
        rules.lefPos = rules.rigPos = 0;
        return rules.Confirm();
    };
    const struct { int passes, thickness; } cases[] = {{1, 20}, {2, 20}, {3, 19}, {4, 19}, {6, 18}, {45, 5}, {60, 5}};
    for (const auto& [passes, thickness] : cases) {
        while (rules.levelCount < passes) EXPECT_EQ(pass(), Passed);
        EXPECT_EQ(rules.thickness, thickness) << passes;
    }
    EXPECT_EQ(rules.score(), 600);
}

TEST(Vernier, DrawsEachOfTheThreeOffsets) {
    RandomSource random(3);
    std::map<int, int> drawn;
    Vernier rules;
    for (int i = 0; i < 300; ++i) {
        rules.DrawOffset(random);
        EXPECT_EQ(rules.lefPos, rules.posy);
        EXPECT_EQ(rules.rigPos, -rules.posy);
        ++drawn[rules.posy];
    }
    // The map is sorted and matched whole, so a missing offset or a fourth one fails.
    EXPECT_THAT(drawn, testing::ElementsAre(testing::Key(30), testing::Key(40), testing::Key(50)));
}

class LineUpRules : public GameWorldTest {
protected:
    // Dereferences the search result, so a scene has to be open first.
    static UIManager& Game() { return *World::Find<UIManager>(); }
    // Heights as drawn, which trail the targets in the rules during a glide.
    static float Upper() { return Game().lefImg.anchoredPosition().y; }
    static float Lower() { return Game().rigImg.anchoredPosition().y; }
};

TEST_F(LineUpRules, MovesGlideWithTheButtonsOffAndATooEarlyConfirmShowsTheHintForHalfASecond) {
    Open("line_up");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "120");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Upper(), 50);
    EXPECT_EQ(Lower(), -50);
    EXPECT_FALSE(Game().tipsText.activeSelf());

    Tap(Game().rigBtn->node());
    EXPECT_TRUE(Game().moving());
    // Had this move counted, the pair would glide on to 30 and -30; had the confirm counted, it
    // would be back at 50 and -50.
    Tap(Game().rigBtn->node());
    Tap(Game().lefBtn->node());
    RunSeconds(0.35f);
    EXPECT_FALSE(Game().moving());
    EXPECT_FLOAT_EQ(Upper(), 40) << "presses while gliding are not taken";
    EXPECT_FLOAT_EQ(Lower(), -40);

    // Empties the list of started sounds, so the next check sees only those of the confirm.
    Audio::TakeStarted();
    Tap(Game().lefBtn->node());
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("fail"));
    EXPECT_TRUE(Game().tipsText.activeSelf());
    EXPECT_EQ(Upper(), 50);
    EXPECT_EQ(Game().lefImg.sizeDelta().y, 22);
    RunSeconds(0.6f);
    EXPECT_FALSE(Game().tipsText.activeSelf());
    EXPECT_EQ(play.result, 0);

    // The early confirm put the pair back at 50 and -50, so it takes five moves again.
    for (int move = 0; move < 5; ++move) {
        Tap(Game().rigBtn->node());
        RunSeconds(0.35f);
    }
    EXPECT_FLOAT_EQ(Upper(), Lower());
    Audio::TakeStarted();
    Tap(Game().rigBtn->node());
    // An empty list would match too: the check only rules out any sound other than the click.
    EXPECT_THAT(Audio::TakeStarted(), testing::Each(testing::Eq("sfx/click")))
        << "a move once too often fails without a sound of its own";
    EXPECT_TRUE(Game().tipsText.activeSelf());
    EXPECT_EQ(Upper(), 50);
    EXPECT_EQ(Game().lefImg.sizeDelta().y, 24);
}

TEST_F(LineUpRules, APassScoresTenTurnsThePairAndTheClockEndsTheGameAfterTwoMinutes) {
    Open("line_up");
    const kit::Bot& bot = *kit::BotOf("line_up");
    std::set<float> angles;
    while (play.result < 50) {
        if (const auto move = bot()) Tap(move->from);
        RunFrames(1);
        angles.insert(Game().uiPar.angle());
    }
    EXPECT_EQ(Game().rules().levelCount, 5);
    EXPECT_GE(angles.size(), 3u);
    for (const float angle : angles) EXPECT_EQ(angle, std::round(angle));
    // The fifth pass has already drawn the next trial, and no move has been made in it.
    EXPECT_EQ(std::abs(Upper()), Game().rules().posy);
    EXPECT_EQ(Game().lefImg.sizeDelta().y, 19) << "the third pass thinned the lines";
    EXPECT_EQ(play.gameOvers, 0);
    // Part of the time is already used, so a full span runs past the end, and the game must still
    // end just once.
    RunSeconds(UIManager::kSeconds);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_FALSE(play.trainingClock);
}

class LineUp : public OnScreens {
protected:
    static UIManager& Game() { return The<UIManager>(); }
};

TEST_P(LineUp, IsPlayedToAScoreAndEndsAfterTwoMinutes) {
    Enter("line_up", GetParam().stage);
    for (const char* button : {"Move", "Confirm"})
        EXPECT_FALSE(Timer::Covers(ScreenRect(FindControl(button)))) << button << " under the remaining training time";
    SaveShot("line_up_start");
    EXPECT_EQ(SteroController::steroType, GetParam().stage == 3 ? 4 : 5);
    const kit::Bot& bot = *kit::BotOf("line_up");
    ASSERT_TRUE(StepUntil(
        [&] {
            if (const auto move = bot()) Tap(move->from);
            return Score() >= 40;
        },
        60));
    // The fourth pass has set up a new trial at least 60 units apart, so this confirm fails and
    // raises the hint.
    Tap(Game().lefBtn->node());  // too early
    SaveShot("line_up_hint");
    Audio::TakeStarted();
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, UIManager::kSeconds));
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    // The time ran out on a first round with points: praise by the score, with no best kept yet to beat.
    Step(0.1f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Nice work!" : "真不错！"));
    EXPECT_FALSE(ShowsText(GetParam().english ? "New best!" : "新纪录！"));
    EXPECT_FALSE(ShowsText(GetParam().english ? "All done!" : "训练完成！"));
    int stars = 0;
    for (const Node star : QZController::UI->GameOverPanel.Find("Panel/Stars").children())
        stars += star.Find("Gold").active();
    EXPECT_EQ(stars, 2);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sfx/win"));
    EXPECT_FALSE(ClockRuns());
    // Read before leaving, for comparison with the record that the server then holds.
    const int score = Game().rules().score();
    EXPECT_EQ(Score(), score);
    SaveShot("line_up_over");
    Leave();
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, LineUp, ScreensOf(3, 4), NameOfScreen);

class LineUpOverGratings : public AppTest {};

// A plain test outside the parameterised suite, so it runs once, on stage 4.
TEST_F(LineUpOverGratings, LetsTheGratingsShowBehindTheBoard) {
    Enter("line_up", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("line_up_stimulation");
}

}  // namespace
}  // namespace orvanta::line_up
