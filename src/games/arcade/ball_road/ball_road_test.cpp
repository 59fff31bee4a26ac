/*
 * Tests the ball's rules, its live scene and its play on real screens. The rule tests call Roll
 * and Barriers directly, without a world. The scene tests open the game, reach the ball through
 * Player::ins and steer with PointerAbove, which works from the live player and camera and so
 * needs the scene open first. Several of them set the ball down just short of what they want it to
 * meet, so that a second or two of play is enough. The screen tests play through the frame and
 * also compare the recorded score.
 */
#include "engine/render/light.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "games/kit/bot.h"
#include "road_game.h"
#include "rules.h"
#include "stereo/stereo_controller.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"

namespace orvanta::ball_road {
namespace {

TEST(BallRoadRules, SpeedGrowsHalfAUnitASecondUpToTheCapOfItsStretch) {
    struct Case {
        float z, speed, after;
    };
    // A second at a time.
    for (const auto& [z, speed, after] :
         {Case{0, 6, 6.5f}, Case{499, 29.8f, 30}, Case{499, 30, 30}, Case{500, 30, 30.5f}, Case{999, 40, 40},
          Case{1000, 40, 40.5f}, Case{1499, 50, 50}, Case{1500, 50, 50.5f}, Case{90000, 400, 400.5f}}) {
        // The cap depends on z alone, and its limit belongs to the next stretch: at 499 a speed of
        // 29.8 would become 30.3 but stops at 30, while at 500 the cap is already 40 and 30 grows
        // to 30.5. Past 1500 there is none, so 400 still grows.
        Roll run{.speed = speed};
        run.Speed(z, 1);
        EXPECT_FLOAT_EQ(run.speed, after) << z << " " << speed;
    }
    Roll shorter{.disIndex1 = 100};
    shorter.speed = 30;
    // With the first limit moved to 100, z = 100 already falls under the cap of 40, so 30 may
    // grow. With the default limit of 500 it would stay at 30.
    shorter.Speed(100, 1);
    EXPECT_FLOAT_EQ(shorter.speed, 30.5f);
}

TEST(BallRoadRules, TheBallFollowsThePointerByAShareOfTheGapAndStaysOnTheRoad) {
    // The share is 3 times the frame time: 3/60 = 0.05 of a gap of 4 is 0.2.
    EXPECT_FLOAT_EQ(Roll::Follow(0, 4, 1.f / 60), 0.2f);
    EXPECT_FLOAT_EQ(Roll::Follow(1, -1, 0.5f), -1);  // the share is at most the whole gap
    for (const float x : {-100.f, -4.41f, -4.4f, 0.f, 4.4f, 9.f}) EXPECT_LE(std::abs(Roll::OnRoad(x)), 4.4f);
    EXPECT_EQ(Roll::OnRoad(2.5f), 2.5f);
    // The score rounds down, not towards zero, so a ball just behind the start has -1.
    EXPECT_EQ(Roll::Score(-0.5f), -1);
    EXPECT_EQ(Roll::Score(499.99f), 499);
    EXPECT_FLOAT_EQ(Roll{}.Sideways(-1, 0.5f), -3);
}

TEST(BallRoadRules, EveryDealtSegmentCanBePassedAtFiftyWithinTheRoad) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        RandomSource random(seed);
        const auto rows = Barriers::Deal(random);
        // Rows start at 60 and come every 70 while z is below 965, the last at 900, which makes
        // 13. The bound leaves one to spare.
        ASSERT_GE(rows.size(), 12u);
        EXPECT_GE(rows.front().z, Barriers::kClear - 8);
        // A ball that follows the gaps frame by frame at 50 a second goes through every one of them.
        float x = 0, z = 0;
        for (const BarrierRow& row : rows) {
            EXPECT_LE(row.z, Barriers::kLength);
            // How far the ball's centre may lie from the gap's centre without touching a block.
            // The narrowest gap, 3.2, leaves 1.6 - 0.5 = 1.1.
            const float inside = row.gapWidth / 2 - Barriers::kBallRadius;
            ASSERT_GT(inside, 0.5f);
            // x and z carry over from row to row, so each gap is approached from the one before.
            // At worst the rows are 70 - 16 = 54 apart, about 64 frames. Each frame leaves 95% of
            // the distance, so the largest shift of 6.8 shrinks to about 0.26, well inside 1.1.
            // Faster caps, closer rows or a smaller share in Follow eat into this margin.
            for (; z < row.z; z += 50.f / 60) x = Roll::OnRoad(Roll::Follow(x, row.gapCentre, 1.f / 60));
            EXPECT_LT(std::abs(x - row.gapCentre), inside) << seed << " at " << row.z;
        }
    }
}

class BallRoadGame : public GameWorldTest {
protected:
    static Player& player() { return *Player::ins; }
    static void Steer(float x) { PostInput(input_event::MouseMove{PointerAbove(x)}); }
    static const Barrier* NearestBarrierAhead() {
        const Barrier* nearest = nullptr;
        for (const Barrier* barrier : World::FindAll<Barrier>()) {
            const float z = barrier->node().position().z;
            // The margin of 2 passes over a row that the ball may already be touching. Of the two
            // blocks beside one gap the first found is kept, since only a smaller z replaces it.
            // The result is null when nothing lies ahead.
            if (z > player().node().position().z + 2 && (!nearest || z < nearest->node().position().z))
                nearest = barrier;
        }
        return nearest;
    }
};

TEST_F(BallRoadGame, RollsOnFasterWithTheCameraBehindAndScoresItsDistance) {
    const Fog* before = Fog::Current();
    const Node game = Open("ball_road");
    EXPECT_TRUE(play.begun);
    EXPECT_EQ(SteroController::gameType, 2);
    EXPECT_FALSE(SteroController::CurrentCamera->orthographic);
    EXPECT_NE(Fog::Current(), nullptr);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    RunSeconds(2);
    const Vec3 at = player().node().position();
    // Two seconds at half a unit a second take the speed from 6 to 7, and the distance is 6 * 2 +
    // 0.25 * 4 = 13.
    EXPECT_NEAR(player().run.speed, 7, 0.02f);
    EXPECT_NEAR(at.z, 13, 0.2f);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), std::to_string(static_cast<int>(at.z)));
    EXPECT_EQ(player().TotalScoreText->text, play.shown.at(kit::Slot::Score));
    game.Destroy();
    RunFrames(1);
    // The scene's fog sits on the ball, so it has to go with the scene and leave the earlier fog,
    // or none, in force.
    EXPECT_EQ(Fog::Current(), before);
}

TEST_F(BallRoadGame, APressOnlySetsTheOffsetAndTheBallFollowsTheSidewaysMoveFromThere) {
    Open("ball_road");
    const Vec2 start = PointerAbove(3);
    PostInput(input_event::MouseMove{start});
    RunFrames(1);
    // The press stores the gap between pointer and ball as the offset. The target is the pointer
    // less that offset, so it starts out as the ball's own place.
    PostInput(input_event::MouseButton{0, true, start});
    RunFrames(1);
    const float pressedAt = player().node().position().x;
    RunSeconds(1);
    EXPECT_NEAR(player().node().position().x, pressedAt, 1e-4f);  // pressed above 3: the ball stays
    // The offset of about 3 still counts, so the ball is first drawn towards -7, not -4.
    Steer(-4);
    RunSeconds(0.5f);
    EXPECT_LT(player().node().position().x, -2);
    // However far it is dragged, it keeps to the road.
    PostInput(input_event::MouseMove{start + Vec2{-5000, 0}});
    RunSeconds(3);
    // An exact comparison holds here because the clamp returns the edge itself while the target
    // lies beyond it.
    EXPECT_FLOAT_EQ(player().node().position().x, -4.4f);
}

TEST_F(BallRoadGame, TheRoadGrowsBySegmentsAsTheBallReachesTheirMiddles) {
    Open("ball_road");
    // The trigger spans z 519 to 521. In the first 0.1 s the ball covers only 0.6, so the index
    // must still be 0, and it touches the trigger after about 1.4 s. The nearest row beyond stands
    // at 522 or later, so no barrier can end the run first.
    player().node().SetPosition({0, 0.5f, 510});
    RunSeconds(0.1f);
    EXPECT_EQ(player().curIndex, 0);
    RunSeconds(2.5f);
    ASSERT_EQ(player().curIndex, 1);
    const Node added = player().road.ChildAt(player().road.childCount() - 1);
    // Segment 1 is centred at 1000 + 480 and reaches from 980 to 1980, so it begins where the
    // first one ends.
    EXPECT_EQ(added.localPosition(), Vec3(0, 0, 1480));
    EXPECT_EQ(added.localScale(), Vec3(10, 1, 1000));
    EXPECT_TRUE(added.active());
}

TEST_F(BallRoadGame, ABarrierEndsTheRunAndNothingMovesItAfterwardsNotEvenAtTimeScaleOne) {
    Open("ball_road");
    const Barrier* barrier = NearestBarrierAhead();
    ASSERT_TRUE(barrier);
    const float x = barrier->node().position().x;
    player().node().SetPosition({x, 0.5f, barrier->node().position().z - 3});
    // Nothing has been pressed, so the offset is zero and the pointer's own place is the target.
    // Without this the ball would be drawn away from the block.
    Steer(x);
    RunSeconds(1);
    EXPECT_TRUE(player().crashed);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(Time::scale, 0);
    const Node window = player().gameOver->node();
    EXPECT_TRUE(window.active());
    EXPECT_EQ(window.Find("Panel/Restart/Text").Get<Text>().text, "重新开始");
    const int score = play.result;
    // The frame's help or rank panel behind the game-over panel puts the time scale back to 1.
    Time::scale = 1;
    // A whole second at normal speed: only the crashed flag now keeps the ball still and a second
    // touch from ending the run again.
    RunSeconds(1);
    EXPECT_EQ(play.result, score);
    EXPECT_EQ(play.gameOvers, 1);
    Tap(window.Find("Panel/Restart"));
    EXPECT_EQ(play.replays, 1);

    player().Restart();
    EXPECT_EQ(Time::scale, 1);
    EXPECT_FALSE(player().crashed);
    EXPECT_EQ(player().node().position(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(player().run.speed, 6);
}

TEST_F(BallRoadGame, TheFinishLineEndsTheRunWon) {
    const Node root = Open("ball_road");
    const Node finish = root.Find("Road/Finish");
    ASSERT_TRUE(finish);
    const float x = player().node().position().x;
    // The jump passes over the first segment's growth trigger, so no further segment exists and no
    // barrier stands near the line at 3000.
    player().node().SetPosition({x, 0.5f, finish.position().z - 1});
    Steer(x);
    RunSeconds(1);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Won);
    const Node window = player().gameOver->node();
    EXPECT_TRUE(window.active());
    EXPECT_EQ(window.Find("Panel/Message").Get<Text>().text, "您赢了");
    // The scene ties this button to a replay as well, so it counts like the restart button.
    Tap(window.Find("Panel/NextLevel"));
    EXPECT_EQ(play.replays, 1);
}

TEST_F(BallRoadGame, ItsHelpButtonShowsTheRulesAndItsBackButtonLeaves) {
    const Node root = Open("ball_road");
    EXPECT_FALSE(player().illustrateWin->node().active());
    Tap(root.Find("Canvas/Help"));
    EXPECT_TRUE(player().illustrateWin->node().active());
    Tap(root.Find("Canvas/HowToPlay/Panel/Close"));
    EXPECT_FALSE(player().illustrateWin->node().active());
    Tap(root.Find("Canvas/Back"));
    EXPECT_EQ(play.leaves, 1);
}

TEST_F(BallRoadGame, TheBotSteersThroughTheGaps) {
    Open("ball_road");
    const kit::Bot& bot = *kit::BotOf("ball_road");
    // Sixty times sixty frames make a minute at 60 a second. Starting at 6 the ball then covers 6
    // * 60 + 0.25 * 3600 = 1260, enough for the score of 1000 below and for the growth trigger at
    // 520.
    for (int frame = 0; frame < 60 * 60 && !player().crashed; ++frame) {
        if (const auto move = bot()) PostInput(input_event::MouseMove{move->to});
        RunFrames(1);
    }
    EXPECT_FALSE(player().crashed);
    EXPECT_GE(play.result, 1000);
    EXPECT_GE(player().curIndex, 1);
}

class BallRoad : public OnScreens {};

TEST_P(BallRoad, IsSteeredByThePointerToAScoreAndToItsEnd) {
    Enter("ball_road", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("ball_road");
    ASSERT_TRUE(StepUntil(
        [&] {
            if (const auto next = bot()) PointerMove(next->to);
            return Score() >= 150;
        },
        60));
    SaveShot("ball_road_play");
    // Straight at the next barrier.
    ASSERT_TRUE(StepUntil(
        [&] {
            const Barrier* next = nullptr;
            for (const Barrier* barrier : World::FindAll<Barrier>()) {
                const float z = barrier->node().position().z;
                if (z > Player::ins->node().position().z + 1 && (!next || z < next->node().position().z))
                    next = barrier;
            }
            // Aimed anew at each step, because the ball and the camera move on. If the ball slips
            // past one row, the next becomes the target.
            if (next) PointerMove(PointerAbove(next->node().position().x));
            return Player::ins->crashed;
        },
        30));
    Step(0.5f);
    EXPECT_FALSE(ClockRuns());
    SaveShot("ball_road_over");
    const int score = Score();
    EXPECT_GE(score, 150);
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

TEST_P(BallRoad, TheFinishLineIsAWinOnItsWindowAndTheCard) {
    Enter("ball_road", GetParam().stage);
    Step(0.5f);
    const Node finish = Player::ins->road.Find("Finish");
    ASSERT_TRUE(finish);
    const Vec3 at = Player::ins->node().position();
    Player::ins->node().SetPosition({at.x, at.y, finish.position().z - 2});
    // The flag is set at a win too, since ShowFloat raises it for either outcome.
    ASSERT_TRUE(StepUntil([] { return Player::ins->crashed; }, 2));
    Step(0.5f);
    SaveShot("ball_road_won");
    const bool english = GetParam().english;
    ExpectBesideTheFrameCard(Player::ins->gameOver->node().Find("Panel"));
    EXPECT_TRUE(ShowsText(english ? "You won" : "您赢了"));
    EXPECT_TRUE(ShowsText(english ? "Well done!" : "你真棒！"));
    Leave();
}

INSTANTIATE_TEST_SUITE_P(Screens, BallRoad, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::ball_road
