/*
 * Checks the game in layers, from bare rules to the whole app. The first tests call the curve,
 * clock, target, boat and bucket functions without a scene. LeapingFishRules opens the scene and
 * steps it by frames, reading results from LevelManager and from the play fixture's record of what
 * was shown. LeapingFish then plays through the app on several screens, with the bot choosing the
 * drags, and the last test looks at the scene over gratings.
 */
#include "engine/audio/audio.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/screen_space.h"
#include "fish_game.h"
#include "games/kit/bot.h"
#include "mainscene/frame/ui_frame.h"
#include "rules.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"

namespace orvanta::leaping_fish {
namespace {

// At the middle of the curve the weights are 1/4, 1/2 and 1/4, so y = -0.75 + 1 - 0.75 = -0.5. A
// control point 5 above the start thus lifts the fish 2.5. At a quarter they are 9/16, 6/16 and
// 1/16, which gives (0.25, 1.5).
TEST(FishJumps, FollowTheCurveFromTheirStartToTheirEndAndPeakHalfTheHeightAbove) {
    const Vec2 start{1, -3}, end{5, -3}, center{3, 2};
    EXPECT_EQ(GetBezierPoint(0, start, center, end), start);
    EXPECT_EQ(GetBezierPoint(1, start, center, end), end);
    EXPECT_EQ(GetBezierPoint(0.5f, start, center, end), (Vec2{3, -0.5f}));
    EXPECT_EQ(GetBezierPoint(0.25f, Vec2{0}, Vec2{0, 4}, Vec2{4, 0}), (Vec2{0.25f, 1.5f}));

    // The six points lie at 1/6, 2/6 and so on up to 1, so index 2 is the halfway point and the
    // start itself is left out.
    const std::vector<Vec3> path = GetBezier(start, end, 5, 6);
    ASSERT_EQ(path.size(), 6u);
    EXPECT_EQ(path.back(), (Vec3{end, 0}));
    EXPECT_NEAR(path[2].y, -0.5f, 1e-5f) << "halfway, 2.5 above the start";
    EXPECT_NEAR(path[2].x, 3, 1e-5f);
    EXPECT_NE(path.front(), (Vec3{start, 0})) << "the path leaves from where the fish is";
    for (const Vec3& point : path) EXPECT_EQ(point.z, 0);
}

// Covers the length of a tick, the number of fish by elapsed time, and the end of the minute.
TEST(FishClock, TicksWhenItsSecondDropsBelowZeroAndSendsMoreFishAsTheLevelGoesOn) {
    LevelClock clock;
    int frames = 0;
    while (!clock.Advance(1 / 60.f)) ++frames;
    EXPECT_EQ(frames, 60) << "a second of 61 frames: the tick comes once it is below 0";
    EXPECT_EQ(clock.SubTime, 59);
    EXPECT_EQ(clock.CurTime, 1);
    EXPECT_EQ(LevelClock{}.FishAtStart(), 1);
    // One fish a tick, and one more for every full 20 s gone: the pairs 19 and 20, and 39 and 40,
    // sit on either side of each change.
    const struct { int elapsed, fish; } cases[] = {{1, 1}, {19, 1}, {20, 2}, {39, 2}, {40, 3}, {59, 3}};
    for (const auto& [elapsed, fish] : cases) {
        LevelClock at;
        at.SubTime = at.AllTime - elapsed;
        EXPECT_EQ(at.FishAtTick(), fish) << elapsed;
    }
    // A single long frame is enough for the last tick: 1.5 s takes SubTime from 1 to 0.
    LevelClock last;
    last.SubTime = 1;
    EXPECT_TRUE(last.Advance(1.5f));
    EXPECT_TRUE(last.over());
}

TEST(FishTargets, AskFiveMoreFishEachLevel) {
    EXPECT_EQ(LevelGoal(1), 5);
    EXPECT_EQ(LevelGoal(3), 15);
    int target = 5;
    std::vector<int> targets;
    // Each new target is the old one plus the next level's goal: 5 + 10 = 15, 15 + 15 = 30, 30 +
    // 20 = 50.
    for (int level = 1; level <= 3; ++level) targets.push_back(target = NextTarget(target, LevelGoal(level)));
    EXPECT_THAT(targets, testing::ElementsAre(15, 30, 50));
}

// The boat's values are its lower edge, left end and right end. Points exactly on the edge (y = 1)
// or on an end (x = 3 or -3) are refused.
TEST(FishBoat, TakesAFishAboveItsLowerEdgeAndStrictlyBetweenItsEnds) {
    const Boat boat{1, -3, 3};
    const struct {
        Vec2 release;
        bool taken;
    } cases[] = {{{0, 1.5f}, true}, {{2.99f, 4}, true}, {{3, 1.5f}, false}, {{-3, 1.5f}, false},
                 {{0, 1}, false},   {{0, 0.5f}, false}, {{-5, 2}, false}};
    for (const auto& [release, taken] : cases) EXPECT_EQ(boat.Takes(release), taken) << release.x << ", " << release.y;
}

TEST(FishBuckets, TheNearestTakesTheFishAndOfTwoAsNearTheFirst) {
    const std::vector<Vec3> buckets{{-2, 2, 0}, {0, 2, 0}, {2, 2, 0}};
    EXPECT_EQ(NearestBucket(buckets, {-1.5f, 1, 0}), 0);
    // (1, 3) is equally far from the buckets at x = 0 and x = 2; a hundredth further right tips it
    // to the last.
    EXPECT_EQ(NearestBucket(buckets, {1, 3, 0}), 1) << "a tie goes to the first";
    EXPECT_EQ(NearestBucket(buckets, {1.01f, 3, 0}), 2);
    // With no buckets there is no index to give, hence -1.
    EXPECT_EQ(NearestBucket({}, {0, 0, 0}), -1);
}

class LeapingFishRules : public GameWorldTest {
protected:
    // Valid only after Open, since the manager registers itself when the scene creates it.
    static LevelManager& Game() { return *LevelManager::Instance; }
    // The pointers are borrowed from the scene and hold only until their fish is destroyed, so use
    // them before running many frames.
    static std::vector<YuTarget*> Flying() {
        std::vector<YuTarget*> fish;
        for (const Ref<YuTarget>& target : Game().parabolas)
            if (target && target->IsRun) fish.push_back(&*target);
        return fish;
    }
    /// A fish launched from a place of the sea, its jump begun.
    static YuTarget& Launch(Vec2 start) {
        // Follows the same steps as GetYuTarget but with a chosen start, so that a test knows
        // where the fish is. The direction stays random.
        const Node fish = Node::Instantiate(Game().templates[0], Game().node());
        auto& target = fish.Get<YuTarget>();
        target.Active(start, 0, LevelManager::kJumpHeight, LevelManager::kPathPoints);
        Game().parabolas.push_back(target);
        RunFrames(1);
        return target;
    }
    // The scene sets out three buckets, so index 1 is the middle one.
    static Vec2 Middle() { return LocalToScreen(Game().shuitongs[1]->node()); }
    static void Catch(YuTarget& fish) { Drag(LocalToScreen(fish.node()), Middle()); }
    /// Counts fish as if dragged into the middle bucket.
    static void Caught(int count) {
        // Calls the release handler directly, with no fish or pointer involved. The bucket stands
        // within the boat's bounds, so each call scores while the game is catching.
        for (int i = 0; i < count; ++i) Game().OnmouseUpFish(Game().shuitongs[1]->node().position(), {});
    }
};

// Covers the opening state and then the two pictures of the pointer.
TEST_F(LeapingFishRules, OpensWithOneFishTheFirstTargetAndItsOwnPointer) {
    Open("leaping_fish");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Target), "5");
    EXPECT_EQ(Game().armNumText->text, "5");
    EXPECT_EQ(Game().parabolas.size(), 1u);
    EXPECT_EQ(Game().Level, 1);
    EXPECT_TRUE(play.trainingClock);
    RunFrames(2);
    EXPECT_FALSE(Screen::cursorVisible);
    EXPECT_TRUE(Game().cursur->start);
    const Vec2 pointer = Input().pointer();
    // The hand lies at z = -1, so only its x and y are compared with the pointer's world position.
    EXPECT_NEAR(glm::distance(Vec2{Game().cursur->node().position()},
                              Vec2{CameraOf(Game().node())->ScreenToWorld(Vec3{pointer, 0})}),
                0, 0.01f);
    EXPECT_EQ(Game().cursur->node().position().z, -1);

    // Pressed, the hand closes; along the top of the screen the system's pointer shows and the hand waits.
    const Vec2 sea{400, 300};
    PostInput(input_event::MouseButton{0, true, sea});
    RunFrames(1);
    EXPECT_EQ(Game().cursur->ViewUICursur->sprite, Game().cursur->DownMouse);
    PostInput(input_event::MouseButton{0, false, sea});
    RunFrames(1);
    EXPECT_EQ(Game().cursur->ViewUICursur->sprite, Game().cursur->UpMouse);
    const Vec3 hand = Game().cursur->node().position();
    // 150 below the top lies inside the 200 band, where Cursur returns before it moves the hand.
    PostInput(input_event::MouseMove{{400, static_cast<float>(Screen::height) - 150}});
    RunFrames(1);
    EXPECT_TRUE(Screen::cursorVisible);
    EXPECT_EQ(Game().cursur->node().position(), hand);
}

TEST_F(LeapingFishRules, TheTimeShowsZeroUntilTheFirstTickAndEachTickSendsItsFish) {
    Open("leaping_fish");
    // The displayed time starts at \"0\" and is not written again before the first tick, although
    // the clock already holds 60.
    RunFrames(59);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    RunFrames(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "59");
    EXPECT_EQ(Game().SubTimeUIText->text, "59");
    EXPECT_EQ(Game().parabolas.size(), 2u);
    RunFrames(61);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "58");
    // Into its twentieth second: two at a tick.
    Game().clock.SubTime = 41;
    // parabolas keeps its entries after fish are gone, so the growth of its size counts the leaps.
    const size_t before = Game().parabolas.size();
    RunFrames(61);
    EXPECT_EQ(Game().clock.SubTime, 40);
    EXPECT_EQ(Game().parabolas.size(), before + 2);
    // The tick from 21 to 20 makes 40 s elapsed and sends three fish, on top of the two sent at 20
    // s elapsed.
    Game().clock.SubTime = 21;
    RunFrames(61);
    EXPECT_EQ(Game().parabolas.size(), before + 5);
}

TEST_F(LeapingFishRules, AFishLeapsFourUnitsAsideOnACurveOfTwoSecondsWithASplashAtEachEnd) {
    Open("leaping_fish");
    YuTarget& fish = Launch({-1, -3});
    const Node node = fish.node();
    EXPECT_EQ(node.localScale(), Vec3{1}) << "seen once its jump starts";
    // The direction is random, and flipX tells which way this fish went: from x = -1 the middle of
    // the jump is at -3 or at 1.
    const bool left = fish.spriteRenderer->flipX;
    EXPECT_FALSE(Game().node().FindAllInTree<ShuiHua>().empty());
    RunSeconds(1);
    EXPECT_NEAR(node.position().x, left ? -3 : 1, 0.15f);
    EXPECT_NEAR(node.position().y, -0.5f, 0.15f) << "2.5 above its start, halfway";
    // Together with the second before, this passes the 2 s of the jump, at whose end the node is
    // destroyed.
    RunSeconds(1.05f);
    EXPECT_FALSE(node) << "gone after its dive";
}

TEST_F(LeapingFishRules, AFishDraggedOntoTheBoatDropsIntoTheNearestBucketAndCounts) {
    Open("leaping_fish");
    YuTarget& fish = Launch({0, -3});
    RunFrames(20);
    // Discards the sounds started so far, so that the check below sees those of this catch.
    Audio::TakeStarted();
    // The node handle is kept apart because the fish component is gone after the release, and the
    // handle can still be tested for that.
    const Node node = fish.node();
    const Vec2 at = LocalToScreen(node);
    PostInput(input_event::MouseButton{0, true, at});
    RunFrames(2);
    EXPECT_TRUE(fish.held());
    EXPECT_FALSE(fish.tweener.running()) << "it stops";
    EXPECT_TRUE(fish.m_animPlayer->enabled());
    EXPECT_EQ(fish.m_animPlayer->state(), "ZhengZha") << "and wriggles";
    EXPECT_GT(fish.spriteRenderer->sortingOrder, Game().cursur->ViewUICursur->sortingOrder) << "over the hand";
    // Uses the left bucket, so that picking the nearest one is told apart from picking the middle
    // one.
    const Vec2 bucket = LocalToScreen(Game().shuitongs[0]->node());
    PostInput(input_event::MouseMove{bucket});
    RunFrames(2);
    EXPECT_NEAR(node.position().x, Game().shuitongs[0]->node().position().x, 0.02f) << "it follows the pointer";
    PostInput(input_event::MouseButton{0, false, bucket});
    RunFrames(1);
    EXPECT_FALSE(node);
    EXPECT_EQ(Game().curScore, 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "1");
    EXPECT_EQ(Game().txtScoreNextLevel->text, "分数：1");
    EXPECT_EQ(Game().txtScore->text, "1");
    EXPECT_EQ(Game().SelectTong, Game().shuitongs[0]);
    EXPECT_EQ(Game().YuTongDistance, -1);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("catch"));
    const Node picture = Game().shuitongs[0]->target;
    EXPECT_TRUE(picture.active()) << "a fish drops into the bucket";
    // The drop lasts one second and then hides the picture at the bucket's origin; the next
    // AddFish lifts it back to its start.
    RunSeconds(1.05f);
    EXPECT_FALSE(picture.active());
    EXPECT_EQ(picture.localPosition(), Vec3{0});
}

TEST_F(LeapingFishRules, AFishLetGoOffTheBoatOrOnItsEndIsLostWithoutASound) {
    Open("leaping_fish");
    YuTarget& fish = Launch({2, -3});
    // This point is both below the boat's lower edge and past its right end.
    Drag(LocalToScreen(fish.node()), LocalToScreen(Game().node(), {6, -1}));
    EXPECT_EQ(Game().curScore, 0);
    Audio::TakeStarted();
    // The two releases lie exactly on the right end and on the lower edge, and neither counts. A
    // hundredth inside the end does.
    Game().OnmouseUpFish({Game().chuanRight.position().x, 2, 0}, {});
    Game().OnmouseUpFish({0, Game().chuanHeight.position().y, 0}, {});
    EXPECT_EQ(Game().curScore, 0);
    EXPECT_THAT(Audio::TakeStarted(), testing::Not(testing::Contains("catch")));
    Game().OnmouseUpFish({Game().chuanRight.position().x - 0.01f, 2, 0}, {});
    EXPECT_EQ(Game().curScore, 1);
}

TEST_F(LeapingFishRules, FiveFishWinTheFirstLevelAndUnderItsPanelNoFishCanBeTaken) {
    Open("leaping_fish");
    // Four catches stop one short of the first level's goal, so the fifth must be what raises the
    // panel.
    Caught(4);
    EXPECT_FALSE(play.levelPanel);
    Caught(1);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message, "你真棒！");
    EXPECT_TRUE(play.levelPanel->won);
    EXPECT_EQ(play.shown.at(kit::Slot::Target), "15");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "5");
    EXPECT_TRUE(Game().IsPause);
    EXPECT_FALSE(Game().cursur->start);
    RunFrames(1);
    EXPECT_TRUE(Screen::cursorVisible);
    const int left = Game().clock.SubTime;
    RunSeconds(3);
    EXPECT_EQ(Game().clock.SubTime, left) << "the level's time waits";

    // A fish can still be launched under the panel; what is refused is taking it. The drag tests
    // the refusal at the press, and Caught below tests the one at the release.
    YuTarget& fish = Launch({0, -3});
    RunFrames(10);
    Catch(fish);
    EXPECT_EQ(Game().curScore, 5) << "fish are out of reach under the panel";
    Caught(1);
    EXPECT_EQ(Game().curScore, 5);

    play.PressPanelButton();
    EXPECT_EQ(Game().Level, 2);
    EXPECT_FALSE(Game().IsPause);
    EXPECT_EQ(Game().clock.SubTime, 60);
    EXPECT_EQ(Game().addScore, 0);
    RunFrames(1);
    EXPECT_FALSE(Screen::cursorVisible);
    // Level 2 needs ten catches of its own. The running score then reaches 5 + 10 = 15, and the
    // shown target moves from 15 to 30.
    Caught(9);
    EXPECT_FALSE(play.levelPanel);
    Caught(1);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.shown.at(kit::Slot::Target), "30");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "15");
}

TEST_F(LeapingFishRules, TheLevelsMinuteEndsTheGameAndAFishLetGoThenIsLost) {
    Open("leaping_fish");
    YuTarget* held = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Takes a fish whose jump has begun, since its scale is 0 before that, and which has
            // risen far enough to be pressed.
            for (YuTarget* fish : Flying())
                if (fish->node().localScale().x == 1 && fish->node().position().y > -3.5f) held = fish;
            return held != nullptr;
        },
        5));
    // With one second left the next tick ends the game, while the fish is still in the hand.
    Game().clock.SubTime = 1;
    const Vec2 at = LocalToScreen(held->node());
    PostInput(input_event::MouseButton{0, true, at});
    RunFrames(1);
    ASSERT_TRUE(held->held());
    RunSeconds(1.1f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_TRUE(Game().IsGameOver);
    // The release is over a bucket, where it would score if the game were still running.
    PostInput(input_event::MouseButton{0, false, Middle()});
    RunFrames(1);
    EXPECT_EQ(Game().curScore, 0);
    EXPECT_TRUE(Screen::cursorVisible) << "for the frame's panel";
}

TEST_F(LeapingFishRules, AFishThatLeavesTheViewIsOutOfPlayAndStillDivesAfterItsJump) {
    Open("leaping_fish");
    // Half the width of the view, and so the x of its right edge with the camera centred at 0.
    const float edge = CameraOf(Game().node())->ViewSize(0).x / 2;
    // The first that leaps to the right, out of the view.
    YuTarget* outward = nullptr;
    // Each launch goes right about half the time, so twenty misses in a row are roughly a one in a
    // million chance.
    for (int tries = 0; tries < 20 && !outward; ++tries)
        if (YuTarget& fish = Launch({edge - 0.2f, -3}); !fish.spriteRenderer->flipX) outward = &fish;
    ASSERT_TRUE(outward);
    YuTarget& fish = *outward;
    const Node node = fish.node();
    // A finished jump would clear IsRun too, but it would also destroy the node. The node still
    // being there shows that leaving the view was the cause.
    ASSERT_TRUE(RunUntil([&] { return !fish.IsRun; }, 2));
    EXPECT_FALSE(node.activeSelf());
    EXPECT_TRUE(node) << "its jump goes on unseen";
    RunSeconds(2);
    EXPECT_FALSE(node);
}

TEST_F(LeapingFishRules, TheBotWinsTheFirstTwoLevels) {
    Open("leaping_fish");
    const kit::Bot& bot = *kit::BotOf("leaping_fish");
    for (int level = 1; level <= 2; ++level) {
        ASSERT_TRUE(RunUntil(
            [&] {
                // The condition also plays: it makes a drag whenever the bot offers one, then
                // checks whether the level is over. The 62 s limit leaves a little more than the
                // level's minute.
                if (const auto move = bot()) Drag(move->from, move->to);
                return play.levelPanel || play.gameOvers > 0;
            },
            62))
            << level;
        ASSERT_TRUE(play.levelPanel) << level;
        play.PressPanelButton();
    }
    // Five catches from level 1 and ten from level 2.
    EXPECT_EQ(Game().curScore, 15);
}

class LeapingFish : public OnScreens {
protected:
    static LevelManager& Game() { return The<LevelManager>(); }
};

// Plays level 1 with the bot and leaves level 2 untouched, so the game ends by its clock with the
// score of the first level.
TEST_P(LeapingFish, IsPlayedByDragsToTheNextLevelAndEndsWhenItsMinuteIsUp) {
    Enter("leaping_fish", GetParam().stage);
    // The first tap opens the help for its picture and the second closes it again before play.
    Tap("HelpTipsBtn");
    Step(0.4f);
    SaveShot("leaping_fish_help");
    Tap("HelpTipsBtn");
    ExpectClearOfTheFrame({Game().txtScoreNextLevel->node().parent().parent()});
    const kit::Bot& bot = *kit::BotOf("leaping_fish");
    // A fish held on its way to the boat.
    ASSERT_TRUE(StepUntil([&] { return bot().has_value(); }, 5));
    // The move is used at once, because the fish is still flying and its start point soon goes out
    // of date.
    const kit::BotMove move = *bot();
    PointerDown(move.from);
    // Stops six tenths of the way, so the picture shows a fish in the hand rather than one already
    // dropped.
    PointerMove(Lerp(move.from, move.to, 0.6f));
    Step(0.1f);
    SaveShot("leaping_fish_held");
    PointerUp(move.to);
    EXPECT_EQ(Score(), 1);
    ASSERT_TRUE(StepUntil(
        [&] {
            if (const auto next = bot()) Drag(next->from, next->to);
            return QZController::UI->levelCompletePanel.active();
        },
        62));
    Step(0.5f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Next level" : "下一关"));
    SaveShot("leaping_fish_won");
    PressLevelButton();
    EXPECT_EQ(Game().Level, 2);
    Step(3);
    SaveShot("leaping_fish_level2");
    // No drags are made from here on. The wait ends when time stands still, which happens once the
    // minute has run out.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 62));
    Step(0.5f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    EXPECT_FALSE(ClockRuns());
    EXPECT_EQ(Score(), 5);
    SaveShot("leaping_fish_over");
    Leave();
    EXPECT_TRUE(Screen::cursorVisible);
    // The score must also have reached the server's record of the game, not just the screen.
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 5);
}

INSTANTIATE_TEST_SUITE_P(Screens, LeapingFish, ScreensOf(3, 4), NameOfScreen);

class LeapingFishPlain : public AppTest {};

// The layout hands the sea to kit::AsBackground; here the gratings must show in stage 4.
TEST_F(LeapingFishPlain, OverTheGratingsTheSeaStepsAside) {
    Enter("leaping_fish", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("leaping_fish_4");
}

}  // namespace
}  // namespace orvanta::leaping_fish
