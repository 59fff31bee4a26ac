// The run as a value: the track, the runner's moves and bumps, and the power-ups, frame by frame without a screen.

#include <gtest/gtest.h>

#include "track.h"

namespace orvanta::lane_runner {
namespace {

// Sixty ticks make one second. The checks below count on this step: a runner at speed 5 covers
// about 0.083 units a tick, and several tolerances leave room for a frame or two of that.
constexpr float kFrame = 1 / 60.f;

/// A run on a track of one straight piece with no obstacles, past its countdown.
Theme Plain(std::vector<ObstacleKind> obstacles = {}, std::vector<float> at = {}) {
    // The single zone of 1000 units lays piece 0, which is 30 units long, so an obstacle position
    // of 0.5 stands 15 units into it. Run keeps a reference to its theme, so a test must hold the
    // returned value in a local that outlives the run; passing Plain() straight to the constructor
    // would leave the reference dangling.
    return Theme{"plain", 0, 0, {{"Piece", 30, std::move(at), std::move(obstacles)}}, {{1000, {0}}}};
}

// Seconds are rounded to the nearest whole tick: 0.05 becomes 3 ticks and 3.3 becomes 198.
void RunFor(Run& run, float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) run.Tick(kFrame);
}

// Ends when the countdown leaves timeToStart at -1. It must follow Begin: a run that has not begun
// already holds -1, so the loop would return without a tick.
void PastCountdown(Run& run) {
    while (run.timeToStart() >= 0) run.Tick(kFrame);
}

TEST(LaneRunnerTrack, TheCountdownLastsFiveAtOneAndAHalfAndThenTheRunStartsAtMinimumSpeed) {
    const Theme theme = Plain();
    // The namespace is spelled out because a TEST body is a member of a class derived from
    // testing::Test, which has a member function named Run that would hide the type.
    lane_runner::Run run(theme, 1);
    run.Begin(false);
    EXPECT_EQ(run.timeToStart(), 5);
    EXPECT_FALSE(run.isMoving());
    // The countdown runs down 5 at 1.5 a second, which takes 3.33 seconds or 200 ticks. After 198
    // ticks about 0.05 is left, and the three ticks of the next call cross zero.
    RunFor(run, 3.3f);
    EXPECT_GE(run.timeToStart(), 0);
    EXPECT_FALSE(run.isMoving());
    RunFor(run, 0.05f);
    EXPECT_EQ(run.timeToStart(), -1);
    EXPECT_TRUE(run.isMoving());
    // The speed may already have grown for a frame or two; at 0.2 a second each adds about 0.0033.
    EXPECT_NEAR(run.speed(), 5, 0.01f);
    EXPECT_GE(run.segments().size(), 9u);
    EXPECT_EQ(run.lives(), 3);
}

TEST(LaneRunnerTrack, SpeedRisesToItsCapAndTheMultiplierFollowsItAndTheScoreIsDistanceTimesMultiplier) {
    const Theme theme = Plain();
    lane_runner::Run run(theme, 1);
    run.Begin(false);
    PastCountdown(run);
    RunFor(run, 1);
    // About 5 units, each worth 1.
    EXPECT_NEAR(run.worldDistance(), 5.1f, 0.1f);
    // While the multiplier is 1 the score is the whole part of the distance, so the cast must
    // truncate as the score does.
    EXPECT_EQ(run.score(), static_cast<int>(run.worldDistance()));
    EXPECT_EQ(run.multiplier(), 1);
    RunFor(run, 13);
    // At 7.6 a unit: ratio 0.52, 1 + floor(2.08).
    EXPECT_EQ(run.multiplier(), 3);
    // From 5 to 10 at 0.2 a second takes 25 seconds. By now 34 have passed, so the speed ratio is
    // 1 and the multiplier 1 + 4 = 5.
    RunFor(run, 20);
    EXPECT_FLOAT_EQ(run.speed(), 10);
    EXPECT_EQ(run.multiplier(), 5);
    const int score = run.score();
    RunFor(run, 1);
    // One second at speed 10 with multiplier 5 is worth 50. The slack of 5 is about half a frame's
    // distance short of one whole unit at that multiplier.
    EXPECT_NEAR(run.score() - score, 50, 5);
}

TEST(LaneRunnerTrack, TheFirstTwoPiecesAreEmptyAndTheWorldComesBackToTheOrigin) {
    const Theme theme = Plain({ObstacleKind::Barrier}, {0.5f});
    lane_runner::Run run(theme, 3);
    // Without this the barriers would stop the track and use up the lives long before the 40
    // seconds below are over.
    run.cheatInvincible = true;
    run.Begin(false);
    run.Tick(kFrame);
    // Pieces are told apart by id, since obstacles and pickups name their piece by id and not by
    // its index in the list.
    const int first = run.segments()[0].id, second = run.segments()[1].id;
    for (const Obstacle& o : run.obstacles()) EXPECT_TRUE(o.segment != first && o.segment != second);
    for (const Pickup& p : run.pickups()) EXPECT_TRUE(p.segment != first && p.segment != second);
    // Guards the loops above, which would pass on an empty list without checking a thing.
    EXPECT_FALSE(run.obstacles().empty());
    PastCountdown(run);
    float highest = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        run.Tick(kFrame);
        highest = std::max(highest, run.runnerZ());
        // Laid at the start of a frame, left behind at most one a frame.
        ASSERT_GE(run.segments().size(), 9u);
    }
    // In 40 seconds the runner covers about 337 units: 187.5 while speeding up for 25 seconds,
    // then 150 at full speed. A highest z near 100 is therefore possible only if the world was
    // shifted back on the way.
    EXPECT_LE(highest, 100.1f);
    EXPECT_LT(run.originShift(), 0);
    EXPECT_GT(run.worldDistance(), 250);
}

TEST(LaneRunnerTrack, ZonesFollowInTurnAndAPieceNeverRepeatsTheOneBefore) {
    // Zone 0 offers two kinds, so a piece can differ from the one before it. Zone 1 has only kind
    // 2, where a repeat cannot be avoided, so the check for repeats is made before the runner
    // moves.
    const Theme theme{
        "zones", 0, 0, {{"A", 20, {}, {}}, {"B", 20, {}, {}}, {"C", 20, {}, {}}}, {{40, {0, 1}}, {40, {2}}}};
    lane_runner::Run run(theme, 5);
    run.Begin(false);
    for (int i = 0; i < 8; ++i) run.SpawnNewSegment();
    std::vector<int> kinds;
    for (const Segment& s : run.segments()) kinds.push_back(s.kind);
    // The zone distance grows only as the runner runs: without running all stay in zone 0.
    for (size_t i = 1; i < kinds.size(); ++i) EXPECT_NE(kinds[i], kinds[i - 1]);
    PastCountdown(run);
    std::set<int> seen;
    for (int i = 0; i < 60 * 60; ++i) {
        run.Tick(kFrame);
        seen.insert(run.segments().back().kind);
        // Kinds are 0 to 2, so adding 10 lets zones share the set without being mistaken for them:
        // zone 0 is stored as 10 and zone 1 as 11.
        seen.insert(run.currentZone() + 10);
    }
    EXPECT_TRUE(seen.contains(2));
    EXPECT_TRUE(seen.contains(10) && seen.contains(11));
}

TEST(LaneRunnerTrack, BarricadesLeaveALaneFreeAndCoinsGoRoundObstacles) {
    // Placement depends on the seed, so the rules are checked over forty tracks and not just one
    // lucky layout.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const Theme theme = Plain({ObstacleKind::Barricade}, {0.2f, 0.5f, 0.8f});
        lane_runner::Run run(theme, seed);
        run.Begin(false);
        run.Tick(kFrame);
        // Groups barricades into rows by piece and z, and collects the distinct lanes each row
        // blocks. The key compares z exactly, so it relies on the barricades of one row having the
        // very same z.
        std::map<std::pair<int, float>, std::set<float>> lanes;
        for (const Obstacle& o : run.obstacles()) lanes[{o.segment, o.z}].insert(o.x);
        for (const auto& [where, xs] : lanes) {
            // With three lanes, two blocked at most leaves one to run through.
            EXPECT_LE(xs.size(), 2u);
            for (const float x : xs) EXPECT_TRUE(x == -1 || x == 0 || x == 1) << x;
        }
        // DistanceTo is 0 inside a box, so this rules out both pickups within an obstacle and
        // those closer than 0.4 to its surface.
        for (const Pickup& p : run.pickups())
            for (const Obstacle& o : run.obstacles()) EXPECT_GT(o.box().DistanceTo(p.at), Run::kLaneTestRadius);
    }
}

TEST(LaneRunnerTrack, ASeedGivesTheSameTrackObstaclesAndPickups) {
    // Flattens the laid track into one list of numbers so that a single comparison covers it. Here
    // `seed` goes to trackSeed and `made` to the constructor. Ids are left out, as the layout is
    // what has to match.
    const auto lay = [](int seed, uint32_t made) {
        lane_runner::Run run(DayTheme(), made);
        run.trackSeed = seed;
        run.Begin(false);
        run.Tick(kFrame);
        std::vector<float> all;
        for (const Segment& s : run.segments()) all.push_back(static_cast<float>(s.kind)), all.push_back(s.startZ);
        for (const Obstacle& o : run.obstacles())
            all.push_back(static_cast<float>(o.kind)), all.push_back(o.x), all.push_back(o.z);
        for (const Pickup& p : run.pickups()) all.push_back(static_cast<float>(p.kind)), all.push_back(p.at.x);
        return all;
    };
    // A trackSeed of 0 or more decides the track, so different constructor seeds must not matter;
    // the next line changes trackSeed alone and must get another track.
    EXPECT_EQ(lay(5, 1), lay(5, 2));
    EXPECT_NE(lay(5, 1), lay(6, 1));
}

TEST(LaneRunnerRunner, SwipesTurnIntoOneActionEachAndOnlyForOneTouch) {
    using Action = SwipeReader::Action;
    const Vec2 screen{1920, 1080};
    struct Case {
        Vec2 move;
        Action action;
    };
    // A positive y is an upward swipe. The move of 10 by 5 pixels is about 0.5 % of the screen
    // either way and stays below the threshold. The one of 15 by 15 is 0.8 % of the width but 1.4
    // % of the height, and counts as a jump.
    const Case cases[] = {{{0, 30}, Action::Jump},   {{0, -30}, Action::Slide}, {{-30, 5}, Action::Left},
                          {{30, -5}, Action::Right}, {{10, 5}, Action::None},   {{15, 15}, Action::Jump}};
    for (const Case& c : cases) {
        SwipeReader reader;
        EXPECT_EQ(reader.Read(1, true, false, {500, 500}, screen), Action::None);
        EXPECT_EQ(reader.Read(1, false, false, Vec2{500, 500} + c.move, screen), c.action) << c.move.x << c.move.y;
        // The rest of the same touch does nothing.
        if (c.action != Action::None) {
            EXPECT_EQ(reader.Read(1, false, false, Vec2{500, 500} + c.move * 3.f, screen), Action::None);
        }
    }
    SwipeReader two;
    two.Read(1, true, false, {500, 500}, screen);
    // A second finger suppresses the action without ending the swipe. When one touch remains, the
    // move from the first start point still counts, even in the frame in which that touch ends.
    EXPECT_EQ(two.Read(2, false, false, {800, 500}, screen), Action::None);
    EXPECT_EQ(two.Read(1, false, true, {800, 500}, screen), Action::Right);
}

TEST(LaneRunnerRunner, LanesStayWithinThreeAndChangeOnlyWhileTheTrackMoves) {
    const Theme theme = Plain();
    lane_runner::Run run(theme, 1);
    run.Begin(false);
    run.ChangeLane(-1);
    EXPECT_EQ(run.lane(), 1);
    PastCountdown(run);
    run.ChangeLane(-1);
    run.ChangeLane(-1);
    EXPECT_EQ(run.lane(), 0);
    // At 12 units a second, 0.2 seconds would cover 2.4 units, so the runner must stop at the
    // lane's x of -1 and not overshoot.
    RunFor(run, 0.2f);
    EXPECT_FLOAT_EQ(run.colliderPosition().x, -1);
    run.ChangeLane(1), run.ChangeLane(1), run.ChangeLane(1);
    EXPECT_EQ(run.lane(), 2);
    // 12 units a second across.
    RunFor(run, 0.1f);
    // Six ticks take the runner from -1 to about 0.2, still on the way to the right lane at 1.
    EXPECT_NEAR(run.colliderPosition().x, -1 + 1.2f, 0.02f);
}

TEST(LaneRunnerRunner, AJumpRisesToItsFullHeightAndGrowsWithSpeedAndASlideHalvesTheBox) {
    const Theme theme = Plain();
    lane_runner::Run run(theme, 1);
    run.Begin(false);
    PastCountdown(run);
    const float start = run.worldDistance();
    run.Jump();
    float top = 0;
    while (run.isJumping()) {
        run.Tick(kFrame);
        top = std::max(top, run.colliderPosition().y);
    }
    EXPECT_NEAR(top, Run::kJumpHeight, 0.02f);
    // Near the minimum speed a jump covers kJumpLength. The end is noticed at a whole frame, hence
    // the slack.
    EXPECT_NEAR(run.worldDistance() - start, 3, 0.15f);
    run.Slide();
    // Half of the standing height of 1.2, with the feet still on the ground.
    EXPECT_FLOAT_EQ(run.colliderBox().hi.y, 0.6f);
    run.Jump();  // ends the slide
    EXPECT_FALSE(run.isSliding());
    EXPECT_FLOAT_EQ(run.colliderSize().y, 1.2f);
    run.Slide();  // refused in the air
    EXPECT_FALSE(run.isSliding());
    while (run.isJumping()) run.Tick(kFrame);
    RunFor(run, 30);
    ASSERT_FLOAT_EQ(run.speed(), 10);
    const float fast = run.worldDistance();
    run.Jump();
    while (run.isJumping()) run.Tick(kFrame);
    // At full speed the jump covers twice its base length, 6 units in place of 3. A frame is now
    // 0.17 units long, so the slack is wider.
    EXPECT_NEAR(run.worldDistance() - fast, 6, 0.2f);
}

/// Places an obstacle right ahead of the runner.
Obstacle& Put(Run& run, ObstacleKind kind, float ahead, float x = 0) {
    // Ids start at 90000 to stay clear of the run's own, which count up from 1. The first laid
    // piece owns the obstacle, so pieces must exist before this is called.
    run.obstacles().push_back(Obstacle{90000 + static_cast<int>(run.obstacles().size()), run.segments()[0].id, kind, x,
                                       run.runnerZ() + ahead});
    // The reference points into the run's vector: change the obstacle before the next Put or Tick,
    // which may move or remove it.
    return run.obstacles().back();
}

TEST(LaneRunnerRunner, AHitCostsALifeStopsTheTrackUntilTheHitEndsAndGivesTwoSecondsOfSafety) {
    const Theme theme = Plain();
    lane_runner::Run run(theme, 1);
    run.Begin(false);
    PastCountdown(run);
    run.obstacles().clear(), run.pickups().clear();
    Put(run, ObstacleKind::Barricade, 0.5f);
    RunFor(run, 0.2f);
    EXPECT_EQ(run.lives(), 2);
    EXPECT_FALSE(run.isMoving());
    EXPECT_TRUE(run.invincible());
    // The track restarts with the runner still at this obstacle, so its collider has to stay off.
    EXPECT_FALSE(run.obstacles().back().colliderOn);
    RunFor(run, lane_runner::Run::kHitSeconds);
    EXPECT_TRUE(run.isMoving());
    EXPECT_NEAR(run.speed(), 5, 0.05f);
    // Within the two seconds another obstacle costs nothing and does not stop the track.
    Put(run, ObstacleKind::Barricade, 0.3f);
    RunFor(run, 0.2f);
    EXPECT_EQ(run.lives(), 2);
    EXPECT_TRUE(run.isMoving());
    RunFor(run, 2);
    EXPECT_FALSE(run.invincible());
    Put(run, ObstacleKind::Barrier, 0.3f);
    RunFor(run, 0.1f);
    Put(run, ObstacleKind::HighBar, 0.3f);
    RunFor(run, lane_runner::Run::kHitSeconds + 0.1f);
    EXPECT_EQ(run.lives(), 1);  // the second came within the safe time after the first
    // Waits out the two seconds of safety, so that the missile can take the last life.
    RunFor(run, 3);
    Put(run, ObstacleKind::Missile, 0.5f);
    RunFor(run, 0.2f);
    EXPECT_EQ(run.lives(), 0);
    const auto events = run.TakeEvents();
    EXPECT_NE(std::ranges::find(events, RunEvent::Death), events.end());
    RunFor(run, 2);
    EXPECT_FALSE(run.isMoving());  // the dead runner's track stays stopped
}

TEST(LaneRunnerRunner, JumpsClearLowBarriersAndPatrolsAndSlidesPassUnderHighBars) {
    struct Case {
        ObstacleKind kind;
        bool jump, slide;
        int lives;
    };
    // Three lives mean that the obstacle was cleared and two that it was hit. The rows pair moves
    // that work with moves that do not, such as sliding at a low barrier.
    const Case cases[] = {{ObstacleKind::Barrier, true, false, 3},   {ObstacleKind::Barrier, false, false, 2},
                          {ObstacleKind::Patrol, true, false, 3},    {ObstacleKind::HighBar, false, true, 3},
                          {ObstacleKind::HighBar, true, false, 2},   {ObstacleKind::HighBar, false, false, 2},
                          {ObstacleKind::Barricade, true, false, 3}, {ObstacleKind::Barricade, false, true, 2},
                          {ObstacleKind::Barrier, false, true, 2}};
    for (const Case& c : cases) {
        const Theme theme = Plain();
        lane_runner::Run run(theme, 1);
        run.Begin(false);
        PastCountdown(run);
        run.obstacles().clear(), run.pickups().clear();
        // Half the jump's length puts the obstacle under the highest point of a jump begun now.
        const float reach = 0.5f * Run::kJumpLength;
        Obstacle& o = Put(run, c.kind, reach + 0.02f);
        o.moving = false;  // a patrol that stands in the middle lane
        o.x = 0;
        if (c.jump) run.Jump();
        if (c.slide) run.Slide();
        // One second covers about 5 units, well past the obstacle at 1.52 and the end of the move.
        RunFor(run, 1);
        EXPECT_EQ(run.lives(), c.lives) << static_cast<int>(c.kind) << c.jump << c.slide;
    }

    // The shadow falls on the ground, on the top of a low barrier under the jump, and not on a bar overhead.
    const Theme theme = Plain();
    lane_runner::Run run(theme, 1);
    run.Begin(false);
    PastCountdown(run);
    run.obstacles().clear(), run.pickups().clear();
    EXPECT_EQ(run.shadowHeight(), 0);
    // No tick runs between these calls, so the obstacles can stand right on the runner without
    // causing a hit.
    Put(run, ObstacleKind::HighBar, 0);
    EXPECT_EQ(run.shadowHeight(), 0);
    Put(run, ObstacleKind::Barrier, 0);
    EXPECT_FLOAT_EQ(run.shadowHeight(), 0.4f);
}

TEST(LaneRunnerRunner, PatrolsSweepFromTheRightLaneToTheLeftAndBackInTheirTimeAndMissilesFlyOnlyWhenNext) {
    const Theme theme = Plain({ObstacleKind::Patrol, ObstacleKind::Missile}, {0.5f});
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        lane_runner::Run run(theme, seed);
        run.cheatInvincible = true;
        run.Begin(false);
        run.Tick(kFrame);
        PastCountdown(run);
        for (int i = 0; i < 60 * 10; ++i) {
            // Taken before the tick, because the tick may leave a piece behind and make another
            // one the next. A missile may start flying by either reading, so the check below
            // accepts both.
            const int next = run.segments()[1].id;
            const auto before = run.obstacles();
            run.Tick(kFrame);
            for (const Obstacle& o : before) {
                // Looked up by id, since a tick can remove obstacles and shift the indices; those
                // that are gone are skipped.
                const auto now = std::ranges::find(run.obstacles(), o.id, &Obstacle::id);
                if (now == run.obstacles().end()) continue;
                if (o.kind == ObstacleKind::Patrol) {
                    EXPECT_GE(now->x, -1.0001f);
                    EXPECT_LE(now->x, 1.0001f);
                    // A full sweep crosses two lanes to the left and two back, 4 units in all. A
                    // patrol with a speed of 2 takes 2 seconds and one with 0.8 takes 5, the two
                    // ends of the allowed range.
                    const float period = 4 * Run::kLaneOffset / o.maxSpeed;
                    EXPECT_GE(period, 2 - 1e-4f);
                    EXPECT_LE(period, 5 + 1e-4f);
                } else if (!o.flying) {
                    EXPECT_EQ(now->flying, o.segment == run.segments()[1].id || o.segment == next);
                    if (!now->flying) {
                        EXPECT_FLOAT_EQ(now->z, o.z);
                    }
                }
            }
        }
    }
}

TEST(LaneRunnerPowerUps, EachKindDoesItsWorkForItsTimeAndASecondOfAKindOnlyRestartsIt) {
    const Theme theme = Plain();
    lane_runner::Run run(theme, 1);
    run.Begin(false);
    PastCountdown(run);
    RunFor(run, 1);
    run.UsePowerUp(PowerUp::Multiplier);
    RunFor(run, 0.05f);
    EXPECT_EQ(run.multiplier(), 2);
    RunFor(run, 10);
    run.UsePowerUp(PowerUp::Multiplier);
    EXPECT_EQ(run.powerUps().size(), 1u);
    EXPECT_FLOAT_EQ(run.powerUps().front().sinceStart, 0);
    // Counted from the restart. Had the second use not reset the time, the effect would have ended
    // about five seconds into this stretch.
    RunFor(run, 14.9f);
    // Doubling makes the multiplier even whatever the speed gives; here the plain value has
    // reached 5, which is odd, so a lost effect would show.
    EXPECT_EQ(run.multiplier() % 2, 0);
    RunFor(run, 0.2f);
    EXPECT_TRUE(run.powerUps().empty());
    EXPECT_EQ(run.multiplier(), 1 + static_cast<int>(run.speedRatio() * 4));

    // A life at full lives gives ten coins; below, a life; and it cannot be used from the inventory at full lives.
    const int coins = run.coins();
    run.UsePowerUp(PowerUp::ExtraLife);
    EXPECT_EQ(run.coins(), coins + 10);
    EXPECT_EQ(run.lives(), 3);
    RunFor(run, 0.05f);
    EXPECT_TRUE(run.powerUps().empty());
    run.inventory = PowerUp::ExtraLife;
    run.UseInventory();
    // A refused power-up stays in the inventory; it is emptied only once the use succeeds, as
    // after the life is lost below.
    EXPECT_EQ(run.inventory, PowerUp::ExtraLife);
    run.SetLives(2);
    run.UseInventory();
    EXPECT_EQ(run.inventory, PowerUp::None);
    EXPECT_EQ(run.lives(), 3);

    run.UsePowerUp(PowerUp::Invincibility);
    run.obstacles().clear();
    Put(run, ObstacleKind::Barricade, 0.4f);
    RunFor(run, 0.3f);
    EXPECT_EQ(run.lives(), 3);
    EXPECT_TRUE(run.isMoving());
    RunFor(run, 8);
    EXPECT_FALSE(run.invincible());
}

TEST(LaneRunnerPowerUps, TheMagnetPullsCoinsButNeverDiamonds) {
    const Theme theme = Plain();
    lane_runner::Run run(theme, 1);
    run.Begin(false);
    PastCountdown(run);
    run.pickups().clear(), run.obstacles().clear();
    const float z = run.runnerZ();
    // It reaches 20 units to either side and one unit ahead.
    run.pickups().push_back({1001, run.segments()[0].id, PickupKind::Coin, PowerUp::None, {1, 0, z + 1.5f}});
    run.pickups().push_back({1002, run.segments()[0].id, PickupKind::Diamond, PowerUp::None, {-1, 0, z + 1.5f}});
    run.pickups().push_back({1003, run.segments()[0].id, PickupKind::Coin, PowerUp::None, {1, 0, z + 30}});
    run.UsePowerUp(PowerUp::Magnet);
    // The runner stays in the middle lane and passes z + 1.5 in this time. The coin one lane to
    // the right is therefore collected only by being pulled, while the diamond one lane to the
    // left is passed by.
    RunFor(run, 0.5f);
    EXPECT_EQ(run.coins(), 1);
    EXPECT_EQ(run.diamonds(), 0);
    // The diamond and the coin 30 units ahead remain, in the order added, so index 0 is the
    // diamond.
    ASSERT_EQ(run.pickups().size(), 2u);
    EXPECT_FALSE(run.pickups()[0].pulled);

    // Power-ups in its reach take none of the twenty places that it looks at.
    run.pickups().clear();
    const float at = run.runnerZ() + 0.5f;
    // Twenty equals kMagnetMaxColliders. Their x runs from 2 to 11.5, all within the reach of 20,
    // and they come before the coin in the list.
    for (int i = 0; i < 20; ++i)
        run.pickups().push_back(
            {2000 + i, run.segments()[0].id, PickupKind::PowerUp, PowerUp::Multiplier, {2 + 0.5f * i, 0, at}});
    run.pickups().push_back({2100, run.segments()[0].id, PickupKind::Coin, PowerUp::None, {-3, 0, at}});
    // A single tick is enough to mark the coin; with more, it could reach the runner and leave the
    // list before the check.
    run.Tick(1 / 60.f);
    EXPECT_TRUE(run.pickups().back().pulled);
}

TEST(LaneRunnerPowerUps, PowerUpsAndDiamondsComeMoreOftenTheLongerThereWasNone) {
    const Theme theme = Plain();
    lane_runner::Run run(theme, 11);
    run.SetPickupTimers(25, 250);
    run.Begin(false);
    // Set again so that laying the pieces starts from these values, whatever Begin leaves in the
    // timers.
    run.SetPickupTimers(25, 250);
    // The first two pieces are the safe ones and stay empty, so the third is the one that can
    // carry pickups.
    run.SpawnNewSegment(), run.SpawnNewSegment(), run.SpawnNewSegment();
    int powerUps = 0, diamonds = 0;
    for (const Pickup& p : run.pickups())
        powerUps += p.kind == PickupKind::PowerUp, diamonds += p.kind == PickupKind::Diamond;
    // Certain at first, then reset to nothing for the rest of the piece.
    EXPECT_EQ(powerUps, 1);
    EXPECT_EQ(diamonds, 1);
    // Placing the power-up set the timer back from 25, which is why a second one did not follow on
    // the same piece.
    EXPECT_LT(run.sinceLastPowerUp(), 1);
}

}  // namespace
}  // namespace orvanta::lane_runner
