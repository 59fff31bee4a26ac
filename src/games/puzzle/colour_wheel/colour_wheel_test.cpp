/*
 * Tests the colour-wheel catch at three depths. The rules are checked first as plain values, then
 * the game controller in a test world that is driven by taps and counted frames, and last the
 * whole app in two languages and two screen shapes. The longer runs are played by the game's own
 * bot, which taps only when the wheel has to turn.
 */
#include "catch_rules.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "wheel_game.h"

namespace orvanta::colour_wheel {
namespace {

using Landing = CatchRules::Landing;

TEST(CatchRules, EachLandingScoresAndSetsTheNextSpeed) {
    struct Case {
        const char* what;
        int score;
        const char* ball;
        const char* segment;
        Landing landing;
        int scoreAfter;
        float speedAfter;
    };
    // The speed after a landing comes from the new score alone: a right catch at 8 gives 10, so 10
    // / 10 + 0.1 = 1.1, whatever the speed was before.
    const Case cases[] = {
        {"the first ball caught right", 0, "redBall(Clone)", "red", Landing::Right, 2, 0.3f},
        {"the first ball caught wrong ends the run at 0", 0, "redBall(Clone)", "blue", Landing::Over, 0, 0.1f},
        {"a wrong catch at 5", 5, "greenBall(Clone)", "yellow", Landing::Wrong, 4, 0.5f},
        {"a right catch at 8", 8, "blueBall(Clone)", "blue", Landing::Right, 10, 1.1f},
        {"a wrong catch at 1 leaves 0 and plays on", 1, "yellowBall", "red", Landing::Wrong, 0, 0.1f},
        {"a segment name that is not part of the ball's name is wrong", 3, "redBall", "reddish", Landing::Wrong, 2,
         0.3f},
    };
    for (const Case& c : cases) {
        CatchRules rules{c.score, 0.5f};
        EXPECT_EQ(rules.Land(c.ball, c.segment), c.landing) << c.what;
        EXPECT_EQ(rules.score, c.scoreAfter) << c.what;
        EXPECT_NEAR(rules.speed, c.speedAfter, 1e-5f) << c.what;
    }
}

TEST(CatchRules, SegmentsFaceUpAtTheirAngles) {
    for (int segment = 0; segment < kSegments; ++segment) {
        EXPECT_EQ(SegmentAt(90 + 90.f * segment), segment);
        EXPECT_EQ(SegmentAt(90 + 90.f * segment + 40), segment);
        // A segment reaches 45 degrees to either side, so 40 off still counts. For segment 0 this
        // is -310 degrees, which is -4.44 quarter turns from the top and rounds to -4, so the wrap
        // of negative steps is tested too.
        EXPECT_EQ(SegmentAt(90 + 90.f * segment - 40 - 360), segment);
        // Turned by its angle, the segment points straight up.
        EXPECT_EQ(SegmentAt(90 - AngleFacingUp(segment)), segment);
    }
}

}  // namespace
}  // namespace orvanta::colour_wheel

namespace orvanta::FengKuangXuanZhuan {
namespace {

class ColourWheelRules : public GameWorldTest {
protected:
    static GameController& Game() { return *World::Find<GameController>(); }
    void OpenGame() {
        play.slots = {kit::Slot::Time, kit::Slot::Score};
        Open("colour_wheel");
    }
    // The segment whose ball is shown as next, or -1 when none is.
    static int Showing() {
        for (int i = 0; i < colour_wheel::kSegments; ++i)
            if (Game().NextBalls[i].activeSelf()) return i;
        return -1;
    }
    void TapSegment(int segment) {
        Tap(LocalToScreen(Game().wheel.Find(fmt::format("Segment{}/Mark", segment))));
        // Lets the tap take effect before a test reads Facing.
        RunFrames(1);
    }
    /// Runs until the ball in the air has landed.
    void LetFall() {
        // Waits first for a ball to appear, since a call may come while only the preview shows,
        // then for it to go. Each wait stops after 1800 frames, so a ball that never comes cannot
        // hang the test.
        for (int i = 0; i < 60 * 30 && !Game().ball(); ++i) RunFrames(1);
        for (int i = 0; i < 60 * 30 && Game().ball(); ++i) RunFrames(1);
    }
};

TEST_F(ColourWheelRules, TapsTurnTheWheelAndARightCatchScoresTwoAndSpeedsUp) {
    OpenGame();
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    const int colour = Showing();
    ASSERT_GE(colour, 0);
    // The preview shows for 2 s before the ball is made.
    RunSeconds(1.9f);
    EXPECT_FALSE(Game().ball());
    RunSeconds(0.2f);
    ASSERT_TRUE(Game().ball());
    // The order mixes half turns, 3 to 1 and 2 to 0, with the quarter turn from 1 to 2.
    for (int segment : {3, 1, 2, 0}) {
        TapSegment(segment);
        EXPECT_EQ(Game().Facing(), segment);
    }
    TapSegment(colour);
    LetFall();
    EXPECT_EQ(Game().GetScore(), 2);
    EXPECT_EQ(play.result, 2);
    // The score of 2 gives 2 / 10 + 0.1.
    EXPECT_NEAR(Game().speed(), 0.3f, 1e-5f);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(ColourWheelRules, EachBallMatchesItsOwnSegmentAndNoOther) {
    OpenGame();
    for (int segment = 0; segment < colour_wheel::kSegments; ++segment) {
        const std::string sprite = Game().wheel.Find(fmt::format("Segment{}", segment)).Get<Image>().sprite->name;
        // The colour is what follows the first underscore of the sprite's name; a name without one
        // is taken whole, because npos + 1 is 0.
        const std::string colour = sprite.substr(sprite.find('_') + 1);
        for (int ball = 0; ball < colour_wheel::kSegments; ++ball) {
            // Fresh rules for each pairing, so no landing carries over into the next.
            CatchRules rules{4};
            EXPECT_EQ(rules.Land(Game().Balls[ball].name() + "(Clone)", colour) == CatchRules::Landing::Right,
                      ball == segment)
                << Game().Balls[ball].name() << " on " << colour;
        }
    }
}

TEST_F(ColourWheelRules, AWrongFirstCatchEndsTheRunAtZeroAndNothingFallsAfter) {
    OpenGame();
    const int colour = Showing();
    // The next segment round is a wrong one, and a wrong catch at 0 ends the run at once.
    TapSegment((colour + 1) % colour_wheel::kSegments);
    LetFall();
    ASSERT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.result, 0);
    // Longer than the 2 s preview, so a further ball would have been made by now.
    RunSeconds(5);
    EXPECT_FALSE(Game().ball());
    EXPECT_EQ(play.gameOvers, 1);
}

TEST_F(ColourWheelRules, TheBotCatchesUntilTheClockEndsTheRunAfterThreeMinutes) {
    OpenGame();
    const kit::Bot& bot = *kit::BotOf("colour_wheel");
    RunSeconds(1.05f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "179");
    // The 1.05 s already run, at 60 frames a second.
    int frames = 63;
    while (!play.gameOvers && frames < 60 * 200) {
        // A tap is counted as one frame of its own, on top of the six below; the total has to
        // agree with the three-minute clock.
        if (const auto move = bot()) Tap(move->from), ++frames;
        RunFrames(6);
        frames += 6;
    }
    ASSERT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_NEAR(frames / 60.f, 180.f, 1.f);
    EXPECT_GT(play.result, 20);
    // Right catches add 2 and a wrong one takes 1, so an odd result would betray a wrong catch.
    EXPECT_EQ(play.result % 2, 0);
    EXPECT_FALSE(Game().ball());
}

class ColourWheel : public AppTest, public testing::WithParamInterface<int> {
protected:
    ColourWheel() {
        // Odd parameters take the 4:3 screen, and 2 and 3 take English.
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(ColourWheel, ATapPlayedRunScoresAndEndsOnAWrongCatch) {
    Enter("colour_wheel", GetParam() == 1 ? 4 : 3);
    Step(0.5f);
    const kit::Bot& bot = *kit::BotOf("colour_wheel");
    auto& game = The<GameController>();
    if (GetParam() == 1) {
        // In visual stimulation the gratings move behind the wheel, while the child keeps catching.
        EXPECT_TRUE(ShowsGratings(*this, [&] {
            if (const auto move = bot()) Tap(move->from);
        }));
        SaveShot("colour_wheel_gratings");
    }
    // Three right catches, then the wrong colour until the score runs out.
    for (int step = 0; step < 4000 && game.GetScore() < 6 + (GetParam() == 1 ? 6 : 0); ++step) {
        if (const auto move = bot()) Tap(move->from);
        if (step == 30) SaveShot(fmt::format("colour_wheel_playing_{}", GetParam()));
        Step(0.1f);
    }
    ASSERT_GE(game.GetScore(), 6);
    EXPECT_EQ(Score(), game.GetScore());
    // Taps only while the ball's own colour faces up, and then brings up the opposite segment, so
    // each landing is wrong. From 6 it takes seven: six bring the score to 0 and the seventh ends
    // the run.
    for (int step = 0; step < 4000 && !game.isOver(); ++step) {
        for (int i = 0; i < colour_wheel::kSegments; ++i)
            if (game.NextBalls[i].activeSelf() && game.Facing() == i)
                Tap(ScreenPointOf(game.wheel.Find(fmt::format("Segment{}/Mark", (i + 2) % 4))));
        Step(0.1f);
    }
    ASSERT_TRUE(game.isOver());
    Step(0.5f);
    SaveShot(fmt::format("colour_wheel_over_{}", GetParam()));
    EXPECT_TRUE(ShowsText(GetParam() >= 2 ? "Game over" : "游戏结束"));
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(ClockRuns());
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

// Indexed by the test parameter, so the order has to follow the choices in the fixture's
// constructor: 2 is even and not below 2, hence english_16_9.
constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3"};
INSTANTIATE_TEST_SUITE_P(Screens, ColourWheel, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::FengKuangXuanZhuan
