/*
 * Tests the block-breaking game as plain rules, as a live board and on real screens. The live
 * tests reach the game through its singletons, so they open the scene first. They then follow its
 * turn: wait until play is unlocked, press and release to fire, and wait until the turn count has
 * risen and play is unlocked again. Points, extra balls and new rows are checked after that wait,
 * because they arrive with the next turn. The screen test plays the same cycle with the bot and
 * with drags until the blocks reach the bottom.
 */
#include <map>

#include "engine/audio/audio.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/preferences.h"
#include "game.h"
#include "games/kit/bot.h"
#include "stereo/stereo_controller.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::balls_blocks {
namespace {

TEST(BallsBlocksRules, RowsGrowWithTheTurnsByTheirOdds) {
    struct Case {
        int turn;
        std::map<int, int> shares;  // size to how many of the 100 draws give it
    };
    // The turns sit at the edges of the bands: 10 still deals as 0 does while 11 brings in fives,
    // and 300 is the last turn with any fives. Each set of shares adds up to 100, as 6 + 30 + 40 +
    // 24 does for turn 11.
    for (const Case& c :
         {Case{0, {{2, 21}, {3, 30}, {4, 49}}}, Case{10, {{2, 21}, {3, 30}, {4, 49}}},
          Case{11, {{2, 6}, {3, 30}, {4, 40}, {5, 24}}}, Case{25, {{3, 26}, {4, 35}, {5, 25}, {6, 14}}},
          Case{60, {{4, 31}, {5, 40}, {6, 29}}}, Case{300, {{5, 31}, {6, 69}}}, Case{301, {{6, 100}}}}) {
        std::map<int, int> shares;
        // Every draw from 0 to 99 is taken once, so the counts are exact and no chance is
        // involved. A size that should not occur adds a key of its own and fails the comparison.
        for (int r = 0; r < 100; ++r) shares[RowSize(r, c.turn)] += 1;
        EXPECT_EQ(shares, c.shares) << c.turn;
    }
}

TEST(BallsBlocksRules, BlocksLookStrongerWithTheTurnAndWeakerWithTheirHits) {
    // The look has a fraction, and the cast drops it: 1.05 shows as look 1.
    EXPECT_EQ(static_cast<int>(LookOfTurn(5, 6)), 1);  // 0.5 + 0.55
    EXPECT_EQ(LookOfTurn(30, 6), 5);
    EXPECT_EQ(static_cast<int>(LookOfTurn(1, 6)), 0);
    struct Case {
        int health, start;
        float look;
        int expected;
    };
    // 20 of 30 and 2 of 3 have the same share of health left, yet they look 3 and 1, so the share
    // alone does not decide. At health 0 the look is 0, even from a start of 5.
    for (const Case c : {Case{0, 1, 0.21f, 0}, Case{3, 5, 1.05f, 0}, Case{4, 5, 1.05f, 0}, Case{20, 30, 5, 3},
                         Case{2, 3, 5, 1}, Case{0, 3, 5, 0}}) {
        EXPECT_EQ(LookAfterHit(c.health, c.start, c.look), c.expected) << c.health << " of " << c.start;
    }
}

TEST(BallsBlocksRules, TheKthBreakOfATurnScoresTenKUpToAHundredWithRisingSounds) {
    Combo combo;
    std::vector<int> points, sounds;
    for (int k = 1; k <= 12; ++k) {
        points.push_back(combo.Break());
        // Read after Break, so that it belongs to the break just counted. The group is k / 2 + 1
        // in whole numbers, 4 for the seventh break, and stays at 5 from the eighth on, two breaks
        // before the points reach their limit.
        sounds.push_back(combo.SoundGroup());
    }
    EXPECT_EQ(points, (std::vector{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100}));
    EXPECT_EQ(sounds, (std::vector{1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5}));
}

TEST(BallsBlocksRules, TheAimKeepsWithinEightyThreeDegreesOfUpOnThePointersSide) {
    struct Case {
        Vec2 towards;
        float angle;
    };
    // Angles are in degrees from straight up, positive to the left. A pointer level with the
    // launch point or below it is held at 83 on its own side, even when it is only 0.1 off the
    // middle. A pointer exactly on the launch point has no direction and gives 0.
    for (const Case& c : {Case{{0, 1}, 0}, Case{{-1, 1}, 45}, Case{{1, 1}, -45}, Case{{1, 0}, -83}, Case{{-1, 0}, 83},
                          Case{{1, -1}, -83}, Case{{-1, -1}, 83}, Case{{-0.1f, -1}, 83}, Case{{0, 0}, 0}}) {
        EXPECT_NEAR(AimAngle(c.towards), c.angle, 1e-4f) << c.towards.x << " " << c.towards.y;
    }
    // A move down to the right that meets a floor keeps its x and turns its y round.
    EXPECT_EQ(Reflect({1, -1}, {0, 1}), Vec2(1, 1));
    EXPECT_EQ(Grouped(1234567), "1,234,567");
    EXPECT_EQ(Grouped(999), "999");
    EXPECT_EQ(Grouped(1000), "1,000");
}

class BallsBlocks : public GameWorldTest {
protected:
    static Player& player() { return *Player::instance; }
    static CtrGame& game() { return *CtrGame::instance; }
    static CtrBlock& board() { return *CtrBlock::instance; }
    static Vec2 ScreenOf(Vec3 world) { return Vec2{SteroController::CurrentCamera->WorldToScreen(world)}; }
    static Vec3 Launch() { return player().guideLine->node().position(); }
    /// A press a little along the way to `target`, which aims there and fires on release.
    static Vec2 Towards(Vec3 target) { return ScreenOf(Launch() + glm::normalize(target - Launch()) * 1.5f); }
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function that returns void. After a timeout the caller therefore goes on with play still
    // locked.
    static void WaitForAim() {
        ASSERT_TRUE(RunUntil([] { return !game().IsLock(); }, 10));
    }
    static void FireAt(Vec3 target) { Tap(Towards(target)); }
    static void WaitForNextTurn(int turn) {
        // Waits for both the count and the lock, since a press made while play is locked would not
        // fire.
        ASSERT_TRUE(RunUntil([turn] { return game().turnCount == turn && !game().IsLock(); }, 30)) << turn;
    }
    static std::vector<Ref<BlockBase>> Items(int row) { return board().blockGroups.at(row)->blockBases; }
    // Row 0 is the oldest one still on the board. The result is an empty Ref when the row holds no
    // item of the wanted kind, so a caller must know that it does.
    static Ref<BlockBase> First(int row, bool pickup) {
        for (const Ref<BlockBase>& item : Items(row))
            if (item->isBall == pickup) return item;
        return {};
    }
    // Ends a volley early, for tests that need turns to pass without waiting for the balls to come
    // down.
    static void FireAndCallBack(Vec3 target) {
        FireAt(target);
        Tap(CtrUI::instance->btnReturnBall);
    }
};

TEST_F(BallsBlocks, TheOpeningRowOfOnesWithOnePickupEntersAndPlayUnlocksHalfASecondLater) {
    Open("balls_blocks");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    // A press while the row enters does not fire when it is let go after play has unlocked.
    PostInput(input_event::MouseButton{0, true, ScreenOf({0, 0, 0})});
    // A little over the half second the row needs, so that the release below falls after the
    // unlock while its press came before it.
    RunSeconds(0.6f);
    EXPECT_FALSE(game().IsLock());
    PostInput(input_event::MouseButton{0, false, ScreenOf({0, 0, 0})});
    RunFrames(2);
    EXPECT_TRUE(player().activeBall.empty());

    ASSERT_EQ(board().blockGroups.size(), 1u);
    const std::vector<Ref<BlockBase>> items = Items(0);
    // The same sizes as the shares for the early turns in the rule test. The one pickup is among
    // them, so at least one block is left to aim at.
    EXPECT_GE(items.size(), 2u);
    EXPECT_LE(items.size(), 4u);
    EXPECT_EQ(std::ranges::count_if(items, [](const Ref<BlockBase>& item) { return item->isBall; }), 1);
    for (const Ref<BlockBase>& item : items) {
        EXPECT_NEAR(item->node().position().y, place::kFirstRowY, 1e-4f);
        if (!item->isBall) {
            EXPECT_EQ(item->textHealht->text, "1");
        }
    }
    EXPECT_EQ(CtrUI::instance->textBallCount->text, "x1");
    // The totals are far above what one row and one ball use, so the pools are filled ahead of
    // need.
    EXPECT_EQ(PoolManager::Pools.at("Ball")->totalCount(), 50);
    EXPECT_EQ(PoolManager::Pools.at("BlockDefault")->totalCount(), 20);
    EXPECT_EQ(PoolManager::Pools.at("Roket")->totalCount(), 1);
}

TEST_F(BallsBlocks, ABallBreaksAOneScoresAtTheNextTurnAndTheRowsStepDown) {
    Open("balls_blocks");
    WaitForAim();
    // The Ref is held through the volley, so that the block's own flag can be read once it has
    // broken.
    const Ref<BlockBase> block = First(0, false);
    FireAt(block->node().position());
    EXPECT_TRUE(game().IsLock());
    // The guide's first child is out of sight while the balls fly and comes back with the next
    // turn, as the last line of this test checks.
    EXPECT_FALSE(player().guideLine->node().ChildAt(0).activeSelf());
    ASSERT_TRUE(RunUntil([&block] { return block->isDestory; }, 3));
    // The first break of a turn is worth 10. The points gather here and reach the shown score only
    // when the next turn begins, which also sets this back to 0.
    EXPECT_EQ(game().turnScore, 10);
    WaitForNextTurn(2);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "10");
    EXPECT_EQ(CtrUI::instance->textScore->text, "10");
    ASSERT_EQ(board().blockGroups.size(), 2u);
    // New rows go to the end of the list, so the first row keeps index 0 and its id of 1 while it
    // steps down.
    EXPECT_EQ(board().blockGroups[0]->id, 1);
    EXPECT_NEAR(board().blockGroups[0]->node().position().y, place::kFirstRowY - place::kRowStep, 1e-4f);
    for (const Ref<BlockBase>& item : Items(1))
        if (!item->isBall) {
            // A new block's health is the number of the turn that brings it in.
            EXPECT_EQ(item->textHealht->text, "2");
        }
    // The next volley leaves from where the ball came down.
    EXPECT_FLOAT_EQ(Launch().x, player().nextPosition.x);
    EXPECT_EQ(game().turnScore, 0);
    EXPECT_TRUE(player().guideLine->node().ChildAt(0).activeSelf());
}

TEST_F(BallsBlocks, APickupThatABallTouchesAddsABallToTheNextVolley) {
    Open("balls_blocks");
    WaitForAim();
    const Ref<BlockBase> pickup = First(0, true);
    FireAt(pickup->node().position());
    ASSERT_TRUE(RunUntil([] { return !player().addBallBlock.empty(); }, 3));
    // Empties the record of started sounds, so that the one looked for below must have come from
    // the ball's return and not from the shot or the touch.
    Audio::TakeStarted();
    WaitForNextTurn(2);
    EXPECT_EQ(player().ballMaxCount, 2);
    EXPECT_EQ(CtrUI::instance->textBallCount->text, "x2");
    EXPECT_EQ(player().textGetBallCount->text, "+1");
    EXPECT_FALSE(pickup->node().activeSelf());
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sound_play_sfx_ball_comback"));

    // Straight up, so the direction owes nothing to where the row's items happen to lie. After 0.2
    // s both balls must be out.
    FireAt(Launch() + Vec3{0, 5, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(player().activeBall.size(), 2u);
}

TEST_F(BallsBlocks, TheReturnButtonActsOnceAndARowAtTheBottomEndsTheGameUnlessItIsEmpty) {
    // Stored before the scene opens, so that the game starts with a best score of 5. The run does
    // not beat it, and the last check finds it unchanged.
    Preferences::SetInt(std::string(CtrUI::kTopScoreKey), 5);
    Open("balls_blocks");
    WaitForAim();
    // The oldest row keeps only its pickup, the second none of its items.
    for (const Ref<BlockBase>& item : Items(0))
        if (!item->isBall) item->Destory();
    // Drops the sounds of the blocks destroyed above, so that the count below covers only the shot
    // and the two taps.
    Audio::TakeStarted();
    FireAt(Launch() + Vec3{0, 5, 0});
    Tap(CtrUI::instance->btnReturnBall);
    Tap(CtrUI::instance->btnReturnBall);
    EXPECT_EQ(std::ranges::count(Audio::TakeStarted(), "sound_play_common_sfx_ballcollect"), 1);
    WaitForNextTurn(2);
    // Leaves a row without items on its way down behind the row with the pickup, so that both
    // kinds reach the bottom in this test.
    for (const Ref<BlockBase>& item : Items(1)) item->Destory();

    // Turn after turn the rows come down without ending the game. Only the volley fired after turn
    // kRows - 1 may end it, which is why that one stands outside the loop.
    for (int turn = 3; turn < place::kRows; ++turn) {
        FireAndCallBack(Launch() + Vec3{0, 5, 0});
        WaitForNextTurn(turn);
        EXPECT_EQ(play.gameOvers, 0) << turn;
    }
    const size_t rows = board().blockGroups.size();
    FireAndCallBack(Launch() + Vec3{0, 5, 0});
    // Waits for the end and not for a next turn, which does not come once the game is over.
    ASSERT_TRUE(RunUntil([this] { return play.gameOvers > 0; }, 5));
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_TRUE(game().isGameOver);
    // The emptied row went without a word a turn before; the one with its pickup ended the game.
    EXPECT_EQ(board().blockGroups.size(), rows - 1);
    EXPECT_EQ(play.gameOvers, 1);
    RunSeconds(1);
    // A further second must not unlock play again.
    EXPECT_TRUE(game().IsLock());
    // The best score changes only for a greater one.
    EXPECT_EQ(Preferences::GetInt(std::string(CtrUI::kTopScoreKey)), 5);
}

TEST_F(BallsBlocks, AHundredAndTwentyBallsKeepTheirSpeedInsideTheWallsAndAllComeBack) {
    Open("balls_blocks");
    WaitForAim();
    // Both counts are set, the size of the volley and the number of balls at hand. The shot below
    // goes 8 across for 1 up, about 82.9 degrees from upright, just inside the limit of 83, so the
    // aim is not bent.
    player().ballMaxCount = player().ballCount = 120;
    // Nearly flat, so that the balls take long to come down and all are in flight together.
    FireAt(Launch() + Vec3{-8, 1, 0});
    // The slowest speed starts at the expected one and can only fall. The fastest starts at 0, so
    // if no ball were ever measured the check on it would fail instead of passing unnoticed.
    float slowest = place::kBallSpeed, fastest = 0;
    size_t most = 0;
    const bool back = RunUntil(
        [&] {
            most = std::max(most, player().activeBall.size());
            for (const Ref<Ball>& ball : player().activeBall) {
                const Vec3 at = ball->node().position();
                EXPECT_LT(std::abs(at.x), place::kSide);
                EXPECT_LT(at.y, place::kTop);
                // A ball with its collider off is left out of the speed check, but its place has
                // already been checked against the walls.
                if (!ball->node().Get<Collider2D>().enabled()) continue;
                const float speed = ball->node().Get<Body2D>().speed();
                slowest = std::min(slowest, speed), fastest = std::max(fastest, speed);
            }
            return game().turnCount == 2 && !game().IsLock();
        },
        60);
    ASSERT_TRUE(back);
    // Shows that the volley really was in the air together. With the balls coming back one by one,
    // the checks on speed and walls would prove little.
    EXPECT_GT(most, 100u);
    EXPECT_NEAR(slowest, place::kBallSpeed, 0.05f);
    EXPECT_NEAR(fastest, place::kBallSpeed, 0.05f);
    // Every ball is there for the next volley, with any that a pickup added.
    EXPECT_GE(player().ballMaxCount, 120);
    EXPECT_EQ(player().ballCount, player().ballMaxCount);
}

TEST_F(BallsBlocks, TheAimingLineBouncesOffTheRightWallTowardsTheTopOrTheLeft) {
    Open("balls_blocks");
    WaitForAim();
    // 3 across for 1 up is about 72 degrees to the right, inside the limit, so the line meets the
    // side wall. The button stays down for the next checks, because letting go fires.
    PostInput(input_event::MouseButton{0, true, ScreenOf(Launch() + Vec3{3, 1, 0})});
    RunFrames(3);
    const GuideLine& line = *player().guideLine;
    ASSERT_EQ(line._modecount, 1);
    const Vec3 bounce = line.lr1->points.back();
    // The line turns where the ball's centre does, one ball radius short of the wall.
    EXPECT_NEAR(bounce.x, place::kSide - place::kBallRadius, 1e-3f);
    EXPECT_TRUE(line.dots[0].activeSelf());
    EXPECT_LT(line.lr2->points.back().x, bounce.x);
    EXPECT_GT(line.lr2->points.back().y, bounce.y);
    EXPECT_NEAR(line.lr1->endColor.a, 0.8f, 1e-6f);
    PostInput(input_event::MouseButton{0, false, ScreenOf(Launch() + Vec3{3, 1, 0})});
    RunFrames(1);
    EXPECT_EQ(player().activeBall.size(), 1u);
}

class BallsBlocksOnScreens : public OnScreens {};

TEST_P(BallsBlocksOnScreens, IsPlayedByDragsToAScoreAndEndsWhenTheBlocksReachTheBottom) {
    Enter("balls_blocks", GetParam().stage);
    if (GetParam().stage == 4) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    const kit::Bot& bot = *kit::BotOf("balls_blocks");
    // The bot's first volley goes at a block of ones: pressed, it aims; let go, it fires.
    ASSERT_TRUE(StepUntil([&bot] { return bot().has_value(); }, 20));
    // The bot is asked again, since the wait above only saw that it had a move. Press and release
    // both use the same point, so the aim does not shift between them.
    const kit::BotMove first = *bot();
    PointerDown(first.from);
    Step(0.1f);
    SaveShot("balls_blocks_aim");
    PointerUp(first.from);
    Step(0.2f);
    SaveShot("balls_blocks_play");
    // The score shows only once the volley is over and the next turn begins, so the wait has to
    // cover the whole flight.
    ASSERT_TRUE(StepUntil([] { return Score() > 0; }, 30));
    ExpectClearOfTheFrame({CtrUI::instance->btnReturnBall, CtrUI::instance->returnBtn});
    const int scored = Score();

    // Then every volley is called back at once, and the rows come down to the bottom.
    for (int volley = 0; volley < 2 * place::kRows && !CtrGame::instance->isGameOver; ++volley) {
        // Play stays locked after the end, so waiting for the unlock alone would time out on the
        // last volley. The loop's limit of twice the rows keeps it from running on if the end
        // never comes.
        ASSERT_TRUE(StepUntil([] { return !CtrGame::instance->IsLock() || CtrGame::instance->isGameOver; }, 20));
        if (CtrGame::instance->isGameOver) break;
        const Vec3 from = Player::instance->guideLine->node().position();
        // Drags from straight above the launch point to 0.2 beside it, about 8 degrees to the
        // right, so that the volley goes nearly straight up.
        Drag(ScreenPointOf(from + Vec3{0, 1.5f, 0}), ScreenPointOf(from + Vec3{0.2f, 1.5f, 0}));
        Tap(CtrUI::instance->btnReturnBall);
    }
    ASSERT_TRUE(StepUntil([] { return CtrGame::instance->isGameOver; }, 5));
    Step(0.5f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    // Called-back volleys may still break a block on the way, so the score may have grown but must
    // not have fallen.
    EXPECT_GE(Score(), scored);
    EXPECT_FALSE(ClockRuns());
    SaveShot("balls_blocks_over");
    const int score = Score();
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, BallsBlocksOnScreens, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::balls_blocks
