/*
 * Tests the bubble game at three depths. Plain tests check the level plan and the random draws
 * over many samples. BubblePopRules opens the scene in a bare world, where the fixture's `play`
 * records what the game shows, and taps bubbles directly or through the bot. BubblePop plays the
 * game on whole screens at several sizes, from the first bubbles to the record kept after leaving.
 */
#include "bubble_game.h"
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "stereo/stereo_object.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"

namespace orvanta::bubble_pop {
namespace {

TEST(BubbleLevels, AskAHundredPointsMoreAndAMinuteMoreEachFromTheStartOfTheGame) {
    const struct { int levelHard, target, seconds; } cases[] = {{0, 100, 60}, {1, 200, 120}, {4, 500, 300}};
    for (const auto& [levelHard, target, seconds] : cases) {
        const LevelPlan plan{levelHard};
        EXPECT_EQ(plan.targetScore(), target);
        EXPECT_EQ(plan.seconds(), seconds);
    }
}

TEST(BubbleDraws, GrowSmallerFasterAndMoreColourfulWithTheLevel) {
    RandomSource random(11);
    for (const int level : {1, 2, 3, 4, 5, 6, 9}) {
        // One colour more than the level, up to the seven there are: 2 at level 1, 7 at level 6
        // and still 7 at level 9.
        const int kinds = std::min(level + 1, 7);
        std::set<int> colours;
        float smallest = 3;
        for (int i = 0; i < 500; ++i) {
            const BubbleDraw bubble = BubbleDraw::Of(level, random);
            EXPECT_GE(bubble.scale, level <= 3 ? 2 : 1);
            EXPECT_LE(bubble.scale, 3);
            // The small margin on the speed bounds takes up float rounding.
            EXPECT_GE(bubble.speed, 0.5f + 0.1f * level - 1e-5f);
            EXPECT_LE(bubble.speed, 1 + 0.1f * level + 1e-5f);
            EXPECT_EQ(bubble.score, kinds) << "whatever its colour";
            colours.insert(bubble.colour);
            smallest = std::min(smallest, bubble.scale);
        }
        // With 500 draws from at most 7 colours, missing one is out of the question in practice,
        // so the set holds each colour of the level.
        EXPECT_EQ(colours.size(), static_cast<size_t>(kinds)) << level;
        EXPECT_EQ(*colours.rbegin(), kinds - 1);
        // The smallest draw must come within 0.1 of the lower end, which shows that the range
        // really starts at 2 up to level 3 and at 1 after it.
        EXPECT_LT(smallest, level <= 3 ? 2.1f : 1.1f);
    }
    EXPECT_EQ(kColors[1], (Color{1, 235 / 255.f, 4 / 255.f, 1}));
    EXPECT_EQ(kColors[6], (Color{1, 0, 1, 1}));
}

TEST(BubbleSpawns, WaitHalfASecondToOneAndAHalfAndSpanTheWidth) {
    RandomSource random(5);
    float left = 0, right = 0;
    for (int i = 0; i < 1000; ++i) {
        const SpawnDraw spawn = SpawnDraw::Of(random);
        EXPECT_GE(spawn.wait, 0.5f);
        EXPECT_LE(spawn.wait, 1.5f);
        EXPECT_LE(std::abs(spawn.x), 920);
        left = std::min(left, spawn.x);
        right = std::max(right, spawn.x);
    }
    // Within 40 of either end of a span of 1840, which about one draw in 46 reaches on each side,
    // so 1000 draws are plenty.
    EXPECT_LT(left, -880);
    EXPECT_GT(right, 880);
}

class BubblePopRules : public GameWorldTest {
protected:
    BubblePopRules() {
        play.slots = {kit::Slot::Time, kit::Slot::Score, kit::Slot::Level, kit::Slot::Target};
        // The disparities that every bubble draws come from the stage's check.
        QZController::checkData = AdjuectData{};
    }
    // The check data is static and would otherwise carry over into later tests.
    ~BubblePopRules() override { QZController::checkData.reset(); }

    static DPPaoGameManager& Game() { return *World::Find<DPPaoGameManager>(); }
    static Node Lowest() {
        return *std::ranges::min_element(Game().paopaoList(), {}, [](Node b) { return b.anchoredPosition().y; });
    }
    /// Pops bubbles with the bot until the score reaches `points`.
    void PopUntil(int points) {
        const kit::Bot& bot = *kit::BotOf("bubble_pop");
        // Gives up after 18000 frames, 300 s of play, or at a game over. The score can pass
        // `points` when a pop is worth more than what was lacking.
        for (int frame = 0; frame < 300 * 60 && play.result < points && !play.gameOvers; ++frame) {
            if (const auto move = bot()) Tap(move->from);
            RunFrames(1);
        }
    }
};

TEST_F(BubblePopRules, TheFirstBubbleRisesAtOnceAndAPopScoresItsPointsAndKeepsTheBest) {
    // A best of 3 lies between the first pop's total of 2 and the second's of 4, so the test sees
    // it both kept and replaced.
    Preferences::SetInt(DPPaoGameManager::kBestKey, 3);
    Open("bubble_pop");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "59") << "the first step of the countdown comes at once";
    EXPECT_EQ(play.shown.at(kit::Slot::Target), "100");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    ASSERT_EQ(Game().paopaoList().size(), 1u);
    const Node first = Game().paopaoList()[0];
    EXPECT_NEAR(first.anchoredPosition().y, -480, 2);
    const float before = first.anchoredPosition().y;
    RunSeconds(0.5f);
    EXPECT_GT(first.anchoredPosition().y, before);

    Tap(first);
    EXPECT_EQ(play.result, 2);
    EXPECT_EQ(Preferences::GetInt(DPPaoGameManager::kBestKey), 3);
    EXPECT_FALSE(first) << "popped";
    // Longer than the longest wait of 1.5 s, so another bubble is out by now.
    RunSeconds(1.6f);
    Tap(Lowest());
    EXPECT_EQ(play.result, 4);
    EXPECT_EQ(Preferences::GetInt(DPPaoGameManager::kBestKey), 4) << "kept as soon as it is beaten";
}

TEST_F(BubblePopRules, ReachingTheTargetRaisesTheLevelWithAFreshLongerClockAndTheBubblesRiseOn) {
    Open("bubble_pop");
    PopUntil(98);
    // Level 1's bubbles are worth 2, so 49 pops land on 98 exactly and the next one meets the
    // target of 100.
    ASSERT_EQ(play.result, 98);
    RunSeconds(1.6f);
    const size_t rising = Game().paopaoList().size();
    Tap(Lowest());
    EXPECT_EQ(Game().level(), 2);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(play.shown.at(kit::Slot::Target), "200") << "counted from the start of the game";
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "119");
    EXPECT_EQ(Game().paopaoList().size(), rising) << "less the one popped, and with the new level's first at once";
    EXPECT_EQ(play.gameOvers, 0);
    const int score = play.result;
    // Bubbles from level 1 are still rising and keep their worth of 2. After this wait the lowest
    // one was let out at level 2.
    RunSeconds(1.6f);
    Tap(Lowest());
    EXPECT_EQ(play.result, score + 3) << "level 2's bubbles are worth 3";
    PopUntil(200);
    EXPECT_EQ(Game().level(), 3);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "179");
}

TEST_F(BubblePopRules, ABubbleThatEscapesEndsTheGameAndAllBubblesVanish) {
    Preferences::SetInt(DPPaoGameManager::kBestKey, 0);
    Open("bubble_pop");
    Tap(Game().paopaoList()[0]);
    for (int frame = 0; frame < 60 * 60 && !play.gameOvers; ++frame) RunFrames(1);
    ASSERT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    // Time left on the clock proves that an escape ended the game and not the countdown.
    EXPECT_GT(ParseInt(play.shown.at(kit::Slot::Time)).value(), 0) << "with time left";
    EXPECT_TRUE(Game().paopaoList().empty());
    // The list empties at once; the frames give the destroyed nodes time to leave the world before
    // it is searched.
    RunFrames(2);
    EXPECT_TRUE(World::FindAll<DPPaoPaoPao>().empty());
    EXPECT_EQ(Preferences::GetInt(DPPaoGameManager::kBestKey), 2);
}

class BubblePop : public OnScreens {
protected:
    static DPPaoGameManager& Game() { return The<DPPaoGameManager>(); }
};

TEST_P(BubblePop, IsPlayedToTheNextLevelAndEndsWhenABubbleGetsAway) {
    Enter("bubble_pop", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("bubble_pop");
    // Each bubble starts whole on the screen, above the frame's bottom row (100 of the canvas's 1920 across).
    const float unit = static_cast<float>(GetParam().size.x) / 1920;
    // Each round waits for the list to outgrow its last size and measures the newest bubble, until
    // eight are out. None is popped meanwhile, so the list only grows.
    for (size_t seen = 0; seen < 8; seen = Game().paopaoList().size()) {
        ASSERT_TRUE(StepUntil([&] { return Game().paopaoList().size() > seen; }, 3));
        const Rect bubble = ScreenRect(Game().paopaoList().back());
        EXPECT_GE(bubble.min.y, 100 * unit - 1);
        EXPECT_GE(bubble.min.x, 0);
        EXPECT_LE(bubble.max().x, GetParam().size.x);
    }
    std::set<SteroSide> sides;
    std::set<float> offsets;
    for (const Node& bubble : Game().paopaoList()) {
        const Stero2D& stereo = bubble.Get<Stero2D>();
        sides.insert(stereo.steroSide);
        offsets.insert(stereo.offset);
    }
    if (GetParam().stage == 0) {
        // Between them the bubbles use both eyes, and no third value of the side occurs.
        EXPECT_THAT(sides, testing::ElementsAre(SteroSide::Left, SteroSide::Right));
    }
    if (GetParam().stage == 2) {
        EXPECT_GE(offsets.size(), 3u) << "each bubble at its own depth";
        // The set is sorted, so a negative last offset means that they are all negative.
        EXPECT_LT(*offsets.rbegin(), 0);
    }
    SaveShot("bubble_pop_rising");
    ASSERT_TRUE(StepUntil(
        [&] {
            if (const auto move = bot()) Tap(move->from);
            return Game().level() == 2;
        },
        70));
    Step(0.3f);
    SaveShot("bubble_pop_level2");
    // The game's end brings the time scale to 0. Nobody taps any more, so an escape or level 2's
    // 120 s clock ends it within the limit.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 200));
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    EXPECT_FALSE(ClockRuns());
    const int score = Game().score();
    EXPECT_GE(score, 100);
    EXPECT_EQ(Score(), score);
    SaveShot("bubble_pop_over");
    Leave();
    // The record is read after leaving and must hold the same score that the screen showed.
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, BubblePop, ScreensOf(0, 2), NameOfScreen);

}  // namespace
}  // namespace orvanta::bubble_pop
