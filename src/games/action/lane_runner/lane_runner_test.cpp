#include "bot.h"
#include "core/localisation/tips_controller.h"
#include "core/server/account_info.h"
#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/scene/time.h"
#include "games/kit/bot.h"
#include "player.h"
#include "runner_game.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"
#include "track.h"

namespace orvanta::lane_runner {
namespace {

constexpr float kFrame = 1 / 60.f;

/// A run on a track of one straight piece with no obstacles, past its countdown.
Theme Plain(std::vector<ObstacleKind> obstacles = {}, std::vector<float> at = {}) {
    return Theme{"plain", 0, 0, {{"Piece", 30, std::move(at), std::move(obstacles)}}, {{1000, {0}}}};
}

void RunFor(Run& run, float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) run.Tick(kFrame);
}

void PastCountdown(Run& run) {
    while (run.timeToStart() >= 0) run.Tick(kFrame);
}

TEST(LaneRunnerTrack, TheCountdownLastsFiveAtOneAndAHalfAndThenTheRunStartsAtMinimumSpeed) {
    const Theme theme = Plain();
    lane_runner::Run run(theme, 1);
    run.Begin(false);
    EXPECT_EQ(run.timeToStart(), 5);
    EXPECT_FALSE(run.isMoving());
    RunFor(run, 3.3f);
    EXPECT_GE(run.timeToStart(), 0);
    EXPECT_FALSE(run.isMoving());
    RunFor(run, 0.05f);
    EXPECT_EQ(run.timeToStart(), -1);
    EXPECT_TRUE(run.isMoving());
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
    EXPECT_EQ(run.score(), static_cast<int>(run.worldDistance()));
    EXPECT_EQ(run.multiplier(), 1);
    RunFor(run, 13);
    // At 7.6 a unit: ratio 0.52, 1 + floor(2.08).
    EXPECT_EQ(run.multiplier(), 3);
    RunFor(run, 20);
    EXPECT_FLOAT_EQ(run.speed(), 10);
    EXPECT_EQ(run.multiplier(), 5);
    const int score = run.score();
    RunFor(run, 1);
    EXPECT_NEAR(run.score() - score, 50, 5);
}

TEST(LaneRunnerTrack, TheFirstTwoPiecesAreEmptyAndTheWorldComesBackToTheOrigin) {
    const Theme theme = Plain({ObstacleKind::Barrier}, {0.5f});
    lane_runner::Run run(theme, 3);
    run.cheatInvincible = true;
    run.Begin(false);
    run.Tick(kFrame);
    const int first = run.segments()[0].id, second = run.segments()[1].id;
    for (const Obstacle& o : run.obstacles()) EXPECT_TRUE(o.segment != first && o.segment != second);
    for (const Pickup& p : run.pickups()) EXPECT_TRUE(p.segment != first && p.segment != second);
    EXPECT_FALSE(run.obstacles().empty());
    PastCountdown(run);
    float highest = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        run.Tick(kFrame);
        highest = std::max(highest, run.runnerZ());
        // Laid at the start of a frame, left behind at most one a frame.
        ASSERT_GE(run.segments().size(), 9u);
    }
    EXPECT_LE(highest, 100.1f);
    EXPECT_LT(run.originShift(), 0);
    EXPECT_GT(run.worldDistance(), 250);
}

TEST(LaneRunnerTrack, ZonesFollowInTurnAndAPieceNeverRepeatsTheOneBefore) {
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
        seen.insert(run.currentZone() + 10);
    }
    EXPECT_TRUE(seen.contains(2));
    EXPECT_TRUE(seen.contains(10) && seen.contains(11));
}

TEST(LaneRunnerTrack, BarricadesLeaveALaneFreeAndCoinsGoRoundObstacles) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const Theme theme = Plain({ObstacleKind::Barricade}, {0.2f, 0.5f, 0.8f});
        lane_runner::Run run(theme, seed);
        run.Begin(false);
        run.Tick(kFrame);
        std::map<std::pair<int, float>, std::set<float>> lanes;
        for (const Obstacle& o : run.obstacles()) lanes[{o.segment, o.z}].insert(o.x);
        for (const auto& [where, xs] : lanes) {
            EXPECT_LE(xs.size(), 2u);
            for (const float x : xs) EXPECT_TRUE(x == -1 || x == 0 || x == 1) << x;
        }
        for (const Pickup& p : run.pickups())
            for (const Obstacle& o : run.obstacles()) EXPECT_GT(o.box().DistanceTo(p.at), Run::kLaneTestRadius);
    }
}

TEST(LaneRunnerTrack, ASeedGivesTheSameTrackObstaclesAndPickups) {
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
    RunFor(run, 0.2f);
    EXPECT_FLOAT_EQ(run.colliderPosition().x, -1);
    run.ChangeLane(1), run.ChangeLane(1), run.ChangeLane(1);
    EXPECT_EQ(run.lane(), 2);
    // 12 units a second across.
    RunFor(run, 0.1f);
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
    EXPECT_NEAR(run.worldDistance() - start, 3, 0.15f);
    run.Slide();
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
    EXPECT_NEAR(run.worldDistance() - fast, 6, 0.2f);
}

/// Places an obstacle right ahead of the runner.
Obstacle& Put(Run& run, ObstacleKind kind, float ahead, float x = 0) {
    run.obstacles().push_back(Obstacle{90000 + static_cast<int>(run.obstacles().size()), run.segments()[0].id, kind, x,
                                       run.runnerZ() + ahead});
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
        const float reach = 0.5f * Run::kJumpLength;
        Obstacle& o = Put(run, c.kind, reach + 0.02f);
        o.moving = false;  // a patrol that stands in the middle lane
        o.x = 0;
        if (c.jump) run.Jump();
        if (c.slide) run.Slide();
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
            const int next = run.segments()[1].id;
            const auto before = run.obstacles();
            run.Tick(kFrame);
            for (const Obstacle& o : before) {
                const auto now = std::ranges::find(run.obstacles(), o.id, &Obstacle::id);
                if (now == run.obstacles().end()) continue;
                if (o.kind == ObstacleKind::Patrol) {
                    EXPECT_GE(now->x, -1.0001f);
                    EXPECT_LE(now->x, 1.0001f);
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
    RunFor(run, 14.9f);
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
    RunFor(run, 0.5f);
    EXPECT_EQ(run.coins(), 1);
    EXPECT_EQ(run.diamonds(), 0);
    ASSERT_EQ(run.pickups().size(), 2u);
    EXPECT_FALSE(run.pickups()[0].pulled);

    // Power-ups in its reach take none of the twenty places that it looks at.
    run.pickups().clear();
    const float at = run.runnerZ() + 0.5f;
    for (int i = 0; i < 20; ++i)
        run.pickups().push_back(
            {2000 + i, run.segments()[0].id, PickupKind::PowerUp, PowerUp::Multiplier, {2 + 0.5f * i, 0, at}});
    run.pickups().push_back({2100, run.segments()[0].id, PickupKind::Coin, PowerUp::None, {-3, 0, at}});
    run.Tick(1 / 60.f);
    EXPECT_TRUE(run.pickups().back().pulled);
}

TEST(LaneRunnerPowerUps, PowerUpsAndDiamondsComeMoreOftenTheLongerThereWasNone) {
    const Theme theme = Plain();
    lane_runner::Run run(theme, 11);
    run.SetPickupTimers(25, 250);
    run.Begin(false);
    run.SetPickupTimers(25, 250);
    run.SpawnNewSegment(), run.SpawnNewSegment(), run.SpawnNewSegment();
    int powerUps = 0, diamonds = 0;
    for (const Pickup& p : run.pickups())
        powerUps += p.kind == PickupKind::PowerUp, diamonds += p.kind == PickupKind::Diamond;
    // Certain at first, then reset to nothing for the rest of the piece.
    EXPECT_EQ(powerUps, 1);
    EXPECT_EQ(diamonds, 1);
    EXPECT_LT(run.sinceLastPowerUp(), 1);
}

TEST(LaneRunnerRecord, ANewPlayerOwnsTheLittleRunnerAndTheDayAndTwoMissions) {
    PlayerData data;
    data.NewSave();
    EXPECT_EQ(data.characters, std::vector<std::string>{"小跑者"});
    EXPECT_EQ(data.themes, std::vector<std::string>{"白天"});
    EXPECT_TRUE(data.consumables.empty());
    EXPECT_EQ(data.coins + data.diamonds, 0);
    EXPECT_EQ(data.missions.size(), 2u);
    EXPECT_EQ(data.usedAccessory, -1);
    data.Add(PowerUp::Magnet);
    data.Add(PowerUp::Magnet);
    data.Consume(PowerUp::Magnet);
    data.Consume(PowerUp::Magnet);
    data.Consume(PowerUp::Magnet);
    EXPECT_FALSE(data.consumables.contains(PowerUp::Magnet));
    EXPECT_EQ(data.Owned(PowerUp::Magnet), 0);
}

TEST(LaneRunnerRecord, AtMostThreeHighScoresStayHighestFirstAndAnEqualScoreTakesItsPlace) {
    PlayerData data;
    for (const int score : {50, 200, 100}) data.InsertScore(score, "a");
    EXPECT_EQ(data.GetScorePlace(100), 1);
    EXPECT_EQ(data.GetScorePlace(150), 1);
    EXPECT_EQ(data.GetScorePlace(10), 3);
    data.InsertScore(75, "b");
    ASSERT_EQ(data.highscores.size(), 3u);
    EXPECT_EQ(data.highscores[0].score, 200);
    EXPECT_EQ(data.highscores[2].score, 75);
    data.InsertScore(10, "c");
    EXPECT_EQ(data.highscores.back().score, 75);
    const auto rows = Leaderboard(data, 3, 150);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[1].player);
    EXPECT_EQ(rows[2].score, 100);
    EXPECT_TRUE(Leaderboard(PlayerData{}, 3, std::nullopt).empty());
}

TEST(LaneRunnerRecord, TheRecordReadsBackWhatWasWrittenAndOlderVersionsKeepWhatTheyLack) {
    PlayerData data;
    data.NewSave();
    data.coins = 1234, data.diamonds = 9;
    data.Add(PowerUp::Invincibility);
    data.AddCharacter("小火箭");
    data.usedCharacter = 1;
    data.AddAccessory("小火箭:头盔");
    data.InsertScore(321, "小跑者");
    data.previousName = "跑跑";
    data.masterVolume = -10, data.musicVolume = -20, data.masterSFXVolume = -30;
    data.ftueLevel = 2, data.rank = 4;
    data.missions[0]->progress = 17;
    const std::string bytes = data.Serialize();

    PlayerData read;
    read.NewSave();
    ASSERT_TRUE(read.Deserialize(bytes));
    EXPECT_EQ(read.coins, 1234);
    EXPECT_EQ(read.diamonds, 9);
    EXPECT_EQ(read.Owned(PowerUp::Invincibility), 1);
    EXPECT_EQ(read.characters, data.characters);
    EXPECT_EQ(read.usedCharacter, 1);
    EXPECT_EQ(read.characterAccessories, data.characterAccessories);
    ASSERT_EQ(read.highscores.size(), 1u);
    EXPECT_EQ(read.highscores[0].name, "小跑者");
    EXPECT_EQ(read.previousName, "跑跑");
    EXPECT_EQ(read.masterSFXVolume, -30);
    EXPECT_EQ(read.rank, 4);
    EXPECT_EQ(read.missions[0]->progress, 17);
    EXPECT_EQ(read.missions[0]->GetMissionType(), data.missions[0]->GetMissionType());

    // Version 7: up to the name from the file; the rest as it was.
    std::string seven = bytes;
    seven[0] = 7;
    const size_t cut = bytes.size() - (1 + 12 + 8);
    PlayerData older;
    older.NewSave();
    older.rank = 77, older.licenceAccepted = true;
    ASSERT_TRUE(older.Deserialize(seven.substr(0, cut)));
    EXPECT_EQ(older.previousName, "跑跑");
    EXPECT_EQ(older.rank, 77);
    EXPECT_TRUE(older.licenceAccepted);
    EXPECT_EQ(older.masterVolume, PlayerData::kNotSet);

    // A damaged record changes nothing.
    PlayerData kept;
    kept.NewSave();
    kept.coins = 5;
    EXPECT_FALSE(kept.Deserialize(bytes.substr(0, 30)));
    EXPECT_EQ(kept.coins, 5);
    EXPECT_FALSE(kept.Deserialize(""));
}

TEST(LaneRunnerMissions, GoalsRewardsTextsAndProgressFollowTheirKinds) {
    RandomSource random(3);
    struct Case {
        int type;
        std::vector<float> goals;
        bool bar;
        std::string text;
    };
    const Case cases[] = {{0, {500, 1000, 1500, 2000}, false, "m in a single run"},
                          {1, {1000, 2000, 3000, 4000}, true, "Coins"},
                          {2, {20, 50, 75, 100}, true, " barriers"},
                          {3, {20, 30, 75, 150}, true, "m"},
                          {4, {3, 5, 8, 10}, false, " multiplier"}};
    for (const Case& c : cases) {
        for (int i = 0; i < 20; ++i) {
            auto mission = Mission::FromType(c.type);
            mission->Created(random);
            const auto at = std::ranges::find(c.goals, mission->max);
            ASSERT_NE(at, c.goals.end());
            const int index = static_cast<int>(at - c.goals.begin());
            EXPECT_EQ(mission->reward, c.type == 0 ? index + 100 : index + 1);
            EXPECT_EQ(mission->HaveProgressBar(), c.bar);
            EXPECT_TRUE(mission->GetMissionDesc().ends_with(c.text)) << mission->GetMissionDesc();
        }
    }
    EXPECT_EQ(Mission::FromType(5), nullptr);
    auto pickup = Mission::FromType(1);
    pickup->max = 1000;
    EXPECT_EQ(pickup->GetMissionDesc(), "Pickup 1000Coins");
    // Pickups and slides add up over runs; a single run and the multiplier start again.
    auto slide = Mission::FromType(3);
    auto single = Mission::FromType(0);
    for (int run = 0; run < 2; ++run) {
        for (Mission* m : {pickup.get(), slide.get(), single.get()}) m->RunStart({0, 0, 1, false, false, {}});
        pickup->Update({10, 40, 1, false, false, {}});
        slide->Update({10, 40, 1, false, true, {}});
        single->Update({10, 40, 1, false, false, {}});
    }
    EXPECT_EQ(pickup->progress, 80);
    EXPECT_EQ(slide->progress, 20);
    EXPECT_EQ(single->progress, 10);
    // A barrier under the runner for several frames counts once.
    auto jump = Mission::FromType(2);
    jump->RunStart({});
    for (int frame = 0; frame < 5; ++frame) jump->Update({0, 0, 1, true, false, {42}});
    jump->Update({0, 0, 1, true, false, {43}});
    EXPECT_EQ(jump->progress, 2);

    PlayerData data;
    data.NewSave();
    data.missions[0]->progress = data.missions[0]->max + 5;
    EXPECT_TRUE(data.AnyMissionsComplete());
    const int reward = data.missions[0]->reward;
    data.ClaimMission(data.missions[0].get());
    EXPECT_EQ(data.diamonds, reward);
    EXPECT_EQ(data.missions.size(), 2u);
}

class LaneRunnerRules : public GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        PlayerData::Forget();
    }
    void TearDown() override {
        PlayerData::Forget();
        GameWorldTest::TearDown();
    }
    static RunnerGame& Game() { return *RunnerGame::instance; }
    static std::string Top() { return Game().topState()->GetName(); }
    static GameState& RunState() { return static_cast<GameState&>(*Game().FindState("Game")); }
    /// Plays with the bot for some seconds, or until the run is over.
    void PlayWithBot(float seconds) {
        const kit::Bot& bot = *kit::BotOf("lane_runner");
        for (int frame = 0; frame < seconds * 60 && !RunState().finished; ++frame)
            if (const auto move = bot()) {
                if (move->kind == kit::BotMove::Kind::Tap)
                    Tap(move->from);
                else
                    Drag(move->from, move->to, 2);
            } else {
                World::RunFrame();
            }
    }
    void StartRun() {
        Open("lane_runner");
        RunFrames(2);
        ASSERT_EQ(Top(), "Loadout");
        Tap(Game().screens.runButton->node());
        ASSERT_EQ(Top(), "Game");
    }
    /// Runs with nobody at the controls until the runner has fallen three times.
    void Crash() {
        for (int frame = 0; frame < 60 * 120 && !RunState().finished; ++frame) World::RunFrame();
        ASSERT_TRUE(RunState().finished);
        RunSeconds(2.1f);
    }
};

TEST_F(LaneRunnerRules, TheLoadoutWaitsForItsDataThenTheRunCountsDownAndTheScoreReachesTheFrame) {
    Open("lane_runner");
    EXPECT_EQ(Top(), "Loadout");
    EXPECT_TRUE(play.begun);
    EXPECT_EQ(Game().screens.runText->text, "开始吧!");
    Tap(Game().screens.runButton->node());
    EXPECT_EQ(Top(), "Game");
    EXPECT_GT(Game().run().timeToStart(), 4.5f);
    EXPECT_EQ(Game().screens.countdown->text, "5");
    RunSeconds(3.4f);
    EXPECT_TRUE(Game().run().isMoving());
    RunSeconds(2);
    EXPECT_GE(play.result, 9);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), std::to_string(Game().run().score()));
    EXPECT_TRUE(play.trainingClock);
}

TEST_F(LaneRunnerRules, TheBotRunsAMinuteThroughBothZonesOverManySeedsWithoutABump) {
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        Random() = RandomSource(seed);
        PlayerData::Forget();
        StartRun();
        PlayWithBot(60);
        // Every piece of both zones, after any other, can be passed.
        EXPECT_EQ(Game().run().lives(), 3);
        EXPECT_GT(Game().run().worldDistance(), 500);
        EXPECT_FALSE(RunState().finished);
        EXPECT_GT(Game().run().coins(), 20);
        EXPECT_GT(play.result, 300);
        World::Clear();
        play = {};
    }
}

TEST_F(LaneRunnerRules, ADeathCreditsTheCoinsAndEntersTheScoreAndTheSecondWindNeedsThreeDiamonds) {
    StartRun();
    PlayWithBot(12);
    Crash();
    const int coins = Game().run().coins(), score = Game().run().score();
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(Game().player().coins, coins);
    ASSERT_EQ(Game().player().highscores.size(), 1u);
    EXPECT_EQ(Game().player().highscores[0].score, score);
    EXPECT_EQ(Game().player().highscores[0].name, "小跑者");
    EXPECT_TRUE(Game().knockOut.active());
    // Without three diamonds there is no second wind.
    EXPECT_TRUE(Game().screens.secondWind.active());
    EXPECT_FALSE(Game().screens.secondWindButton->interactable);
    RunState().DiamondForLife();
    EXPECT_EQ(Game().run().lives(), 0);
    EXPECT_EQ(Game().player().diamonds, Game().run().diamonds());

    // With them: the panel closes, both clocks run, and the run goes on with one life where it was.
    Game().player().diamonds = 4;
    const float distance = Game().run().worldDistance();
    RunState().DiamondForLife();
    EXPECT_EQ(Game().player().diamonds, 1);
    EXPECT_FALSE(play.gameOverOpen);
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(Game().run().lives(), 1);
    EXPECT_FLOAT_EQ(Game().run().worldDistance(), distance);
    EXPECT_FALSE(Game().knockOut.active());
    RunState().DiamondForLife();  // once a run
    EXPECT_EQ(Game().player().diamonds, 1);
    RunSeconds(3.5f);
    EXPECT_TRUE(Game().run().isMoving());
    EXPECT_TRUE(Game().run().invincible());
    PlayWithBot(5);
    const int more = Game().run().score();
    EXPECT_GT(more, score);
    Crash();
    // The second end is the game-over screen: the rest of the coins, and this run's score in place of the first.
    EXPECT_EQ(Top(), "GameOver");
    EXPECT_EQ(play.gameOvers, 2);
    EXPECT_EQ(Game().player().coins, Game().run().coins());
    ASSERT_EQ(Game().player().highscores.size(), 1u);
    EXPECT_EQ(Game().player().highscores[0].score, Game().run().score());

    // Running again closes the panel, lets both clocks run and starts a new track.
    Tap(Game().screens.gameOver.Find("Panel/RunAgain"));
    EXPECT_EQ(Top(), "Game");
    EXPECT_FALSE(play.gameOverOpen);
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(Game().run().worldDistance(), 0);
    EXPECT_EQ(Game().run().lives(), 3);
}

TEST_F(LaneRunnerRules, TheLoadoutChoosesABoughtCharacterAccessoryAndPowerUpAndTheRunTakesThem) {
    Open("lane_runner");
    RunFrames(2);
    PlayerData& data = Game().player();
    data.coins = 5000, data.diamonds = 10;
    Game().OpenShop(1);
    RunFrames(1);
    const Node rows = Game().screens.shopList;
    ASSERT_EQ(rows.children().size(), 3u);
    // The little runner is owned; the rocket can be bought.
    EXPECT_FALSE(rows.ChildAt(0).Find("Buy").Get<Button>().interactable);
    EXPECT_EQ(rows.ChildAt(0).Find("Buy/Text").Get<Text>().text, "Owend");
    Tap(rows.ChildAt(1).Find("Buy"));
    EXPECT_EQ(data.coins, 3500);
    EXPECT_TRUE(data.OwnsCharacter("小火箭"));
    Game().OpenShop(2);
    RunFrames(1);
    // A header, then the accessories of each character.
    Tap(Game().screens.shopList.ChildAt(1).Find("Buy"));
    EXPECT_TRUE(data.OwnsAccessory("小跑者:帽子"));
    EXPECT_EQ(Game().screens.shopList.ChildAt(1).Find("Buy/Text").Get<Text>().text, "Owned");
    Game().OpenShop(0);
    RunFrames(1);
    Tap(Game().screens.shopList.ChildAt(0).Find("Buy"));
    EXPECT_EQ(data.Owned(PowerUp::Magnet), 1);
    Game().CloseShop();
    // Owning something to wear steps the preview aside.
    EXPECT_FLOAT_EQ(Game().figure.localPosition().x, -0.1f);

    Game().ChangeAccessory(1);
    EXPECT_EQ(data.usedAccessory, 0);
    EXPECT_EQ(Game().screens.accessoryName->text, "帽子");
    Game().ChangePowerUp(1);
    EXPECT_EQ(Game().screens.powerUpName->text, "Magnet x1");
    Tap(Game().screens.runButton->node());
    // The hat stays on for the run, and the magnet goes along.
    EXPECT_EQ(data.usedAccessory, 0);
    EXPECT_EQ(Game().run().inventory, PowerUp::Magnet);
    EXPECT_EQ(data.Owned(PowerUp::Magnet), 0);
    EXPECT_EQ(Game().figure.localPosition().x, 0);
    EXPECT_TRUE(Game().figure.Find("小跑者/Figure/Hips/Spine/Head/Accessories/帽子").active());
    // Back to the loadout unused, it returns to the stock.
    RunState().QuitToLoadout();
    EXPECT_EQ(Top(), "Loadout");
    EXPECT_EQ(data.Owned(PowerUp::Magnet), 1);
    Game().ChangeCharacter(1);
    EXPECT_EQ(Game().screens.characterName->text, "小火箭");
    EXPECT_EQ(data.usedAccessory, -1);
    EXPECT_EQ(Game().figure.localPosition().x, 0);
    EXPECT_TRUE(Game().figure.Find("小火箭"));
}

TEST_F(LaneRunnerRules, APurchaseTakesTheMoneyAndLeavesWhatCanNoLongerBeBoughtDisabledAndInRed) {
    Open("lane_runner");
    RunFrames(2);
    PlayerData& data = Game().player();
    data.coins = 800;
    Game().OpenShop(0);
    RunFrames(1);
    const Node list = Game().screens.shopList;
    ASSERT_EQ(list.children().size(), 4u);
    const auto buy = [&](int row) { return list.ChildAt(row).Find("Buy").Get<Button>().interactable; };
    const auto price = [&](int row) { return list.ChildAt(row).Find("Price").Get<Text>().color; };
    EXPECT_TRUE(buy(0) && buy(1));
    EXPECT_FALSE(buy(2) || buy(3));
    EXPECT_EQ(price(0), (Color{0, 0, 0, 1}));
    EXPECT_EQ(price(3), (Color{1, 0, 0, 1}));
    // No diamond price where it costs none.
    EXPECT_FALSE(list.ChildAt(0).Find("Diamond").active());
    EXPECT_TRUE(list.ChildAt(2).Find("Diamond").active());
    Tap(list.ChildAt(1).Find("Buy"));
    EXPECT_EQ(data.coins, 50);
    EXPECT_EQ(data.Owned(PowerUp::Multiplier), 1);
    EXPECT_EQ(list.ChildAt(1).Find("Count").Get<Text>().text, "1");
    EXPECT_FALSE(buy(0) || buy(1));
    EXPECT_EQ(price(0), (Color{1, 0, 0, 1}));
    // Money that comes later does not bring a button back until the list is made again.
    data.coins = 5000;
    Tap(list.ChildAt(0).Find("Buy"));
    EXPECT_EQ(data.coins, 5000);
    Game().OpenShop(0);
    RunFrames(1);
    EXPECT_TRUE(Game().screens.shopList.ChildAt(0).Find("Buy").Get<Button>().interactable);
}

TEST_F(LaneRunnerRules, GoingToTheBackgroundPausesTheRunAndLeavingTheGameBringsTheSoundBack) {
    StartRun();
    RunSeconds(4);
    ASSERT_TRUE(Game().run().isMoving());
    Application::backgroundChanged(true);
    EXPECT_TRUE(Audio::paused);
    EXPECT_EQ(Time::scale, 0);
    EXPECT_FALSE(Game().run().isMoving());
    EXPECT_TRUE(Game().screens.run.Find("Paused").active());
    RunState().Resume();
    EXPECT_FALSE(Audio::paused);
    EXPECT_TRUE(Game().run().isMoving());
    Application::backgroundChanged(true);
    ASSERT_TRUE(Audio::paused);
    World::Clear();
    RunFrames(1);
    EXPECT_FALSE(Audio::paused);
    Time::scale = 1;
}

TEST_F(LaneRunnerRules, MissionsAreClaimedForDiamondsAndTheSettingsSetTheVolumes) {
    Open("lane_runner");
    RunFrames(2);
    PlayerData& data = Game().player();
    data.missions[1]->progress = data.missions[1]->max;
    Game().OpenMissions();
    const Node list = Game().screens.missionList;
    ASSERT_EQ(list.children().size(), 3u);
    EXPECT_FALSE(list.ChildAt(0).Find("Claim").active());
    EXPECT_EQ(list.ChildAt(0).Find("Progress").Get<Text>().text,
              "0/" + std::to_string(static_cast<int>(data.missions[0]->max)));
    const int reward = data.missions[1]->reward;
    Tap(list.ChildAt(1).Find("Claim"));
    RunFrames(1);
    EXPECT_EQ(data.diamonds, reward);
    EXPECT_EQ(data.missions.size(), 2u);

    Game().OpenSettings();
    Game().screens.musicSlider->value = 0;
    Game().SetVolume(1, 0);
    EXPECT_EQ(data.musicVolume, -80);
    EXPECT_EQ(data.masterVolume, 0);
    EXPECT_EQ(Game().VolumeScale(true), 0);
    Game().SetVolume(1, 1);
    EXPECT_EQ(data.musicVolume, 0);
    EXPECT_FLOAT_EQ(Game().VolumeScale(true), 1);
    Game().CloseSettings();
    // The record stays while the program runs, and nothing is written: a new visit has it, another child has a
    // record of its own.
    EXPECT_EQ(PlayerData::Create().diamonds, reward);
    EXPECT_TRUE(PlayerData::Create().saveFile.empty());
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "lane_runner"));
    const std::string before = AccountInfo::Account;
    AccountInfo::Account = "other";
    EXPECT_EQ(PlayerData::Create().diamonds, 0);
    AccountInfo::Account = before;
    EXPECT_EQ(PlayerData::Create().diamonds, reward);
}

TEST_F(LaneRunnerRules, UnknownStatesChangeNothingAndTheRunsThatEndByThemselvesGoBackToTheLoadout) {
    Open("lane_runner");
    RunFrames(2);
    Game().PushState("Nowhere");
    Game().SwitchState("Nowhere");
    Game().PopState();
    ASSERT_EQ(Game().stateStack.size(), 1u);
    EXPECT_EQ(Top(), "Loadout");

    // A run of one life, back to the loadout at its end without the game-over panel.
    static_cast<LoadoutState&>(*Game().FindState("Loadout")).SetModifier(std::make_unique<SingleLifeRun>());
    Tap(Game().screens.runButton->node());
    EXPECT_EQ(Game().run().lives(), 1);
    Crash();
    EXPECT_EQ(Top(), "Loadout");
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_FALSE(Game().hasRun());

    // A run of a set length; the week's run lays the week's track.
    static_cast<LoadoutState&>(*Game().FindState("Loadout")).SetModifier(std::make_unique<LimitedLengthRun>(30));
    Tap(Game().screens.runButton->node());
    EXPECT_EQ(Game().run().lives(), 3);
    RunSeconds(12);
    EXPECT_EQ(Top(), "Loadout");
    SeededRun week;
    EXPECT_EQ(week.seed, std::stoi(Time::Now().Format("%j")) / 7);
}

class LaneRunner : public OnScreens {};

TEST_P(LaneRunner, TheRunnerIsSwipedToAScoreAndThreeBumpsEndTheRun) {
    Login();
    Enter("lane_runner", GetParam().stage);
    Step(0.5f);
    SaveShot("lane_runner_loadout");
    auto& game = *RunnerGame::instance;
    Tap(game.screens.runButton->node());
    ASSERT_EQ(game.topState()->GetName(), "Game");
    const kit::Bot& bot = *kit::BotOf("lane_runner");
    bool slid = false, jumped = false;
    while (Score() < 300) {
        if (const auto move = bot()) {
            Drag(move->from, move->to, 0.05f);
        } else {
            StepFrames();
        }
        if (!std::exchange(slid, slid || game.run().isSliding()) && slid) SaveShot("lane_runner_slide");
        if (!std::exchange(jumped, jumped || game.run().colliderPosition().y > 0.9f) && jumped)
            SaveShot("lane_runner_jump");
        ASSERT_LT(game.run().worldDistance(), 600);
    }
    SaveShot("lane_runner_play");
    // Nobody at the controls: the obstacles come. Three diamonds buy a second wind beside the frame's card.
    game.player().diamonds = 3;
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 120));
    SaveShot("lane_runner_second_wind");
    const int first = Score();
    Tap(game.screens.secondWindButton->node());
    Step(0.5f);
    EXPECT_FALSE(ShowsText(TipsController::Text("游戏结束")));
    EXPECT_TRUE(ClockRuns());
    EXPECT_EQ(game.run().lives(), 1);
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 60));
    EXPECT_EQ(game.topState()->GetName(), "GameOver");
    SaveShot("lane_runner_over");
    const int score = Score();
    EXPECT_GE(score, first);
    EXPECT_GE(score, 300);
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), score);
}

TEST_P(LaneRunner, TheShopMissionsRankingAndSettingsOpenFromTheLoadoutAndClose) {
    Login();
    Enter("lane_runner", GetParam().stage);
    Step(0.5f);
    auto& game = *RunnerGame::instance;
    game.player().coins = 1600;
    game.player().InsertScore(420, "小跑者");
    const std::pair<const char*, Node> panels[] = {{"商店", game.screens.shop},
                                                   {"任务", game.screens.missions},
                                                   {"排行榜", game.screens.leaderboard},
                                                   {"设置", game.screens.settings}};
    int shot = 0;
    for (const auto& [button, panel] : panels) {
        Tap(game.screens.loadout.Find(std::string("Menu/") + button));
        Step(0.4f);
        ASSERT_TRUE(panel.active()) << button;
        SaveShot("lane_runner_panel_" + std::to_string(++shot));
        Tap(panel.Find("Panel/Close"));
        Step(0.3f);
        EXPECT_FALSE(panel.active()) << button;
    }
    // A purchase in the shop shows in the loadout.
    Tap(game.screens.loadout.Find("Menu/商店"));
    Step(0.3f);
    Tap(game.screens.shopList.ChildAt(0).Find("Buy"));
    EXPECT_EQ(game.player().coins, 850);
    Tap(game.screens.shop.Find("Panel/Close"));
    Step(0.3f);
    Tap(game.screens.loadout.Find("Choices/PowerUp/Next"));
    EXPECT_EQ(static_cast<LoadoutState&>(*game.FindState("Loadout")).powerUpToUse, PowerUp::Magnet);
    SaveShot("lane_runner_loadout_chosen");
}

INSTANTIATE_TEST_SUITE_P(Screens, LaneRunner, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::lane_runner
