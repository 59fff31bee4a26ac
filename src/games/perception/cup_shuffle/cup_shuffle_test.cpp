#include "cup_game.h"
#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "games/kit/bot.h"
#include "shuffle.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::cup_shuffle {
namespace {

// In single precision a fifth of a second less a hair is 199 whole milliseconds.
TEST(CupShuffleRules, EachLevelSwapsOnceMoreAndATenthFasterDownToATenth) {
    struct Case {
        int difficulty, swaps, milliseconds;
    };
    for (const Case& c : {Case{0, 1, 1000}, Case{1, 2, 900}, Case{4, 5, 600}, Case{8, 9, 199}, Case{9, 10, 100},
                          Case{10, 11, 100}, Case{30, 31, 100}}) {
        const Pace pace{c.difficulty};
        EXPECT_EQ(pace.swaps(), c.swaps) << c.difficulty;
        EXPECT_EQ(pace.swapMilliseconds(), c.milliseconds) << c.difficulty;
        // The wait is cut to whole milliseconds and the tween is not, so the tween may outlast it,
        // but by no more than 1 ms.
        EXPECT_LE(pace.swapSeconds() * 1000, static_cast<float>(c.milliseconds) + 1) << c.difficulty;
    }
}

TEST(CupShuffleRules, TheBallsCupTakesPartInEverySwapAndTheCupsKeepTheirPlaces) {
    // With two cups there is a single partner to draw, the smallest row in which a swap is
    // possible.
    for (const int count : {2, 3, 5}) {
        std::vector<float> places;
        for (int i = 0; i < count; ++i) places.push_back(100.f * i);
        Cups cups(places);
        RandomSource random(7);
        std::set<int> partners;
        for (int swap = 0; swap < 200; ++swap) {
            const int other = cups.DrawPartner(1, random);
            ASSERT_NE(other, 1);
            if (count == 2) {
                ASSERT_EQ(other, 0);
            }
            partners.insert(other);
            cups.Swap(1, other);
        }
        // Over 200 draws each cup but the ball's must have come up, so the partner is not stuck on
        // one neighbour.
        EXPECT_EQ(std::ssize(partners), count - 1);
        std::vector<float> after;
        for (int i = 0; i < count; ++i) after.push_back(cups.x(i));
        // The places were built in rising order, so sorting undoes the swaps, and a place lost or
        // held twice would show.
        std::ranges::sort(after);
        EXPECT_EQ(after, places);
    }
}

class CupShuffleGame : public GameWorldTest {
protected:
    CupShuffleGame() { play.slots = {kit::Slot::Score, kit::Slot::Level}; }
    // Dereferences the search's result, so a scene with the game must be open first.
    static FindBallGameManager2& Game() { return *World::Find<FindBallGameManager2>(); }
    static float Y(Node node) { return node.anchoredPosition().y; }
};

// The first level runs by this clock: the cups show until 2 s, are down by 2.5 s, swap once from
// 2.8 s and can be tapped at 3.8 s. The checks fall at 1.9, 2.6, 3.6 and 4 s.
TEST_F(CupShuffleGame, TheBallShowsIsCoveredAndOnlyThenCanBeGuessed) {
    // The stored best is cleared, as the panel's message below expects the first point to be the
    // best.
    Preferences::SetInt("FindBall_TopScore", 0);
    Open("cup_shuffle");
    const Node ballCup = Game().cupObjs[Game().ballIndex()];
    EXPECT_EQ(Y(ballCup), FindBallGameManager2::kShowY);
    EXPECT_EQ(Game().ballObj.anchoredPosition(), Vec2(ballCup.anchoredPosition().x, FindBallGameManager2::kBallY));
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(Game().levelText->text, "第1关");
    // Were this tap taken, the cup would rise to kLiftY and the height check after it would fail.
    Tap(ballCup);  // too early
    RunSeconds(1.9f);
    EXPECT_EQ(Y(ballCup), FindBallGameManager2::kShowY);
    RunSeconds(0.7f);
    EXPECT_EQ(Y(ballCup), FindBallGameManager2::kCoverY);
    EXPECT_FALSE(Game().ballCanClick());
    RunSeconds(1);
    EXPECT_FALSE(Game().ballCanClick());
    RunSeconds(0.4f);
    ASSERT_TRUE(Game().ballCanClick());
    EXPECT_EQ(Game().ballObj.anchoredPosition().x, Game().cupObjs[Game().ballIndex()].anchoredPosition().x);

    Tap(Game().cupObjs[Game().ballIndex()]);
    // The result comes 1.2 s after the tap, so there is no panel at 1.1 s and there is one at 1.3
    // s.
    RunSeconds(1.1f);
    EXPECT_FALSE(play.levelPanel);
    RunSeconds(0.2f);
    EXPECT_EQ(play.result, 1);
    EXPECT_EQ(Game().scoreText->text, "得分：1");
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->button, "提高难度");
    EXPECT_EQ(play.levelPanel->message, "恭喜闯关成功，挑战更高难度吧！\n分数:1 最高分:1");
    play.PressPanelButton();
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
}

TEST_F(CupShuffleGame, AWrongGuessLiftsOnlyThatCupAndEndsTheGame) {
    // A best above the score of 0 shows that losing does not overwrite it.
    Preferences::SetInt("FindBall_TopScore", 3);
    Open("cup_shuffle");
    ASSERT_TRUE(RunUntil([] { return Game().ballCanClick(); }));
    const int wrong = (Game().ballIndex() + 1) % 3;
    Tap(Game().cupObjs[wrong]);
    // Late enough for the 0.5 s lift to end, early enough to come before the result at 1.2 s.
    RunSeconds(0.6f);
    for (int cup = 0; cup < 3; ++cup)
        EXPECT_EQ(Y(Game().cupObjs[cup]), cup == wrong ? FindBallGameManager2::kLiftY : FindBallGameManager2::kCoverY);
    RunSeconds(0.7f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(Preferences::GetInt("FindBall_TopScore"), 3);
}

TEST_F(CupShuffleGame, TheBotFollowsTheBallThroughFifteenLevelsAndTheBestIsKept) {
    Preferences::SetInt("FindBall_TopScore", 0);
    Open("cup_shuffle");
    const kit::Bot& bot = *kit::BotOf("cup_shuffle");
    // Fifteen levels go well past the tenth, from which a swap stays at 0.1 s. The bot offers no
    // move until the guess opens, so waiting for one also waits out the swaps.
    for (int level = 1; level <= 15; ++level) {
        ASSERT_TRUE(RunUntil([&] { return bot().has_value(); }, 10 + level)) << level;
        Tap(bot()->from);
        ASSERT_TRUE(RunUntil([&] { return play.levelPanel.has_value(); })) << level;
        play.PressPanelButton();
    }
    EXPECT_EQ(play.result, 15);
    EXPECT_EQ(Preferences::GetInt("FindBall_TopScore"), 15);
    EXPECT_EQ(play.gameOvers, 0);
}

class CupShuffle : public AppTest {
protected:
    CupShuffle() { options.size = Int2{1280, 720}; }
    static FindBallGameManager2& Game() { return The<FindBallGameManager2>(); }
    // Waits for the guess to open, then taps the ball's cup or, for a wrong guess, the next one
    // round the row of three. A failed assertion leaves just this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Guess(bool right) {
        ASSERT_TRUE(StepUntil([] { return Game().ballCanClick(); }, 20));
        Tap(Game().cupObjs[(Game().ballIndex() + (right ? 0 : 1)) % 3]);
    }
};

TEST_F(CupShuffle, IsPlayedByTapsToAScoreAndAWrongGuessEndsIt) {
    Enter("cup_shuffle", 3);
    Step(0.5f);
    SaveShot("cups_show");
    for (int level = 1; level <= 3; ++level) {
        ASSERT_NO_FATAL_FAILURE(Guess(true));
        // The tapped cup has finished its lift by now, and the panel that comes at 1.2 s is not
        // yet in the picture.
        Step(0.6f);
        if (level == 3) SaveShot("cups_found");
        ASSERT_TRUE(StepUntil([] { return ShowsText("恭喜闯关成功"); }, 2));
        EXPECT_EQ(Score(), level);
        Step(0.4f);
        PressLevelButton();
    }
    EXPECT_TRUE(ShowsText("第4关"));
    ASSERT_NO_FATAL_FAILURE(Guess(false));
    Step(0.6f);
    SaveShot("cups_wrong");
    ASSERT_TRUE(StepUntil([] { return ShowsText("游戏结束"); }, 2));
    // The wrong guess at level four leaves the three points as they were.
    EXPECT_EQ(Score(), 3);
    EXPECT_FALSE(ClockRuns());
}

TEST_F(CupShuffle, TheHelpPanelHoldsTheSwapsWhereTheyAreAndLeavingStopsThem) {
    Enter("cup_shuffle", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    for (int level = 1; level <= 4; ++level) {
        ASSERT_NO_FATAL_FAILURE(Guess(true));
        ASSERT_TRUE(StepUntil([] { return ShowsText("恭喜闯关成功"); }, 2));
        Step(0.4f);
        PressLevelButton();
    }
    // Five swaps of 0.6 s begin 1.8 s into the level; this is in the middle of the second.
    Step(2.7f);
    SaveShot("cups_swapping");
    Tap("HelpTipsBtn");
    std::vector<Vec2> before;
    for (const Node& cup : Game().cupObjs) before.push_back(cup.anchoredPosition());
    // About 2.1 s of swaps were left, so 5 s would have finished them had the panel not held them.
    Step(5);
    for (int cup = 0; cup < 3; ++cup) EXPECT_EQ(Game().cupObjs[cup].anchoredPosition(), before[cup]);
    Tap("HelpTipsBtn");
    ASSERT_TRUE(StepUntil([] { return Game().ballCanClick(); }, 5));
    // At rest the cups stand in the row's three places, one to each.
    std::set<float> places;
    for (const Node& cup : Game().cupObjs) places.insert(cup.anchoredPosition().x);
    EXPECT_THAT(places, testing::ElementsAre(-110, 0, 110));
    EXPECT_EQ(Game().ballObj.anchoredPosition().x, Game().cupObjs[Game().ballIndex()].anchoredPosition().x);

    // Leaving in the middle of a level stops its steps with the scene.
    Step(2.5f);
    Tap("Return");
    Settle();
    EXPECT_EQ(SceneName(), "mainscene");
    Step(3);
}

class CupShuffleLooks : public CupShuffle, public testing::WithParamInterface<ScreenCase> {
protected:
    CupShuffleLooks() {
        // Runs after the base constructor, so the case's size replaces 1280 by 720. The language
        // too is chosen before the scene is entered and its texts are made.
        options.size = GetParam().size;
        if (GetParam().english) UseEnglish();
    }
};

TEST_P(CupShuffleLooks, TheCupsTheSignAndTheReturnButtonKeepClearOfTheFrame) {
    Enter("cup_shuffle", GetParam().stage);
    ASSERT_NO_FATAL_FAILURE(Guess(true));
    // The point and the panel come in the same step, so the score tells when the panel's text can
    // be checked.
    ASSERT_TRUE(StepUntil([] { return Score() == 1; }, 2));
    std::vector<Node> ours = Game().cupObjs;
    // These paths follow the names given in the layout, so a rename there must be made here too.
    ours.push_back(Game().node().Find("Canvas/Sign"));
    ours.push_back(Game().node().Find("Canvas/Return"));
    ExpectClearOfTheFrame(ours);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Now try a harder one!" : "挑战更高难度吧！"));
    SaveShot("cups_look");
}

INSTANTIATE_TEST_SUITE_P(Screens, CupShuffleLooks, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::cup_shuffle
