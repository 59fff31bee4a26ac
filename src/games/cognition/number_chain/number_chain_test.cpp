/*
 * Checks the number chain at three depths: the deal and the scoring on a bare Chain, the rules in
 * a simulated world, and whole runs through the application. The world tests open the scene, tap
 * leaf nodes and read the outcome back from play and from the manager's two number lists. The
 * manager is looked up anew at each use, so a scene has to be open first. Expected scores follow
 * one rule: a right number adds 100, and a wrong one takes 60 but stops at 0.
 */
#include "chain_game.h"
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::number_chain {
namespace {

TEST(NumberChainDeal, TheMultiplesOfTheLevelStartWithTwoGivenAndLieShuffledOnTheCells) {
    struct Case {
        int level, step;
        std::vector<int> given, asked;
    };
    const Case cases[] = {
        {1, 1, {1, 2}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {3, 1, {3, 6}, {9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42}},
        {2, 5, {10, 20}, {30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140}},
    };
    for (const Case& c : cases) {
        // A set keeps distinct deals only, so its size after 100 seeds tells how well the cells
        // are shuffled; at least 96 have to differ.
        std::set<std::vector<int>> deals;
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            RandomSource random(seed);
            const Chain chain = Chain::Of(c.level, c.step, random);
            EXPECT_EQ(chain.given, c.given);
            EXPECT_EQ(chain.numList, c.asked);
            EXPECT_EQ(chain.nextSlot(), 2);
            std::vector cells = chain.cells;
            std::ranges::sort(cells);
            EXPECT_EQ(cells, c.asked);
            deals.insert(chain.cells);
        }
        EXPECT_GT(deals.size(), 95u) << c.level;
    }
}

TEST(NumberChainDeal, ARightNumberScoresAHundredAWrongOneTakesSixtyNeverBelowZero) {
    // With two numbers still asked the next of the 14 slots is 12, so a short chain tests the end
    // of a level.
    Chain chain{.given = {5, 10}, .numList = {15, 20}};
    using V = Chain::Verdict;
    struct Step {
        int number;
        V verdict;
        int score, nextSlot;
    };
    // The score is carried from row to row: 15 brings 100, 15 again is wrong and leaves 40, and 25
    // would give -20 but stops at 0. Once 20 completes the chain, further numbers are ignored and
    // cost nothing.
    const Step steps[] = {{20, V::Wrong, 0, 12},   {15, V::Right, 100, 13}, {15, V::Wrong, 40, 13},
                          {25, V::Wrong, 0, 13},   {20, V::Right, 100, 14}, {20, V::Ignored, 100, 14},
                          {7, V::Ignored, 100, 14}};
    int score = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(chain.Take(step.number, score), step.verdict) << step.number;
        EXPECT_EQ(score, step.score);
        EXPECT_EQ(chain.nextSlot(), step.nextSlot);
    }
    EXPECT_TRUE(chain.complete());
}

class NumberChainRules : public GameWorldTest {
protected:
    static ShuZiJieLongManager& Game() { return *World::Find<ShuZiJieLongManager>(); }
    /// The leaf that holds a number, taken or not.
    static ShuZiJieLongNum& Leaf(int number) {
        for (const auto& leaf : Game().tableNumsList)
            if (leaf->Num == number) return *leaf;
        throw std::runtime_error("no leaf holds " + std::to_string(number));
    }
    static std::string Shown(const ShuZiJieLongNum& slot) {
        std::string shown;
        for (int digit : slot.digits().digits()) shown += std::to_string(digit);
        // A switched-off digit row reads as empty, whatever digits it still holds.
        return slot.digits().node().active() ? shown : "";
    }
    // Finds the slot whose image is tinted, or -1 when all are white; the check inside fails if
    // two are tinted at once.
    static int Awaiting() {
        int blinking = -1;
        for (int slot = 0; slot < Chain::kSlots; ++slot)
            if (Game().selectNumsList[slot]->node().Get<Image>().color != colors::kWhite) {
                EXPECT_EQ(blinking, -1);
                blinking = slot;
            }
        return blinking;
    }
    void PlayLevel() {
        const kit::Bot& bot = *kit::BotOf("number_chain");
        // The limit ends the loop when the bot gets stuck, so the caller has to check levelPanel
        // itself.
        for (int frame = 0; frame < 600 && !play.levelPanel; ++frame) {
            if (const auto move = bot()) Tap(move->from);
            RunFrames(1);
        }
    }
};

TEST_F(NumberChainRules, LeavesFeedTheCaterpillarInOrderAndATakenLeafTakesNoMoreClicks) {
    Open("number_chain");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "59");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(Shown(*Game().selectNumsList[0]), "1");
    EXPECT_EQ(Shown(*Game().selectNumsList[1]), "2");
    EXPECT_EQ(Shown(*Game().selectNumsList[2]), "");
    EXPECT_EQ(Awaiting(), 2);

    // 3 is asked, so 5 is wrong, and the score stays at 0 rather than falling to -60.
    Tap(Leaf(5).node());
    EXPECT_EQ(play.result, 0);
    Tap(Leaf(3).node());
    EXPECT_EQ(play.result, 100);
    EXPECT_EQ(Shown(*Game().selectNumsList[2]), "3");
    EXPECT_EQ(Awaiting(), 3);
    Tap(Leaf(3).node());  // a double tap, while the leaf shrinks away
    EXPECT_EQ(play.result, 100);
    Tap(Leaf(5).node());
    EXPECT_EQ(play.result, 40);
    Tap(Leaf(4).node());
    EXPECT_EQ(play.result, 140);
    // Gives the taken leaf time to vanish; leaf 5 was tapped twice, but wrongly, so it has to
    // stay.
    RunSeconds(0.3f);
    EXPECT_FALSE(Leaf(3).node().active());
    EXPECT_TRUE(Leaf(5).node().active());
}

TEST_F(NumberChainRules, AFullCaterpillarWinsTheLevelAndTheNextCountsInItsOwnSteps) {
    // A lower best than the 1200 this level brings, so that the run has to replace it.
    Preferences::SetInt("ShuZiJieLong_Hight_Score", 500);
    Open("number_chain");
    for (int number = 3; number < 14; ++number) Tap(Leaf(number).node());
    EXPECT_FALSE(play.levelPanel);
    RunSeconds(5);
    Tap(Leaf(14).node());
    Tap(Leaf(14).node());  // the last number twice: the chain asks nothing more
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->message, "你真棒！");
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.result, 1200);  // the time left adds nothing
    EXPECT_EQ(kit::Play::Best("ShuZiJieLong_Hight_Score"), 1200);
    EXPECT_EQ(Awaiting(), -1);
    const std::string timeShown = play.shown.at(kit::Slot::Time);
    RunSeconds(3);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), timeShown);  // the level's clock stopped
    EXPECT_TRUE(play.trainingClock);

    play.PressPanelButton();
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "59");
    EXPECT_EQ(Shown(*Game().selectNumsList[0]), "2");
    EXPECT_EQ(Shown(*Game().selectNumsList[1]), "4");
    EXPECT_EQ(Shown(*Game().selectNumsList[13]), "");
    EXPECT_EQ(Game().chain().numList.front(), 6);
    for (const auto& leaf : Game().tableNumsList) EXPECT_TRUE(leaf->node().active() && !leaf->taken);
    // 6 is asked, so 8 costs 60 of the 1200 carried over from level 1.
    Tap(Leaf(8).node());
    EXPECT_EQ(play.result, 1140);
}

TEST_F(NumberChainRules, TheLevelIsLostSixtySecondsAfterItsStart) {
    Open("number_chain");
    RunSeconds(59);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    // The clock shows 0 for its whole last second, so the loss has to fall between 59.95 and 60.05
    // seconds.
    RunSeconds(0.95f);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
}

TEST_F(NumberChainRules, TheBotWinsLevelsUntilFourDigitNumbersShowTheirLastThree) {
    Open("number_chain");
    for (int level = 1; level <= 8; ++level) {
        PlayLevel();
        ASSERT_TRUE(play.levelPanel) << level;
        play.PressPanelButton();
    }
    EXPECT_EQ(play.result, 8 * 1200);
    // Level 9 counts in nines, and its fourteenth number is 126.
    EXPECT_EQ(Shown(Leaf(9 * 14)), "126");
    // From level 72 on, the last numbers have four digits.
    ShuZiJieLongNum& leaf = *Game().tableNumsList[0];
    // 72 * 14 = 1008, while 71 * 14 = 994 still has three digits.
    leaf.SetNum(72 * 14);
    EXPECT_EQ(Shown(leaf), "008");
}

class NumberChain : public AppTest {
protected:
    static ShuZiJieLongManager& Game() { return The<ShuZiJieLongManager>(); }
    // Skips taken leaves, so feeding a number twice fails here. FAIL leaves only this helper, and
    // the calling test goes on.
    void Feed(int number) {
        for (const auto& leaf : Game().tableNumsList)
            if (leaf->Num == number && !leaf->taken) return Tap(leaf->node());
        FAIL() << "no leaf holds " << number;
    }
};

TEST_F(NumberChain, LevelsAreWonThroughTheFrameUntilTheTimeIsUp) {
    Enter("number_chain", 3);
    EXPECT_TRUE(ClockRuns());
    EXPECT_TRUE(ShowsText("59"));
    Feed(7);  // wrong, at 0 points
    for (int number = 3; number <= 8; ++number) Feed(number);
    SaveShot("number_chain");
    for (int number = 9; number <= 14; ++number) Feed(number);
    ASSERT_TRUE(StepUntil([] { return ShowsText("你真棒！"); }, 2));
    SaveShot("number_chain_won");
    Step(0.4f);
    PressLevelButton();
    // Waits until the second level is dealt in full, since a leaf tapped earlier could still carry
    // a number of level 1.
    ASSERT_TRUE(StepUntil([] { return Game().curLevel() == 2 && Game().chain().numList.size() == 12; }, 2));
    Feed(6);
    Feed(10);  // wrong
    // 1200 for level 1, 100 for the 6, and 60 off because 8 was asked and not 10.
    EXPECT_EQ(Score(), 1240);
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 61));
    ExpectTheEnd("游戏结束", "number_chain_end", 1240);
    EXPECT_EQ(Preferences::GetInt("ShuZiJieLong_Hight_Score"), 1240);
}

class NumberChainLooks : public OnScreens {};

TEST_P(NumberChainLooks, ThreeDigitNumbersFitTheCaterpillarInBothLanguagesAndShapes) {
    // The backdrop in Chinese, the gratings in English.
    Enter("number_chain", GetParam().stage);
    EXPECT_TRUE(!GetParam().english || ShowsGratings(*this));
    const kit::Bot& bot = *kit::BotOf("number_chain");
    for (int level = 1; level <= 8; ++level) {
        while (!ShowsText(GetParam().english ? "Well done!" : "你真棒！"))
            if (const auto move = bot()) Tap(move->from);
        Step(0.4f);
        PressLevelButton();
        ASSERT_TRUE(StepUntil([] { return The<ShuZiJieLongManager>().chain().numList.size() == 12; }, 2));
    }
    // Eight right moves at level 9 take 27 to 90 and leave 99, 108, 117 and 126 on the leaves for
    // the shot.
    for (int i = 0; i < 8; ++i)
        if (const auto move = bot()) Tap(move->from);
    Step(0.4f);
    SaveShot("number_chain");
    // The parent of a slot's face is the caterpillar group, so one node stands for the body, the
    // head and all slots.
    std::vector<Node> ours{World::Find<ShuZiJieLongManager>()->selectNumsList[0]->node().parent()};
    for (const auto& leaf : The<ShuZiJieLongManager>().tableNumsList) ours.push_back(leaf->node());
    ExpectClearOfTheFrame(ours);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Level" : "关卡"));
}

INSTANTIATE_TEST_SUITE_P(Screens, NumberChainLooks, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::number_chain
