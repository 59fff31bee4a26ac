/*
 * Tests the cloud climb in three layers: the pure rules over many seeds, the scene in a simulated
 * world, and full runs through the application. In the world tests OpenGame has to come first,
 * since it loads the scene and sets the rig that the camera follows. Taps are aimed by turning
 * world points beside the avatar into screen points, or are left to the bot. Several lookups rely
 * on clouds lying in lane order, so that lane + 1 is the index in cloudItems.
 */
#include <set>

#include "cloud_game.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::number_cloud {
namespace {

TEST(NumberCloudRules, ALineHoldsItsAnswerOnceAndTwoNeighboursAboveItUntilTheThirdLine) {
    for (int line = 0; line < 40; ++line) {
        const int answer = kFirstAnswer + line;
        std::set<int> seen;
        // Two hundred seeds per line, enough for each allowed offset to turn up; the set below has
        // to match exactly, so a missing offset fails as well as an extra one.
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            RandomSource random(seed);
            const LineNumbers numbers = DealLine(line, random);
            // A wrong number is one or two away from the answer, so it can never equal it.
            EXPECT_EQ(std::count(numbers.begin(), numbers.end(), answer), 1) << line;
            for (const int number : numbers) {
                EXPECT_TRUE(number != answer ? std::abs(number - answer) <= 2 : true) << number;
                if (line < 3) {
                    EXPECT_GE(number, answer) << "line " << line;
                }
                seen.insert(number - answer);
            }
        }
        const std::set<int> offsets = line < 3 ? std::set{0, 1, 2} : std::set{-2, -1, 0, 1, 2};
        EXPECT_EQ(seen, offsets) << line;
    }
}

TEST(NumberCloudRules, TheAnswerTakesEachLaneAndTheTwoWrongNumbersMayBeAlike) {
    std::set<int> lanes;
    bool alike = false;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        const LineNumbers numbers = DealLine(5, random);
        lanes.insert(static_cast<int>(std::find(numbers.begin(), numbers.end(), 6) - numbers.begin()));
        std::vector<int> wrong;
        for (const int number : numbers)
            if (number != 6) wrong.push_back(number);
        // The answer lies in one lane, so two wrong numbers are left to compare.
        alike = alike || wrong[0] == wrong[1];
    }
    EXPECT_EQ(lanes, (std::set{0, 1, 2}));
    EXPECT_TRUE(alike);
}

TEST(NumberCloudRules, DigitsStandByTheirCountAndEveryTenthPointGivesTenSeconds) {
    EXPECT_EQ(DigitPlaces(1), (std::vector{0.f}));
    EXPECT_EQ(DigitPlaces(2), (std::vector{-0.2f, 0.2f}));
    EXPECT_EQ(DigitPlaces(3), (std::vector{-0.4f, 0.f, 0.4f}));
    EXPECT_EQ(DigitPlaces(4), (std::vector{-0.6f, -0.2f, 0.2f, 0.6f}));
    // Score 0 gives nothing, although it divides by ten.
    for (const auto& [score, seconds] : {std::pair{0, 0}, {1, 0}, {9, 0}, {10, 10}, {11, 0}, {20, 10}, {30, 10}})
        EXPECT_EQ(SecondsForPoint(score), seconds) << score;
}

TEST(NumberCloudRules, TheCameraFollowsARiseAboveTwoAndAFallDownToItsRest) {
    struct Case {
        float avatarY;
        bool rising;
        float rigY, expected;
    };
    // The rig stays at 1 until a rise passes 2, then keeps 1 below the avatar. In the last row the
    // rig at 1.2 is still above its rest, so a fall to 0.5 takes it to -0.5.
    const Case cases[] = {
        {1.5f, true, 1, 1}, {2.5f, true, 1, 1.5f}, {12, true, 8, 11},
        {12, false, 8, 11}, {1.5f, false, 1, 1},   {0.5f, false, 1.2f, -0.5f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(RigHeight(c.avatarY, c.rising, c.rigY), c.expected) << c.avatarY;
}

class NumberCloudGame : public GameWorldTest {
protected:
    void SetUp() override {
        play.slots = {kit::Slot::Time, kit::Slot::Score};
        // An old best score would hide whether the run itself is kept.
        Preferences::SetInt(NumberCloudGameManager::kBestKey, 0);
    }
    /// With the rig's root where the application keeps it, for the camera to follow the climb.
    void OpenGame() {
        Open("number_cloud");
        QZController::ZERO = SteroController::_instance->node();
    }
    static NumberCloudGameManager& Game() { return *World::Find<NumberCloudGameManager>(); }
    static NumberCloudAvatarController& Avatar() { return *Game().avatar; }
    static Vec2 ScreenOf(Vec3 world) { return Vec2{SteroController::CurrentCamera->WorldToScreen(world)}; }
    /// Taps beside the avatar, and waits out the lane move.
    static void TapSide(float side) {
        Tap(ScreenOf(Avatar().node().position() + Vec3{side * 1.5f, 0, 0}));
        // Longer than the 0.2 seconds of a lane move, so that the next tap is taken.
        RunSeconds(0.25f);
    }
    static void PlayWithBot(float seconds) {
        const kit::Bot& bot = *kit::BotOf("number_cloud");
        // Sixty rounds make a second. A round is either a tap or an idle frame, and the exact
        // clock checks depend on that.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (const auto move = bot()) {
                Tap(move->from);
            } else {
                RunFrames(1);
            }
        }
    }
};

TEST_F(NumberCloudGame, ARunStartsWithTwoLinesCountingFromOneUnderTheFullClock) {
    OpenGame();
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "180");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    ASSERT_EQ(Game().cloudList().size(), 2u);
    EXPECT_EQ(Game().bgList().size(), 2u);
    for (int line = 0; line < 2; ++line) {
        const NumberCloudLine& clouds = *Game().cloudList()[line];
        EXPECT_FLOAT_EQ(clouds.node().position().y, 5.f * line);
        EXPECT_FLOAT_EQ(Game().bgList()[line].position().y, 5.f * line + 9.7f);
        int right = 0;
        for (const auto& cloud : clouds.cloudItems) {
            right += cloud->right;
            EXPECT_EQ(cloud->right, cloud->num() == line + 1);
            // The first two lines show 4 at most, so one digit each.
            EXPECT_EQ(cloud->digits().size(), 1u);
        }
        EXPECT_EQ(right, 1);
    }
}

TEST_F(NumberCloudGame, RightLandingsScoreAddALineEachAndTheTenthPointAddsTenSeconds) {
    OpenGame();
    PlayWithBot(30);
    const int score = Game().currentScore();
    // The tenth line and its bonus are checked below, so the test stops here with fewer points.
    ASSERT_GE(score, 10) << "a landing about every two seconds";
    EXPECT_EQ(Game().cloudList().size(), static_cast<size_t>(score + 2));
    // 30 seconds gone, and 10 added at the tenth point.
    EXPECT_EQ(Game().gameTime(), 180 - 30 + 10);
    EXPECT_EQ(play.result, score);
    // A number of two digits stands at -0.2 and 0.2.
    const NumberCloudLine& tenth = *Game().cloudList()[9];
    const NumberCloudItem& ten = *tenth.cloudItems[tenth.rightLane() + 1];
    ASSERT_EQ(ten.num(), 10);
    ASSERT_EQ(ten.digits().size(), 2u);
    EXPECT_FLOAT_EQ(ten.digits()[0].localPosition().x, -0.2f);
    EXPECT_FLOAT_EQ(ten.digits()[1].localPosition().x, 0.2f);
    // Point n is scored on line n - 1 at height 5 * (n - 1), so the rig has to be above the line
    // before that one.
    EXPECT_GT(QZController::ZERO.position().y, 5.f * (score - 2)) << "the camera has followed the climb";
}

TEST_F(NumberCloudGame, AWrongCloudMeltsAwayAndTheAvatarBouncesBackWithoutScoring) {
    OpenGame();
    // Off the lane of the first line's answer.
    const int right = Game().cloudList()[0]->rightLane();
    const int wrongLane = right == 0 ? 1 : 0;
    TapSide(static_cast<float>(wrongLane));
    NumberCloudItem* wrong = Game().cloudList()[0]->cloudItems[wrongLane + 1].get();
    ASSERT_FALSE(wrong->right);
    // The node handle is kept apart, since it is asked again after the cloud and its component are
    // gone.
    const Node cloud = wrong->node();
    // A bounce off the grass rises past the first line and falls onto it.
    ASSERT_TRUE(RunUntil([&] { return !cloud.Find("CloudTrigger").Get<Collider2D>().enabled(); }, 5));
    // The collider goes off as the shrinking starts, so the cloud is still there but already
    // smaller.
    EXPECT_LT(cloud.localScale().y, 1);
    // Just past the one second of shrinking, after which the cloud's node is destroyed.
    RunSeconds(1.05f);
    EXPECT_FALSE(cloud) << "gone within a second";
    RunSeconds(3);
    EXPECT_EQ(Game().currentScore(), 0);
    // The second line lies at height 5, so staying under 4 means that the avatar has not reached
    // it.
    EXPECT_LT(Avatar().node().position().y, 4.f) << "the avatar went on bouncing below";
}

TEST_F(NumberCloudGame, AScoredCloudOnlyBouncesAndTapsDuringALaneMoveOrPastTheEdgeDoNothing) {
    OpenGame();
    const int lane = Game().cloudList()[0]->rightLane();
    while (LaneOf(Avatar().holder.localPosition().x) != lane) TapSide(lane < 0 ? -1.f : 1.f);
    // The body falls with gravity and still follows its holder sideways.
    EXPECT_FLOAT_EQ(Avatar().node().position().x, lane * kLaneX);
    ASSERT_TRUE(RunUntil([] { return Game().currentScore() == 1; }, 5));
    // Now stay in a lane where the second line's cloud is wrong: it melts, and the first line's scored cloud bounces.
    const int second = Game().cloudList()[1]->rightLane();
    if (second == lane) TapSide(lane <= 0 ? 1.f : -1.f);
    RunSeconds(8);
    EXPECT_EQ(Game().currentScore(), 1);
    EXPECT_GT(Avatar().node().position().y, -1.f) << "still bouncing on the first line";
    // Past the outer lane nothing moves, and a tap during a lane move is not taken.
    while (LaneOf(Avatar().holder.localPosition().x) != -1) TapSide(-1);
    // Already in the left lane, so this tap has no lane to go to.
    TapSide(-1);
    EXPECT_FLOAT_EQ(Avatar().holder.localPosition().x, -kLaneX);
    Tap(ScreenOf(Avatar().node().position() + Vec3{1.5f, 0, 0}));
    // Falls into the 0.2 seconds of the first move. Were it taken, the holder would not end at 0.
    Tap(ScreenOf(Avatar().node().position() + Vec3{1.5f, 0, 0}));
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Avatar().holder.localPosition().x, 0);
}

TEST_F(NumberCloudGame, TheClockEndsTheRunAtZeroAndTheBestScoreIsKept) {
    OpenGame();
    PlayWithBot(20);
    const int score = Game().currentScore();
    ASSERT_GT(score, 5);
    // Stops one second short of the end: 180 less the 20 played, with ten more if the tenth point
    // came in time.
    RunSeconds(160 + (score >= 10 ? 10 : 0) - 1);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(1.5f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_FALSE(Game().started());
    EXPECT_EQ(Avatar().body().type, BodyType::Static);
    // Compared with the score as it is now, because the avatar may have scored again while nobody
    // steered.
    EXPECT_EQ(NumberCloudGameManager::topScore(), Game().currentScore());
}

class NumberCloud : public AppTest {
protected:
    static NumberCloudGameManager& Game() { return The<NumberCloudGameManager>(); }
    static bool Over() { return QZController::UI->GameOverPanel.activeSelf(); }
    bool PlayTo(int score) {
        const kit::Bot& bot = *kit::BotOf("number_cloud");
        return StepUntil(
            [&] {
                // The bot taps within the condition, so it steers at each check until the score is
                // reached.
                if (const auto move = bot()) Tap(move->from);
                return Score() >= score;
            },
            120);
    }
};

TEST_F(NumberCloud, ClimbsThroughRealTapsToAScoreAndEndsWhenTheTimeRunsOut) {
    options.size = Int2{1920, 1080};
    Enter("number_cloud", 3);
    SaveShot("number_cloud_3_start");
    ASSERT_TRUE(PlayTo(12));
    SaveShot("number_cloud_3_play");
    const int score = Score();
    // The full 180 seconds and the ten from the tenth point make 190, within this wait of 200.
    ASSERT_TRUE(StepUntil([] { return Over(); }, 200));
    // Left alone the chick still lands now and then on the right cloud.
    EXPECT_GE(Score(), score);
    SaveShot("number_cloud_3_over");
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

TEST_F(NumberCloud, OverTheGratingsTheSkyStepsAside) {
    UseEnglish();
    options.size = Int2{1440, 1080};
    Enter("number_cloud", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    // AddLevel makes no backgrounds in this mode and hides their parent node.
    EXPECT_TRUE(Game().bgList().empty());
    EXPECT_FALSE(Game().backgrounds.activeSelf());
    ASSERT_TRUE(PlayTo(4));
    SaveShot("number_cloud_4_en");
    EXPECT_FALSE(Over());
}

}  // namespace
}  // namespace orvanta::number_cloud
