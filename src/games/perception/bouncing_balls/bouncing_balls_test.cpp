/*
 * Tests the bouncing-ball game at three depths. The first tests drive the pace, push, place and
 * fade rules directly, with no scene. The next open the game in a world, post pointer input, step
 * frames and read the components and the frame's slots. The last play it through the app with the
 * bot, look at what each eye is shown and compare the score with the server's record.
 */
#include <set>

#include "ball_game.h"
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "stereo/stereo_object.h"
#include "tests/support/eyes.h"
#include "tests/support/picture.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "treatment/qz_controller.h"

namespace orvanta::bouncing_balls {
namespace {

TEST(BallPace, CountsDownNineToZeroAndGetsHarderOnTheEleventhTick) {
    Pace pace;
    std::vector<int> shown;
    std::vector<int> harderAt;
    int points = 0;
    // Twenty-three seconds at 60 frames a second take in two harder steps, near 11 s and 22 s, and
    // stop well before a third.
    for (int frame = 1; frame <= 23 * 60; ++frame) {
        const Beat beat = pace.Advance(1 / 60.f);
        if (beat.shown >= 0) shown.push_back(beat.shown);
        if (beat.harder) harderAt.push_back(frame);
        points += beat.points;
    }
    ASSERT_GE(shown.size(), 11u);
    // The list begins at 9 because Advance reports only what a tick changes; the opening 10 is
    // shown by the game itself from remainingTime.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 10), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    ASSERT_EQ(harderAt.size(), 2u);
    // Each tick may come a frame late, as the clock starts again at 1 s.
    EXPECT_NEAR(harderAt[0] / 60.f, 11, 11 / 60.f + 0.01f);
    // The slack is a frame per tick, so it doubles from about 0.18 s at the first step to 0.37 s
    // here.
    EXPECT_NEAR(harderAt[1] / 60.f, 22, 22 / 60.f + 0.01f);
    EXPECT_EQ(pace.speedMult, 5) << "1, then 2 more a step";
    EXPECT_FLOAT_EQ(pace.getScoreTime, 0.96f);
    // Some 11 points come in the first 11 s, about 11 more in the next 11 s at 0.98 s each, and
    // one in the last second.
    EXPECT_NEAR(points, 23, 1) << "a point a second at first";
}

TEST(BallPace, PointsComeFasterEachStepButNeverFasterThanATenthOfASecond) {
    const struct {
        int steps;
        // Each step takes 0.02 s off the interval: 44 steps leave 0.12, the 45th reaches 0.1, and
        // later steps change nothing.
        float seconds;
    } cases[] = {{0, 1}, {1, 0.98f}, {10, 0.8f}, {44, 0.12f}, {45, 0.1f}, {60, 0.1f}, {500, 0.1f}};
    for (const auto& [steps, seconds] : cases) {
        Pace pace;
        for (int step = 0; step < steps; ++step) pace.AddDifficulty();
        EXPECT_NEAR(pace.getScoreTime, seconds, 1e-4f) << steps;
        // The multiplier has no such limit: 500 steps give 1001.
        EXPECT_EQ(pace.speedMult, 1 + 2 * steps);
    }
    Pace fast;
    for (int step = 0; step < 45; ++step) fast.AddDifficulty();
    // Starts the wait at the shortened interval, so the first point isn't held back by a longer
    // wait left from the start.
    fast.getScoreremainTime = fast.getScoreTime;
    int points = 0;
    // The 600 frames add up to one second, with about 60 of them to each point, so no point is
    // lost to coarse steps.
    for (int frame = 0; frame < 600; ++frame) points += fast.Advance(1 / 600.f).points;
    EXPECT_NEAR(points, 10, 1) << "ten a second";
}

TEST(BallPushes, AreHalfTheSpeedAtAnyAngleOfTheRadianRange) {
    EXPECT_EQ(PushOf(10), 5);
    EXPECT_EQ(PushOf(6), 3);
    float lowestX = 1, lowestY = 1, highestY = -1;
    for (int seed = 0; seed < 2000; ++seed) {
        RandomSource random(seed);
        const Vec2 push = DrawPush(5, random);
        EXPECT_NEAR(glm::length(push), 5, 1e-4f);
        // Dividing by the strength of 5 brings both parts into -1 to 1, so the limits below hold
        // for the direction alone.
        lowestX = std::min(lowestX, push.x / 5), lowestY = std::min(lowestY, push.y / 5);
        highestY = std::max(highestY, push.y / 5);
    }
    // Read as radians, 90 turns of the circle: every way comes up.
    EXPECT_LT(lowestX, -0.99f);
    EXPECT_LT(lowestY, -0.99f);
    EXPECT_GT(highestY, 0.99f);
}

TEST(BallPlaces, LieInTheMiddleOfTheFieldAndTheClampKeepsSixtyFromItsEdges) {
    for (const Vec2& field : {Vec2{1920, 1080}, Vec2{1440, 1080}}) {
        Vec2 lowest{1e9f}, highest{-1e9f};
        for (int seed = 0; seed < 3000; ++seed) {
            RandomSource random(seed);
            const Vec2 at = DrawPlace(field, random);
            lowest = glm::min(lowest, at), highest = glm::max(highest, at);
        }
        // For a width of 1920 this bound is -955, five units inside the edge. The check against
        // -920 below asks that some draw also comes close to it, so a range that is too narrow
        // fails as well.
        EXPECT_GE(lowest.x, (10 - field.x) / 2);
        EXPECT_LE(highest.x, (field.x - 10) / 2);
        EXPECT_LT(lowest.x, -field.x / 2 + 40);
        EXPECT_GE(lowest.y, (10 - field.y) / 2);
        EXPECT_GT(highest.y, field.y / 2 - 40);
    }
    // Half of 1440 by 1080 is 720 by 540, and 60 off each leaves 660 by 480. Thus 900 is pulled
    // back to 660, while 479 lies just inside and stays.
    const Clamp clamp = Clamp::Of({1440, 1080});
    const struct {
        Vec2 at, kept;
    } cases[] = {{{0, 0}, {0, 0}}, {{900, 0}, {660, 0}}, {{-900, -900}, {-660, -480}}, {{100, 479}, {100, 479}}};
    for (const auto& [at, kept] : cases) EXPECT_EQ(clamp(at), kept) << at.x << ", " << at.y;
}

TEST(BallFade, TakesTwentyStepsOfATwentiethAndEndsAfterASecond) {
    // At 0.049 s the first step of 0.05 still shows, and 0.05 s begins the second. Half a second
    // has ten steps behind it and shows the eleventh, 0.55. Full alpha comes at 0.95 s, one step
    // before the fade is done.
    const struct {
        float elapsed, alpha;
        bool done;
    } cases[] = {{0, 0.05f, false}, {0.049f, 0.05f, false}, {0.05f, 0.1f, false}, {0.5f, 0.55f, false},
                 {0.95f, 1, false}, {0.999f, 1, false},     {1, 1, true}};
    for (const auto& [elapsed, alpha, done] : cases) {
        const FadeIn fade{elapsed};
        EXPECT_FLOAT_EQ(fade.alpha(), alpha) << elapsed;
        EXPECT_EQ(fade.done(), done) << elapsed;
    }
}

class BouncingBallsRules : public GameWorldTest {
protected:
    BouncingBallsRules() {
        play.slots = {kit::Slot::Time, kit::Slot::Score, kit::Slot::Level};
        QZController::checkData = AdjuectData{};
    }
    // checkData is static and would otherwise outlast the fixture and reach later tests.
    ~BouncingBallsRules() override { QZController::checkData.reset(); }

    // Ins is set when the manager is created, so this and Player may be used only after Open.
    static DHQGameManager& Game() { return *DHQGameManager::Ins; }
    static DHQPlayer& Player() { return *Game().Player; }
    // Gives the screen position that posted input carries; the piece turns it back into a world
    // place with the same camera.
    static Vec2 Screen(Vec2 world) { return Vec2(SteroController::CurrentCamera->WorldToScreen({world, 0})); }
    /// Balls stand still, out of the piece's way.
    static void StillBalls() {
        // Fades are left running, so a ball parked here still turns harmful in its time.
        for (const auto& ball : Game().enemyList()) {
            ball->node().Get<Body2D>().Stop();
            ball->node().SetPosition(Vec3{6, 3.5f, 0});
        }
    }
};

TEST_F(BouncingBallsRules, StartsWithTwoFaintHarmlessBallsThatTurnHarmfulAfterASecond) {
    Open("bouncing_balls");
    EXPECT_EQ(Game().GameStatus, DHQGameStatus::Playing);
    EXPECT_EQ(Game().speedMultText->text, "倍率：x1");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    ASSERT_EQ(Game().enemyCount(), 2);
    for (const auto& ball : Game().enemyList()) {
        EXPECT_FALSE(ball->isCanCollider);
        EXPECT_LE(ball->alpha(), 0.1f);
        EXPECT_NEAR(ball->node().Get<Body2D>().speed(), 10, 5.01f) << "two pushes of 5, the second also on the first";
        EXPECT_FLOAT_EQ(ball->node().Get<Body2D>().gravityScale, 0);
    }
    RunSeconds(0.5f);
    // Ball 1 was made last and has had a single push, so its alpha follows one fade: 0.55 after
    // half a second, with a little over one step of slack.
    EXPECT_NEAR(Game().enemyList()[1]->alpha(), 0.55f, 0.06f);
    EXPECT_FALSE(Game().enemyList()[1]->isCanCollider);
    // Brings the total to 1.05 s, just past the one-second fade.
    RunSeconds(0.55f);
    for (const auto& ball : Game().enemyList()) {
        EXPECT_TRUE(ball->isCanCollider);
        EXPECT_EQ(ball->alpha(), 1);
    }
}

TEST_F(BouncingBallsRules, BallsBounceOffTheWallsWithoutLossAndStayInTheField) {
    Open("bouncing_balls");
    const Vec2 half = DHQGameManager::FieldSize() * kUnit / 2.f;
    // With the piece hidden, no touch can end the game and empty the list halfway through.
    Player().node().Hide();
    const auto energy = [] {
        float sum = 0;
        // Summed over the balls, because two that collide trade speed and neither keeps its own.
        for (const auto& ball : Game().enemyList())
            sum += glm::dot(ball->node().Get<Body2D>().velocity, ball->node().Get<Body2D>().velocity);
        return sum;
    };
    const float start = energy();
    Audio::TakeStarted();
    // Eight seconds end before the first harder step near 11 s, whose pushes would change the
    // energy.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        RunFrames(1);
        for (const auto& ball : Game().enemyList()) {
            const Vec2 at{ball->node().position()};
            ASSERT_LT(std::abs(at.x), half.x) << frame;
            ASSERT_LT(std::abs(at.y), half.y) << frame;
        }
    }
    EXPECT_NEAR(energy(), start, start * 0.05f) << "walls and balls bounce without loss";
    EXPECT_GT(std::ranges::count(Audio::TakeStarted(), "sfx/bounce"), 0);
}

TEST_F(BouncingBallsRules, ScoresASecondCountsDownAndEveryElevenTicksAddsABallAndMakesAllHarmless) {
    Open("bouncing_balls");
    Player().node().Hide();
    EXPECT_EQ(play.shown[kit::Slot::Time], "10") << "as the game's own label shows it, from the start";
    EXPECT_EQ(Game().nextTimeText->text, "剩余时间：10");
    // Three ticks take the countdown from 10 to 7 and give three points; the extra 0.1 s allows
    // for ticks that come a few frames late.
    RunSeconds(3.1f);
    EXPECT_EQ(Game().gameScore(), 3);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "3");
    EXPECT_EQ(Game().scoreText->text, "当前得分：3");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "7");
    EXPECT_EQ(Game().nextTimeText->text, "剩余时间：7");
    std::vector<Vec2> before;
    int frames = 0;
    // Stops on the frame that adds the third ball, so the velocities kept are those from just
    // before the push. The cap of 9 s more reaches past the expected 11 s.
    for (; frames < 9 * 60 && Game().enemyCount() == 2; ++frames) {
        before.clear();
        for (const auto& ball : Game().enemyList()) before.push_back(ball->node().Get<Body2D>().velocity);
        RunFrames(1);
    }
    ASSERT_EQ(Game().enemyCount(), 3);
    EXPECT_NEAR(3.1f + frames / 60.f, 11, 0.2f) << "on the eleventh tick";
    EXPECT_EQ(Game().speedMultText->text, "倍率：x3");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "3");
    EXPECT_FLOAT_EQ(Game().pace().getScoreTime, 0.98f);
    for (const auto& ball : Game().enemyList()) EXPECT_FALSE(ball->isCanCollider);
    // Only the first two balls have an earlier velocity to compare with; the third was made in
    // this frame.
    for (int ball = 0; ball < 2; ++ball) {
        const Vec2 change = Game().enemyList()[ball]->node().Get<Body2D>().velocity - before[ball];
        EXPECT_NEAR(glm::length(change), 3, 0.6f) << "a push of 3";
    }
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
}

TEST_F(BouncingBallsRules, ThePieceFollowsThePressedFingerAboveItInsideTheClampAndStopsOnRelease) {
    Open("bouncing_balls");
    StillBalls();
    RunFrames(1);
    const Vec2 piece{Player().node().position()};
    // The press is 0.3 below the piece's centre, still on its collider. As the piece sits 0.8
    // above the finger, it rises by 0.5.
    PostInput(input_event::MouseButton{0, true, Screen(piece - Vec2{0, 0.3f})});
    RunFrames(1);
    EXPECT_TRUE(Player().isCanMove);
    EXPECT_NEAR(Player().node().position().y, piece.y + 0.5f, 0.02f) << "0.8 above the finger";
    PostInput(input_event::MouseMove{Screen({2, -1})});
    RunFrames(1);
    EXPECT_NEAR(Player().node().position().x, 2, 0.02f);
    EXPECT_NEAR(Player().node().position().y, -0.2f, 0.02f);
    // Far outside the field on both axes, so both limits of the clamp are met at once.
    PostInput(input_event::MouseMove{Screen({-40, -40})});
    RunFrames(1);
    const Vec2 wall = Player().wallV2.wall;
    EXPECT_NEAR(wall.y, 480, 0.01f);
    EXPECT_NEAR(Player().anchored().x, -wall.x, 0.1f);
    EXPECT_NEAR(Player().anchored().y, -wall.y, 0.1f);
    PostInput(input_event::MouseButton{0, false, Screen({-40, -40})});
    RunFrames(1);
    EXPECT_FALSE(Player().isCanMove);
    const Vec3 left = Player().node().position();
    PostInput(input_event::MouseMove{Screen({1, 1})});
    RunFrames(2);
    EXPECT_EQ(Player().node().position(), left) << "it stays until pressed again";
    // The piece was left in the lower left corner, so this press misses its collider and must not
    // take it up.
    PostInput(input_event::MouseButton{0, true, Screen({1, 1})});
    RunFrames(1);
    EXPECT_FALSE(Player().isCanMove) << "a press beside it";
}

TEST_F(BouncingBallsRules, AFadingBallIsHarmlessButAHarmfulOneEndsTheGameAndKeepsTheBest) {
    // A best below the 2 points reached here, so the test can see it replaced.
    Preferences::SetInt(DHQGameManager::kBestKey, 1);
    Open("bouncing_balls");
    StillBalls();
    const Ref<DHQEnemy> ball = Game().enemyList()[0];
    // Onto the piece while it fades in.
    const Vec2 piece{Player().node().position()};
    ball->node().Get<Body2D>().velocity = {0, 0};
    ball->node().SetPosition(Vec3{piece + Vec2{1.2f, 0}, 0});
    // At 3 units a second the ball covers the 1.2 units to the piece's centre in 0.4 s, so they
    // touch while its one-second fade still runs.
    ball->node().Get<Body2D>().velocity = {-3, 0};
    RunSeconds(0.4f);
    EXPECT_EQ(Game().GameStatus, DHQGameStatus::Playing) << "a touch while fading does no harm";
    // About 2.5 s have now passed: beyond the fade and the second point, but short of the third,
    // which leaves time for the hit at a score of 2.
    RunSeconds(2.1f);
    StillBalls();
    RunFrames(2);
    ASSERT_TRUE(ball->isCanCollider);
    ball->node().SetPosition(Vec3{piece + Vec2{1.2f, 0}, 0});
    ball->node().Get<Body2D>().velocity = {-3, 0};
    for (int frame = 0; frame < 60 && Game().GameStatus == DHQGameStatus::Playing; ++frame) RunFrames(1);
    ASSERT_EQ(Game().GameStatus, DHQGameStatus::GameOver);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_FALSE(Player().node().activeSelf());
    EXPECT_EQ(Preferences::GetInt(DHQGameManager::kBestKey), 2);
    EXPECT_EQ(Game().maxScoreText->text, "最高得分：2");
    EXPECT_EQ(Game().enemyCount(), 0);
    // The count is zero at once because the list is cleared; the nodes are given two frames to go.
    RunFrames(2);
    EXPECT_TRUE(World::FindAll<DHQEnemy>().empty());
    // Long enough for two more points if the pace were still advancing.
    RunSeconds(2);
    EXPECT_EQ(Game().gameScore(), 2) << "the score stands";
}

TEST_F(BouncingBallsRules, TheBotSurvivesFiftySecondsAndSixBalls) {
    Open("bouncing_balls");
    const kit::Bot& bot = *kit::BotOf("bouncing_balls");
    for (int frame = 0; frame < 50 * 60 && !play.gameOvers; ++frame) {
        if (const auto move = bot()) Drag(move->from, move->to, 12);
        RunFrames(1);
    }
    EXPECT_EQ(play.gameOvers, 0);
    // Two balls at the start and one more near 11, 22, 33 and 44 s make six.
    EXPECT_GE(Game().enemyCount(), 6);
    EXPECT_GT(Game().gameScore(), 45);
}

class BouncingBalls : public OnScreens {
protected:
    static DHQGameManager& Game() { return The<DHQGameManager>(); }
    Rect SeenIn(const std::vector<Node>& nodes, int channel) { return eyes::SeenIn(*this, nodes, channel, 1); }
    std::vector<Node> Balls() {
        std::vector<Node> balls;
        for (const auto& ball : Game().enemyList()) balls.push_back(ball->node());
        return balls;
    }
    void PlayUntil(int score) {
        const kit::Bot& bot = *kit::BotOf("bouncing_balls");
        // A failed ASSERT in a helper returns from the helper alone, so the calling test carries
        // on to its own checks.
        ASSERT_TRUE(StepUntil(
            [&] {
                if (const auto move = bot()) Drag(move->from, move->to, move->seconds);
                return Score() >= score;
            },
            60));
    }
};

TEST_P(BouncingBalls, IsPlayedByDraggingToAScoreWithBallsForTheStageAndEndsWhenOneHits) {
    const int stage = GetParam().stage;
    Enter("bouncing_balls", stage);
    // Thirteen points fall after the first harder step near 11 s and before the second near 22 s,
    // which is why exactly three balls are expected.
    PlayUntil(13);
    ASSERT_EQ(Balls().size(), 3u);
    for (const Node& ball : Balls()) {
        const auto& stereo = ball.Get<Stero2D>();
        EXPECT_EQ(stereo.steroSide, stage == 0 ? SteroSide::Right : SteroSide::Both);
        if (stage == 2) {
            EXPECT_LT(stereo.offset, 0);
        }
    }
    const Node player = Game().Player->node();
    EXPECT_EQ(player.Get<Stero2D>().steroSide, SteroSide::Both);
    // Longer than a fade, so a ball pushed just before is at full alpha when the picture is read.
    Step(1.1f);
    // Still, so that only what is hidden changes.
    Time::scale = 0;
    if (stage == 0) {
        // Channel 0 stands for the left eye and channel 2 for the right. In stage 0 the balls go
        // to the right eye alone, while the piece and the score must appear in both.
        EXPECT_EQ(SeenIn(Balls(), 0).size.x, 0) << "not to the left eye";
        EXPECT_GT(SeenIn(Balls(), 2).size.x, 0);
    }
    for (const int channel : {0, 2}) {
        EXPECT_GT(SeenIn({player}, channel).size.x, 0) << channel;
        EXPECT_GT(SeenIn({Game().scoreText->node()}, channel).size.x, 0) << channel;
    }
    Time::scale = 1;
    SaveShot("bouncing_balls_play");
    // The piece is put in a harmful ball's way, a little ahead of it, once a second.
    int frame = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // While all balls are fading none qualifies, and the piece stays where it is until the
            // next try a second later.
            if (frame++ % 60 == 0)
                for (const auto& ball : Game().enemyList())
                    if (ball->isCanCollider) {
                        const Vec2 ahead = Vec2(ball->node().position()) + ball->node().Get<Body2D>().velocity * 0.1f;
                        player.SetPosition(Vec3{ahead, 0});
                        break;
                    }
            // The scale was put back to 1 above, so a zero here comes from the game's end.
            return Time::scale == 0;
        },
        10));
    Step(0.5f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Game over" : "游戏结束"));
    EXPECT_FALSE(ClockRuns());
    const int score = Game().gameScore();
    EXPECT_GE(score, 13);
    // One score is followed through three places: the game, the frame and, once the game is left,
    // the server's record.
    EXPECT_EQ(Score(), score);
    SaveShot("bouncing_balls_over");
    Leave();
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

INSTANTIATE_TEST_SUITE_P(Screens, BouncingBalls, ScreensOf(0, 2), NameOfScreen);

class BouncingBallsPlain : public AppTest {};

TEST_F(BouncingBallsPlain, OverTheGratingsTheCourtStepsAside) {
    Enter("bouncing_balls", 4);
    // Hidden so that the piece doesn't cover the gratings being looked for.
    The<DHQGameManager>().Player->node().Hide();
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("bouncing_balls_4");
}

}  // namespace
}  // namespace orvanta::bouncing_balls
