/*
 * Checks the growing-ball game at three depths. The rules tests call the rules with fixed seeds
 * and no scene; the game tests open the scene, post pointer moves, place balls by hand and read
 * what the game reported through play; the last test goes through the app's screens to the stored
 * record. MainAction::Instance starts as null, so a scene has to be open before game() is used.
 * The long runs are steered by the bot registered as "big_ball".
 */
#include "ball_game.h"
#include "engine/platform/screen.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::big_ball {
namespace {

TEST(BigBallRules, EachBallEatenGrowsThePlayerAndSpeedsEveryBall) {
    Growth growth;
    EXPECT_FLOAT_EQ(growth.BallSpeed(), 2.4f);
    EXPECT_TRUE(growth.CanEat(0.15f));  // as big as the player's: eaten
    EXPECT_FALSE(growth.CanEat(0.1501f));
    for (int n = 1; n <= 50; ++n) {
        growth.Eat();
        // Repeated float addition drifts, hence the tolerances. At n = 50 the size is 0.15 + 0.05
        // = 0.2 and the speed (0.4 + 1) * 6 = 8.4.
        EXPECT_NEAR(growth.playerCurrentSize, 0.15f + 0.001f * n, 1e-5f);
        EXPECT_NEAR(growth.BallSpeed(), (0.4f + 0.02f * n) * 6, 1e-4f);
    }
    EXPECT_EQ(growth.score, 50);
}

TEST(BigBallRules, BallsStartOnTheEdgesAndHeadForAnotherEdge) {
    struct Edge {
        Vec2 low, high;
    };
    // Right, top, left (its lower half only) and bottom, at whole numbers.
    const Edge edges[] = {
        {{15, -10}, {15, 9}}, {{-15, 10}, {14, 10}}, {{-15, -10}, {-15, -1}}, {{-15, -10}, {14, -10}}};
    RandomSource random(7);
    // Starting beyond the field on either side lets the first point on an edge replace both
    // bounds.
    std::array<Vec2, 4> lowest{Vec2{99}, Vec2{99}, Vec2{99}, Vec2{99}},
        highest{Vec2{-99}, Vec2{-99}, Vec2{-99}, Vec2{-99}};
    for (int i = 0; i < 4000; ++i) {
        const Launch launch = Launch::Draw(random);
        // A second draw that repeats the starting edge is moved to the opposite one: 1 becomes (1
        // + 2) % 4 = 3.
        EXPECT_NE(launch.from, launch.to);
        for (const auto& [edge, point] : {std::pair{launch.from, launch.start}, std::pair{launch.to, launch.arm}}) {
            EXPECT_EQ(point.x, std::round(point.x));
            EXPECT_EQ(point.y, std::round(point.y));
            lowest[edge] = glm::min(lowest[edge], Vec2{point});
            highest[edge] = glm::max(highest[edge], Vec2{point});
        }
    }
    // About 2000 points fall on an edge, enough to meet its extremes exactly. The highs are 9, 14
    // and -1 because a whole-number Range leaves out its upper bound.
    for (int edge = 0; edge < 4; ++edge) {
        EXPECT_EQ(lowest[edge], edges[edge].low) << edge;
        EXPECT_EQ(highest[edge], edges[edge].high) << edge;
    }
    EXPECT_EQ(EdgePoint(4, random), Vec3(0));
}

TEST(BigBallRules, SizesStayNearThePlayersAndColoursAreDarkOrBrightInEachChannel) {
    RandomSource random(3);
    int edible = 0;
    for (int i = 0; i < 2000; ++i) {
        const float size = DrawSize(0.2f, random);
        EXPECT_GE(size, 0.1f - 1e-6f);
        EXPECT_LE(size, 0.3f + 1e-6f);
        edible += Growth{.playerCurrentSize = 0.2f}.CanEat(size);
        const Color color = DrawColor(random);
        for (const float channel : {color.r, color.g, color.b}) EXPECT_TRUE(channel <= 0.2f || channel >= 0.8f);
        EXPECT_EQ(color.a, 1);
    }
    // Sizes spread evenly over 0.1 to 0.3 and those up to 0.2 are edible. The standard deviation
    // for 2000 draws is about 22, so 100 is a wide margin.
    EXPECT_NEAR(edible, 1000, 100);  // about half
}

TEST(BigBallRules, ABallRollsAtItsSpeedAndIsGoneWithinAHairOfItsEnd) {
    struct Case {
        Vec3 at, arm;
        Vec3 next;
        bool arrived;
    };
    for (const Case& c :
         {Case{{0, 0, 0}, {10, 0, 0}, {0.048f, 0, 0}, false}, Case{{9.99f, 0, 0}, {10, 0, 0}, {10, 0, 0}, true},
          Case{{9.96f, 0, 0}, {10, 0, 0}, {10, 0, 0}, true}, Case{{9.9f, 0, 0}, {10, 0, 0}, {9.948f, 0, 0}, false}}) {
        // One step covers 0.02 * 6 * 0.4 = 0.048. From 9.96 the remaining 0.04 is less than that,
        // so the ball stops at 10 instead of passing it; from 9.9 it gets to 9.948. Arrival is
        // judged from the place before the step.
        const Vec3 next = Roll::Step(c.at, c.arm, 0.02f, 0.4f);
        EXPECT_NEAR(next.x, c.next.x, 1e-4f) << c.at.x;
        EXPECT_EQ(Roll::Arrived(c.at, c.arm), c.arrived) << c.at.x;
    }
    kit::Interval clock;
    int due = 0;
    // Ten seconds in all: 0.3 s takes 18 frames, so the 33rd ball is due at frame 594 and a 34th
    // would need frame 612.
    for (int frame = 0; frame < 600; ++frame) due += clock.Tick(1.f / 60, kSpawnPeriod);
    EXPECT_EQ(due, 33);  // every 0.3 s, give or take the frame that reaches it
}

class BigBallGame : public GameWorldTest {
protected:
    static MainAction& game() { return *MainAction::Instance; }
    /// Moves the pointer so that the player's ball stands there.
    static void Steer(Vec2 world) {
        // The ball stands 0.8 above the finger, so the pointer goes that much lower: for a ball at
        // y = 0 it points at -0.8.
        const Vec3 finger{world.x, world.y - 0.8f, 0};
        PostInput(input_event::MouseMove{Vec2{game().stage->camera().WorldToScreen(finger)}});
    }
    // Size and scale are set after Init so that the caller's values are the ones that remain. The
    // position is local to the field, which does not sit at the world's origin.
    static Node NewBall(float size, Vec2 localAt, Vec3 arm) {
        const Node ball = Node::Instantiate(game().enmyPre, game().enemyController->field);
        ball.SetLocalPosition(Vec3{localAt, 0});
        auto& enemy = ball.Get<Enemy>();
        enemy.arm = arm;
        enemy.Init();
        enemy.size = size;
        ball.SetScale(size);
        return ball;
    }
};

TEST_F(BigBallGame, ShowsTheFrameAndSendsBallsThatRollToTheirEnd) {
    Open("big_ball");
    EXPECT_TRUE(play.begun);
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    RunSeconds(3);
    const auto balls = World::FindAll<Enemy>();
    // Three seconds make about ten balls. Fewer may be left, since a way can be short: from (15,
    // 9) to (14, 10) is 1.4 units, rolled in under 0.6 s.
    EXPECT_GE(balls.size(), 8u);
    for (const Enemy* ball : balls) {
        EXPECT_NE(ball->node().name().find("enemy"), std::string::npos);
        EXPECT_NEAR(ball->size, 0.15f, 0.1f + 1e-6f);
        EXPECT_EQ(ball->node().parent().name(), "117DaQiuChiXiaoQiuPrefab");
    }
    // A ball that was sent is gone once it has reached its end.
    const Node ball = NewBall(0.01f, {15, 5}, {14, 5, 0});
    // At 2.4 units a second the ball comes within 0.05 of its end after 0.95 / 2.4 = 0.4 s. The
    // node handle tests false once the node is gone.
    RunSeconds(0.6f);
    EXPECT_FALSE(ball);
}

TEST_F(BigBallGame, EatingAsBigGrowsAndABiggerBallEndsTheGame) {
    Open("big_ball");
    // Without the spawner, the balls placed below are the only new ones that can touch the
    // player's.
    game().enemyController->SetEnabled(false);
    Steer({-5, 0});
    RunFrames(3);
    EXPECT_FALSE(Screen::cursorVisible);
    // Steer takes world coordinates but NewBall takes local ones, so the place is read back from
    // the node.
    const Vec2 player{game().player->node().localPosition()};
    NewBall(0.15f, player + Vec2{2, 0}, Vec3{player - Vec2{9, 0}, 0});
    // Both balls have a radius of 0.15 * 5 = 0.75, so they touch after closing 0.5 of the 2 units
    // between them, well within this time.
    RunSeconds(1.5f);
    EXPECT_EQ(play.result, 1);
    EXPECT_NEAR(game().player->node().localScale().x, 0.151f, 1e-5f);
    EXPECT_EQ(play.gameOvers, 0);

    // By now the player's ball is 0.151, so 0.2 is too big to eat and the score has to stay at 1.
    NewBall(0.2f, player + Vec2{2, 0}, Vec3{player - Vec2{9, 0}, 0});
    RunSeconds(1.5f);
    EXPECT_TRUE(game().isOver);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.result, 1);
    // The frame's panel stops the game's time, and with it the steps that steer: the pointer shows over it all the
    // same.
    Screen::cursorVisible = false;
    // The cursor has just been hidden by hand, so it takes the frames run here to bring it back.
    Time::scale = 0;
    RunFrames(2);
    EXPECT_TRUE(Screen::cursorVisible);
    Time::scale = 1;
}

TEST_F(BigBallGame, TheBotEatsItsWayToAScore) {
    Open("big_ball");
    const kit::Bot& bot = *kit::BotOf("big_ball");
    // A bigger ball ends the run early, so the bot must reach the score before it is caught or the
    // 2400 frames are used up.
    for (int frame = 0; frame < 60 * 40 && !game().isOver; ++frame) {
        if (const auto move = bot()) PostInput(input_event::MouseMove{move->to});
        RunFrames(1);
    }
    EXPECT_GE(play.result, 20);
}

TEST_F(BigBallGame, ItsOwnResultPanelReplaysAndLeaves) {
    const Node root = Open("big_ball");
    // The layout hides this panel at the start; it is still found by its path, and its methods are
    // called directly instead of through the buttons.
    const Node panel = root.Find("Canvas/GameOver");
    ASSERT_TRUE(panel);
    auto& result = panel.Get<GameOver>();
    result.SetOverScore("12");
    EXPECT_EQ(panel.Find("Image/Image/OverScore").Get<Text>().text, "12");
    result.ReStart();
    result.Quit();
    EXPECT_EQ(play.replays, 1);
    EXPECT_EQ(play.leaves, 1);
}

class BigBall : public OnScreens {};

TEST_P(BigBall, IsSteeredByThePointerToAScoreAndToItsEnd) {
    Enter("big_ball", GetParam().stage);
    // In visual stimulation the gratings move behind the field while the ball is steered; their first pattern has no
    // bars, so this plays on for a while.
    const bool stimulation = GetParam().stage == 4;
    // Samples brightness down a column near the left edge, over the middle half of the height, as
    // one number for every fourth pixel.
    const auto margin = [] {
        const Bitmap shot = Driver::Shot();
        std::vector<int> light;
        for (int y = shot.height() / 4; y < shot.height() * 3 / 4; y += 4)
            light.push_back(shot.At(4, y).r + shot.At(4, y).g + shot.At(4, y).b);
        return light;
    };
    std::vector<int> before;
    bool gratings = false;
    const kit::Bot& bot = *kit::BotOf("big_ball");
    // Reaching 8 points is not enough in stimulation: play goes on until moving gratings were
    // seen, or the moves run out.
    for (int move = 0; move < 60 * 40 && (Score() < 8 || (stimulation && !gratings)); ++move) {
        if (const auto next = bot()) PointerMove(next->to);
        if (!stimulation || move % 20 != 0) continue;
        const std::vector<int> now = margin();
        // A wide spread of brightness means bars, and a change since the sample twenty moves
        // earlier means motion. Once seen, the result sticks. The empty check comes first because
        // max and min need at least one element.
        gratings =
            gratings || (!before.empty() && std::ranges::max(before) - std::ranges::min(before) > 200 && now != before);
        before = now;
    }
    EXPECT_EQ(gratings, stimulation);
    EXPECT_GE(Score(), 8);
    SaveShot("big_ball_play");
    // Straight at a bigger ball.
    ASSERT_TRUE(StepUntil(
        [this] {
            // Chases the first ball found that is too big. While there is none, the false result
            // keeps the wait going until one is sent.
            for (const Enemy* ball : World::FindAll<Enemy>())
                if (!MainAction::Instance->growth.CanEat(ball->size)) {
                    const Vec3 at = ball->node().position() - Vec3{0, 0.8f, 0};
                    PointerMove(Vec2{MainAction::Instance->stage->camera().WorldToScreen(at)});
                    return MainAction::Instance->isOver;
                }
            return false;
        },
        20));
    Step(0.5f);
    EXPECT_FALSE(ClockRuns());
    SaveShot("big_ball_over");
    const int score = Score();
    Leave();
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, BigBall, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::big_ball
