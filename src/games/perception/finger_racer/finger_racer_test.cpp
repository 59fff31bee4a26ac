/*
 * Checks the car race from its geometry up to play on whole screens. The first tests take the road
 * lookup, the reading of tracks and the steering by themselves, with small pictures and rows made
 * up on the spot. The next ones open the scene in a test world and post mouse input, by hand or
 * from the bot's moves, then read the track, the car and the recorded `play`. The car does not
 * move until the countdown has ended, so most driving tests wait for the start first. The last
 * test drives by touch on screens of different stages and languages.
 */
#include "core/panels/timer.h"
#include "course.h"
#include "engine/scene/input.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "racer.h"
#include "tests/support/level_reads.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "tracks.h"

namespace orvanta::finger_racer {
namespace {

// The share of the rectangle is scaled to pixels and rounded down: x 99 of a width of 200 gives
// 199 / 200 * 20 = 19.9, so column 19. At x 100 the share is 1 and the column 20, one past the
// last, which counts as off the road.
TEST(RacerRoad, APointOfThePictureFindsItsPixelAndAnythingBeyondTheEdgesIsOffTheRoad) {
    const Vec2 rect{200, 100};
    const Int2 picture{20, 10};
    const struct {
        Vec2 local;
        Int2 pixel;
    } cases[] = {{{0, 0}, {10, 5}},   {{-100, -50}, {0, 0}}, {{-500, -500}, {0, 0}}, {{99, 49}, {19, 9}},
                 {{100, 0}, {20, 5}}, {{0, 50}, {10, 10}},   {{-95, 45}, {0, 9}}};
    for (const auto& [local, pixel] : cases)
        EXPECT_EQ(RoadPicture::PixelOf(local, rect, picture), pixel) << local.x << ", " << local.y;

    Bitmap road(picture, colors::kClear);
    // 26 / 255 is about 0.102 and on the road, 25 / 255 about 0.098 and off it.
    road.Set(3, 2, Pixel{0, 0, 0, 26});  // just above a tenth
    road.Set(4, 2, Pixel{0, 0, 0, 25});
    EXPECT_FALSE(RoadPicture::OffRoad(road, {3, 2}));
    EXPECT_TRUE(RoadPicture::OffRoad(road, {4, 2}));
    EXPECT_TRUE(RoadPicture::OffRoad(road, {5, 2}));
    road.Set(19, 9, Pixel{0, 0, 0, 255});
    EXPECT_FALSE(RoadPicture::OffRoad(road, {19, 9}));
    EXPECT_TRUE(RoadPicture::OffRoad(road, {20, 9})) << "the pixel past the right edge";
    EXPECT_TRUE(RoadPicture::OffRoad(road, {19, 10}));
}

TEST(RacerTrackPicture, ATrackIsDrivenOnlyWhereItsPictureDrawsItsRoad) {
    // A tenth of a track's picture, whose road runs straight across its middle, 200 units wide.
    Bitmap picture({168, 80}, colors::kClear);
    // Ten units make one pixel, so rows 30 to 49 cover y from -100 to 100. A point at y 240 falls
    // on row 64 and one at 160 on row 56, both on the grass; x 900 is past the picture's half
    // width of 840.
    for (int x = 0; x < 168; ++x)
        for (int y = 30; y < 50; ++y) picture.Set(x, y, Pixel{90, 90, 90, 255});
    const struct {
        const char* name;
        std::vector<Vec2> points;
        bool drivable;
    } cases[] = {
        {"along its road", {{-700, 0}, {0, 40}, {700, -20}}, true},
        {"a point moved onto the grass", {{-700, 0}, {0, 240}, {700, -20}}, false},
        {"the start on the grass", {{-700, 160}, {0, 0}, {700, 0}}, false},
        {"past the picture's edge", {{-700, 0}, {900, 0}}, false},
    };
    for (const auto& [name, points, drivable] : cases) {
        const Course course{.width = 100, .checkpoints = 2, .points = points};
        EXPECT_EQ(!OffItsPicture(course, picture), drivable) << name;
    }
}

TEST(RacerTrackPicture, ARoadLiesOnItsPictureWhereItsPointsAreAndWhereItsCurveSwingsOut) {
    const std::pair<const char*, bool> cases[] = {
        {"100 2 open -840 0 0 0", true},
        {"100 2 open -840.1 0 0 0", false},
        {"100 2 open 0 -400 0 400", true},
        {"100 2 open 0 -400 0 400.1", false},
        // Turning at 770 and at 830, the curve swings some 60 units further out.
        {"100 2 open 0 0 770 0 770 300", true},
        {"100 2 open 0 0 830 0 830 300", false},
    };
    // In the last two rows the points themselves fit within 840, and it is the curve that decides.
    // After the turn it swings out by half of x times t(1 - t)², which is largest at t = 1/3: from
    // 770 it gets to about 827, from 830 to about 891.
    for (const auto& [row, reads] : cases)
        EXPECT_EQ(LevelReads([&] { kit::ReadLevelText<Course>("tracks", row, ReadCourse); }), reads) << row;
}

TEST(RacerSteering, FollowsTheFingerTwelveUnitsAFixedStepAndTurnsItsNoseTowardsIt) {
    const Steering steering;
    constexpr float kStep = 0.02f;
    // 10 units a frame, times 0.02 s, times 60 frames a second, makes 12.
    EXPECT_NEAR(steering.NextPosition({0, 0}, {100, 0}, kStep).x, 12, 1e-4f);
    EXPECT_EQ(steering.NextPosition({0, 0}, {7, 0}, kStep), Vec2(7, 0)) << "reached when that close";
    // The finger at {3, 4} is exactly 5 away, which still counts as near.
    EXPECT_FALSE(steering.NextRotation(Quat{1, 0, 0, 0}, {0, 0}, {3, 4}, kStep)) << "no turn within 5 units";
    const struct {
        Vec2 finger;
        float degrees;
    } cases[] = {{{-100, 0}, 0}, {{100, 0}, 180}, {{0, 100}, 270}, {{0, -100}, 90}};
    // The wanted turn is the finger's direction less 180 degrees, since the nose points left: a
    // finger straight up is at 90, which gives -90, read back as 270.
    for (const auto& [finger, degrees] : cases) {
        Quat car{1, 0, 0, 0};
        // The result can be used unchecked because the finger is 100 away. Each step leaves four
        // fifths of the turn, so after 100 steps next to nothing remains.
        for (int step = 0; step < 100; ++step) car = *steering.NextRotation(car, {0, 0}, finger, kStep);
        EXPECT_NEAR(ToEuler(car).z, degrees, 0.5f) << "the picture's nose, to the left, faces the finger";
    }
    // The share turned in a step is 10 * 0.02 = 0.2, and a fifth of 90 degrees is 18.
    const Quat once = *steering.NextRotation(Quat{1, 0, 0, 0}, {0, 0}, {0, -100}, kStep);
    EXPECT_NEAR(ToEuler(once).z, 18, 0.5f) << "a fifth of the way in a step";
}

/// Presses, moves and lets go of the mouse at screen points, each followed by a frame.
class RacerRules : public GameWorldTest {
protected:
    RacerRules() { play.slots = {kit::Slot::Time, kit::Slot::Level}; }

    // Looked up at each call, because finishing a track puts another in its place. A reference
    // kept across the finish would still mean the old track.
    static UIManger& Track() { return *World::Find<UIManger>(); }
    static Vec2 Car() { return Vec2{Track().target.localPosition()}; }
    // Takes points in the space of the car's parent, the same one in which the road's line is
    // measured.
    static Vec2 OnScreen(Vec2 local) { return LocalToScreen(Track().target.parent(), local); }
    static void Press(Vec2 point) {
        PostInput(input_event::MouseButton{0, true, point});
        RunFrames(1);
    }
    static void MoveTo(Vec2 point) {
        PostInput(input_event::MouseMove{point});
        RunFrames(1);
    }
    static void Release(Vec2 point) {
        PostInput(input_event::MouseButton{0, false, point});
        RunFrames(1);
    }
    /// Plays the bot's moves until `done`, for at most that many seconds of play.
    static bool DriveUntil(const std::function<bool()>& done, float seconds) {
        const kit::Bot& bot = *kit::BotOf("finger_racer");
        // Time is counted in frames, 60 to the second. `done` is asked between moves, so the car
        // may drive on for up to one stretch after it has come true.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            const auto move = bot();
            // The bot has no move while the countdown runs; a frame passes and it is asked again.
            if (!move) {
                RunFrames(1);
                continue;
            }
            Press(move->from);
            const int frames = RoundToInt(move->seconds * 60);
            // A stretch of 0.25 s takes 15 frames. Counting from 1 to 15 puts the last move
            // exactly on the end of the stretch.
            for (int i = 1; i <= frames; ++i) MoveTo(Lerp(move->from, move->to, static_cast<float>(i) / frames));
            Release(move->to);
            // Adds the frames that the move has used, with one each for the press and the release.
            frame += frames + 2;
        }
        // The last move may have brought it about after the loop's last look.
        return done();
    }
    // The countdown takes 3 s, so 4 are enough. A failed assertion here leaves this helper but not
    // the test that called it.
    void WaitForTheStart() {
        ASSERT_TRUE(RunUntil([] { return Track().gameStart; }, 4));
    }
};

TEST_F(RacerRules, TenTracksEachWithRoomBetweenItsCheckpointsAndTheFinishAtTheEnd) {
    Open("finger_racer");
    const std::vector<Course> tracks = kTracks.Load();
    ASSERT_EQ(tracks.size(), 10u);
    for (const Course& course : tracks) {
        const Course::Line line = course.MiddleLine();
        EXPECT_NEAR(glm::distance(line.at.front(), course.points.front()), 0, 0.01f);
        // A loop ends where it began, an open road at its last point.
        const Vec2 end = course.loop ? course.points.front() : course.points.back();
        EXPECT_NEAR(glm::distance(line.at.back(), end), 0, 0.01f);
        const std::vector<float> at = course.CheckpointDistances(line);
        ASSERT_EQ(std::ssize(at), course.checkpoints);
        // The checkpoints share out the road beyond the car's start at 80. On a road of 2080 with
        // four of them they would lie at 580, 1080, 1580 and 2080, the last at the very end.
        EXPECT_FLOAT_EQ(at.back(), line.length());
        EXPECT_GT(at.front() - Course::kStartAhead, 300);
        for (size_t i = 1; i < at.size(); ++i) EXPECT_GT(at[i] - at[i - 1], 300);
    }
}

TEST_F(RacerRules, TheCarWaitsThreeSecondsThenFollowsAHeldFingerAndStopsWhenItLifts) {
    Open("finger_racer");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "60");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(Track().countdownTimerText->text, "3");
    const Vec2 start = Car();
    const Vec2 ahead = Track().line().PointAt(Course::kStartAhead + 60);
    // The finger goes down during the countdown and stays down, so the car should set off by
    // itself once the game starts.
    Press(OnScreen(ahead));
    RunSeconds(2.9f);
    EXPECT_EQ(Car(), start) << "still during the countdown";
    EXPECT_FALSE(Track().gameStart);
    RunSeconds(0.2f);
    EXPECT_TRUE(Track().gameStart);
    EXPECT_FALSE(Track().countdownTimerText->node().activeSelf());
    // 0.3 s are 15 fixed steps of 12 units, 180 in all and more than the 60 to the finger, so the
    // car has arrived and not overshot.
    RunSeconds(0.3f);
    EXPECT_NEAR(glm::distance(Car(), ahead), 0, 1) << "followed the finger";
    const Vec2 further = Track().line().PointAt(Course::kStartAhead + 130);
    MoveTo(OnScreen(further));
    Release(OnScreen(further));
    // Read after the release, since the car may still move in the frames before it.
    const Vec2 stopped = Car();
    RunSeconds(1.2f);
    EXPECT_EQ(Car(), stopped) << "the finger lifted";
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "59") << "the time runs on";
    EXPECT_EQ(Track().timeText->text, "59秒");
}

TEST_F(RacerRules, CheckpointsCountOnlyInOrderAndTheFinishLeadsToTheNextTrackWithAFreshMinute) {
    Open("finger_racer");
    Target& car = *Track().saiche;
    ASSERT_EQ(car.dots.size(), 4u);
    EXPECT_FALSE(car.dots.back()->enabled()) << "the finish waits";
    WaitForTheStart();
    // The second checkpoint, laid just ahead of the car for a moment, does not count before the first.
    const Node second = car.dots[1]->node();
    // Kept so that the checkpoint can go back to its place; the rest of the track is driven with
    // it there.
    const Vec3 secondAt = second.localPosition();
    second.SetLocalPosition(Vec3{Track().line().PointAt(Course::kStartAhead + 120), 0});
    const Vec2 start = Car();
    // The moved checkpoint lies 120 ahead of the start, so a car that has come more than 200 has
    // driven across it.
    ASSERT_TRUE(DriveUntil([&] { return glm::distance(Car(), start) > 200; }, 5));
    EXPECT_EQ(car.dots.size(), 4u);
    second.SetLocalPosition(secondAt);
    // Checkpoints leave the list as they are passed, so a single one left is the finish.
    ASSERT_TRUE(DriveUntil([&] { return car.dots.size() == 1; }, 40));
    EXPECT_TRUE(car.dots.front()->enabled()) << "the finish, once it is the last";
    EXPECT_FALSE(second.Find("Mark").activeSelf());
    // From here on Track() finds the second track, while `car` still refers to the first one's.
    ASSERT_TRUE(DriveUntil([this] { return play.shown.at(kit::Slot::Level) == "2"; }, 30));
    EXPECT_EQ(Track().node().name(), "Track2");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "60");
    EXPECT_EQ(Track().countdownTimerText->text, "3");
    EXPECT_FALSE(Track().gameStart);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(RacerRules, TheFrontOfTheCarOnTheGrassEndsTheGameWhereItStands) {
    Open("finger_racer");
    WaitForTheStart();
    const Vec2 start = Car();
    // Across the grass in the middle of the oval.
    Press(OnScreen({start.x + 20, start.y + 400}));
    ASSERT_TRUE(RunUntil([&] { return play.gameOvers > 0; }, 2));
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_FALSE(Track().gameStart);
    EXPECT_FALSE(play.trainingClock);
    const Vec2 crashed = Car();
    EXPECT_NE(crashed, start) << "it stays where it left the road";
    // The road is tested at three points on the front of the car, and one of them on the grass is
    // enough to end the game.
    EXPECT_TRUE(Track().OffRoad(Track().targetUp) || Track().OffRoad(Track().targetUpl) ||
                Track().OffRoad(Track().targetUpr));
    // The finger is still down, so a car that kept following it would move in this time.
    RunSeconds(0.5f);
    EXPECT_EQ(Car(), crashed);
    Release(OnScreen(crashed));
    EXPECT_EQ(play.result, 0) << "the record carries no score";
}

TEST_F(RacerRules, AProbeBeyondThePictureIsOffTheRoad) {
    Open("finger_racer");
    const Node probe = Track().targetUp;
    const Node road = Track().targetParentRect;
    // The picture reaches 840 to each side of its middle, so 845 is past its right edge.
    probe.SetPosition(road.ToWorld({845, 0, 0}));
    EXPECT_TRUE(Track().OffRoad(probe));
    // The share of the width is held at 1, which gives column 1680, one past the last.
    EXPECT_EQ(Track().texturePosition.x, 1680);
    // The same probe back on the middle of the road shows that it was the place that counted.
    probe.SetPosition(road.ToWorld(Vec3{Track().line().PointAt(200), 0}));
    EXPECT_FALSE(Track().OffRoad(probe));
}

TEST_F(RacerRules, EveryTrackPictureDrawsTheRoadOfItsRow) {
    Open("finger_racer");
    // Goes through the tracks that the game holds, not just the one in play.
    for (const Ref<UIManger>& track : exist::Instance()->uIMangers) {
        const Bitmap& picture = track->targetParentRect.Get<Image>().sprite->texture->bitmap();
        const Course::Line line = track->course.MiddleLine();
        const float half = track->course.width / 2;
        // Each fourth of the 24 samples in a span is tested, six to a span.
        for (size_t i = 0; i < line.at.size(); i += 4) {
            const Vec2 at = line.at[i];
            // Turning the road's heading by 90 degrees gives the direction across it, for stepping
            // to either side.
            const Vec2 across = Heading(line.HeadingAt(line.along[i]) + 90);
            const auto offRoad = [&](Vec2 point) {
                return RoadPicture::OffRoad(picture, RoadPicture::PixelOf(point, kTrackPicture, picture.size()));
            };
            for (const float side : {-1.f, 1.f}) {
                // The picture's edge may differ from the row's width by less than 8 units: 8
                // inside it must be road, and 8 outside must be grass.
                EXPECT_FALSE(offRoad(at + across * side * (half - 8))) << track->node().name() << " at " << i;
                EXPECT_TRUE(offRoad(at + across * side * (half + 8))) << track->node().name() << " at " << i;
            }
        }
    }
}

TEST_F(RacerRules, TheBotDrivesAllTenTracksAndTheLastEndsTheGame) {
    Open("finger_racer");
    for (int track = 1; track <= 10; ++track) {
        ASSERT_EQ(Track().node().name(), fmt::format("Track{}", track));
        // Waits for either ending, so that a crash is reported at once instead of after the full
        // time. The 64 s hold the countdown of 3, the minute of play and one to spare.
        ASSERT_TRUE(DriveUntil(
            [&] { return play.gameOvers > 0 || Track().node().name() != fmt::format("Track{}", track); }, 64))
            << "track " << track << " at " << exist::Instance()->timeCount << " s";
        // The tenth track is left out because finishing it does end the game.
        if (track < 10) {
            ASSERT_EQ(play.gameOvers, 0) << "track " << track;
        }
    }
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Won);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "10");
    EXPECT_EQ(Car(), Vec2(Track().originSaiche)) << "back at its start";
}

TEST_F(RacerRules, TheTimeRunningOutEndsTheGame) {
    Open("finger_racer");
    WaitForTheStart();
    // No finger is down, so the car stays on the road and time alone can end the game. With half a
    // second left the display still says 1, and it reaches 0 when the game ends, at 60 s.
    RunSeconds(59.5f);
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "1");
    RunSeconds(0.6f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
}

class FingerRacer : public OnScreens {};

TEST_P(FingerRacer, IsDrivenByAHeldFingerToTheNextTrackAndEndsOffTheRoad) {
    Enter("finger_racer", GetParam().stage);
    EXPECT_TRUE(ShowsText("3"));
    Step(0.5f);
    EXPECT_FALSE(Timer::Covers(ScreenRect(FindControl("Bar/Rank")))) << "the remaining training time";
    SaveShot("finger_racer_countdown");
    ASSERT_TRUE(StepUntil([] { return The<UIManger>().gameStart; }, 4));
    const kit::Bot& bot = *kit::BotOf("finger_racer");
    ASSERT_TRUE(StepUntil(
        [&] {
            // The condition does the driving: each time it is asked it drags the car one stretch
            // on, then looks whether the second track has come.
            if (const auto move = bot()) Drag(move->from, move->to, move->seconds);
            if (The<Target>().dots.size() == 2) SaveShot("finger_racer_driving");
            return The<UIManger>().node().name() == "Track2";
        },
        60));
    EXPECT_TRUE(ShowsText(GetParam().english ? "Level" : "关卡"));
    if (GetParam().stage == 4) {
        EXPECT_TRUE(ShowsGratings(*this)) << "behind the track";
    }
    ASSERT_TRUE(StepUntil([] { return The<UIManger>().gameStart; }, 4));
    SaveShot("finger_racer_track2");
    const Vec2 car = ScreenPointOf(The<UIManger>().target);
    PointerDown(car);
    // Draws the finger far off to the side of the car and holds it there, so the car follows it
    // off the road.
    PointerMove(car + Vec2{0, 300});
    // Time standing still marks the end of the game. The finger lifts only after that, as lifting
    // it earlier would stop the car on the road.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 3));
    PointerUp(car);
    ExpectTheEnd(GetParam().english ? "Game over" : "游戏结束", "finger_racer_over", 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, FingerRacer, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::finger_racer
