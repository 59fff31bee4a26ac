/*
 * Checks the stacking game at three levels: the Tower's clock, scale and bonus by plain calls, the
 * scene's behaviour in a test world, and whole games on several screens. Apart from one deliberate
 * miss, blocks are dropped by taps at moments that the game's own bot picks, so that towers really
 * grow. The later tests build on rules proved first, such as the doubling of the score at the end.
 */
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "stacking.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"
#include "tower.h"

namespace orvanta::block_stacking {
namespace {

TEST(StackingTower, AGameFromTheEasyStartReachesEveryLevelAndLastsItsThreeMinutes) {
    Tower tower = Tower::Start(0);
    EXPECT_EQ(tower.startBaseSpeed(), 0);
    std::vector<int> shown;
    int baseStartsAt = 0, fastAt = 0, seconds = 0;
    for (;; ++seconds) {
        const Tower::Second second = tower.CountDown();
        if (second.over) break;
        shown.push_back(second.shown);
        // A later start would overwrite this, so finding 120 at the end also shows that the base
        // is not started again further down the clock.
        if (second.baseMoves) baseStartsAt = second.shown;
        if (!fastAt && tower.slideSpeed() == Tower::kFastSlideSpeed) fastAt = second.shown;
    }
    EXPECT_EQ(seconds, 180);  // the call at once shows 180, and the 181st ends it
    EXPECT_EQ(shown.front(), 180);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_EQ(baseStartsAt, 120);
    EXPECT_EQ(fastAt, 60);
    EXPECT_EQ(tower.level, Tower::kFastBlocks);
    tower.score = 70;
    tower.Finish();
    EXPECT_EQ(tower.score, 140);
}

TEST(StackingTower, TheHardStartMovesTheBaseAtOnceAndSpeedsTheBlocksUpAtSixty) {
    Tower tower = Tower::Start(1);
    EXPECT_EQ(tower.startBaseSpeed(), 2);
    int baseStarts = 0, fastAt = 0;
    for (Tower::Second second; !(second = tower.CountDown()).over;) {
        baseStarts += second.baseMoves;
        if (!fastAt && tower.level == Tower::kFastBlocks) fastAt = second.shown;
    }
    // The base has speed 2 from the outset, so the clock must not report a start of its own.
    EXPECT_EQ(baseStarts, 0);
    EXPECT_EQ(fastAt, 60);
}

TEST(StackingTower, TheStackShrinksWithItsHeightToHalfSizeAtMost) {
    struct Case {
        float top, scale;
    };
    // One tenth comes off per unit of height above 0, so 2.5 gives 0.75; from 5 up it stays at
    // 0.5.
    for (const Case& c : {Case{-2, 1}, Case{0, 1}, Case{1, 0.9f}, Case{2.5f, 0.75f}, Case{5, 0.5f}, Case{9, 0.5f}})
        EXPECT_FLOAT_EQ(Tower::StackScale(c.top), c.scale) << c.top;
}

TEST(StackingTower, EachBlockLeftAddsTenPerUnitOfHeightAboveOrBelowTheMiddle) {
    struct Case {
        float y;
        int bonus;
    };
    // 20, plus 10 for each whole unit of distance from 0 on either side: 0.99 counts none, -2.5
    // counts two and gives 40.
    for (const Case& c : {Case{0, 20}, Case{0.99f, 20}, Case{1, 30}, Case{-2.5f, 40}, Case{5.3f, 70}})
        EXPECT_EQ(Tower::HeightBonus(c.y), c.bonus) << c.y;
}

class BlockStackingRules : public GameWorldTest {
protected:
    static FDKDDGameManager& Game() { return *World::Find<FDKDDGameManager>(); }
    static int Landed() {
        int count = 0;
        // Landed blocks hang under the base; the component tells them from its other children,
        // such as the wall picture.
        for (const Node child : Game().base->node().children()) count += child.TryGet<FKDDKCubeItem>() != nullptr;
        return count;
    }
};

TEST_F(BlockStackingRules, AMissedBlockScoresNothingAndTheNextFollows) {
    Open("block_stacking");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "179");
    EXPECT_EQ(Game().timeText->text, "179") << "the game's own time reads as the frame's";
    RunSeconds(0.2f);
    const Node first = Game().waiting();
    ASSERT_TRUE(first);
    EXPECT_NEAR(first.position().y, 5.3f, 0.01f);
    // The bot taps this same point for its drops wherever the base is, so the block's place at
    // that moment counts, not the tap's.
    Tap(Vec2{960, 700});  // far left of the base
    RunSeconds(2.5f);
    EXPECT_FALSE(first);
    EXPECT_EQ(play.result, 0);
    EXPECT_TRUE(Game().waiting());
    EXPECT_NE(Game().waiting(), first);
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        ASSERT_EQ(Game().timeText->text, play.shown.at(kit::Slot::Time)) << "the game's own time, at frame " << frame;
    }
}

TEST_F(BlockStackingRules, TheBotBuildsATowerThatShrinksAndTheEndDoublesItsBonus) {
    // The best score is a stored preference; without the reset an older, higher one would fail the
    // last check.
    Preferences::SetInt(FDKDDGameManager::kBestKey, 0);
    Open("block_stacking");
    const kit::Bot& bot = *kit::BotOf("block_stacking");
    for (int frame = 0; frame < 60 * 60; ++frame)
        if (const auto move = bot()) {
            Tap(move->from);
        } else {
            World::RunFrame();
        }
    EXPECT_GE(Landed(), 3);
    EXPECT_GE(play.result, 30);
    EXPECT_LT(Game().base->node().localScale().x, 1);
    EXPECT_NE(Game().base->speed, 0);  // it moves from 120 s on

    RunSeconds(125);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    int bonus = 0;
    for (const Node child : Game().base->node().children())
        if (child.TryGet<FKDDKCubeItem>()) bonus += Tower::HeightBonus(child.position().y);
    EXPECT_GE(play.result, 2 * bonus);
    // Landings and bonuses come in tens, and the doubling at the end turns them into twenties.
    EXPECT_EQ(play.result % 20, 0);
    EXPECT_EQ(FDKDDGameManager::MaxScore(), play.result);
}

TEST_F(BlockStackingRules, ALandedBlockThatFallsOffLosesItsPointsOnce) {
    Open("block_stacking");
    const kit::Bot& bot = *kit::BotOf("block_stacking");
    for (int frame = 0; frame < 20 * 60 && Landed() == 0; ++frame)
        if (const auto move = bot()) {
            Tap(move->from);
        } else {
            World::RunFrame();
        }
    ASSERT_EQ(Landed(), 1);
    EXPECT_EQ(play.result, 10);
    RunSeconds(0.5f);
    Node landed;
    for (const Node child : Game().base->node().children())
        if (child.TryGet<FKDDKCubeItem>()) landed = child;
    // Pushed off the side, it falls past the base's top and out of the game.
    landed.SetLocalPosition(Vec3{4, -1.5f, 0});
    // At x 4 even the widest block, 2.6, has its inner edge at 2.7, beyond the base's half width
    // of 2.2. No tap follows, so the loss alone changes the result: 10 - 10 = 0.
    RunSeconds(3);
    EXPECT_FALSE(landed);
    EXPECT_EQ(play.result, 0);
}

class BlockStacking : public OnScreens {};

TEST_P(BlockStacking, BlocksDroppedByTapLandAndTheGameEndsAfterThreeMinutes) {
    Enter("block_stacking", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("block_stacking");
    while (Score() < 40) {
        if (const auto move = bot()) {
            Tap(move->from);
        } else {
            StepFrames();
        }
        // Ends the loop if the score never gets there, as could happen when blocks miss or fall
        // off.
        ASSERT_LT(Time::elapsed(), 120);
    }
    Step(1.5f);
    SaveShot("block_stacking_tower");
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 200));
    SaveShot("block_stacking_over");
    EXPECT_GE(Score(), 2 * 40);
    Leave();
    // Asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), FDKDDGameManager::MaxScore());
}

INSTANTIATE_TEST_SUITE_P(Screens, BlockStacking, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::block_stacking
