/*
 * Checks the ball chain at three depths: the rules object alone, the level file, and the whole
 * game run with taps and panels. The rule tests build a chain by hand with ChainOf, call single
 * steps of it and read the result back with Colours. In those, ShootBallInsert has to come before
 * SearchDestroy, because it notes the balls whose runs the search then looks at. The level tests
 * load the real paths and let BestAim play them. The world tests drive the game through the bot or
 * taps, and clear the saved level first, since it outlives a world.
 */
#include "aim.h"
#include "ball_chain_game.h"
#include "chain.h"
#include "core/localisation/tips_controller.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "games/kit/bot.h"
#include "paths.h"
#include "stereo/stereo_controller.h"
#include "tests/support/level_reads.h"
#include "tests/support/picture.h"
#include "tests/support/screens.h"
#include "tests/support/world_test.h"

namespace orvanta::ball_chain {
namespace {

using Type = BallChainBallType;
// The link value of a ball with no neighbour: the Pre of a segment's first ball and the Next of
// its last.
constexpr int kNone = BallChainBall::kNone;

// Points lie one ball diameter apart, so one unit of progress is one ball and point i stands at x
// = -9 + i * kBallDiameter. InitMapConfig has to run after the points are filled in, as it derives
// EndPoint from them.
BallChainMapConfig StraightPath(int points = 60) {
    BallChainMapConfig map;
    for (int i = 0; i < points; ++i) map.pathPointList.push_back({-9 + i * kBallDiameter, 0});
    map.InitMapConfig();
    return map;
}

Type TypeOf(char letter) {
    switch (letter) {
        case 'R': return Type::Red;
        case 'B': return Type::Blue;
        case 'Y': return Type::Yellow;
        // Takes 'G' and any letter not listed above, so a mistyped colour turns green without a
        // word. A bomb can't be written in these strings.
        default: return Type::Green;
    }
}

/// A chain with every ball of its level fed: segments of colours ("RRB") whose heads stand at the given progress.
BallChain ChainOf(const std::vector<std::pair<float, std::string>>& segments) {
    // StartLevel supplies the path and the total; the balls and the pool it prepared are then
    // dropped, so indices run from 0 in the order of the letters. In {"RRB", "YGB"}, ball 3 is the
    // Y and ball 4 the G.
    BallChain chain;
    chain.StartLevel(StraightPath(), 0);
    chain.balls.clear();
    chain.ballPool.pool.clear();
    // With the counter at the total the level counts as fully fed, so Step adds no balls to the
    // hand-made ones.
    chain.ballPool.counter = chain.total;
    for (const auto& [head, colours] : segments) {
        int previous = kNone;
        for (size_t k = 0; k < colours.size(); ++k) {
            const int index = static_cast<int>(chain.balls.size());
            // The first letter is the rearmost ball, nearest the start hole, and each further
            // letter stands one ahead: a head at 5 with "YG" puts Y at 5 and G at 6.
            BallChainBall ball{.progress = head + k, .ballChainBallType = TypeOf(colours[k]), .Pre = previous};
            ball.active = true;
            // Shots are tested against positions, not progress, and no step has run yet to work
            // them out.
            ball.position = chain.ballChainMapConfig.GetPosition(ball.progress);
            chain.balls.push_back(ball);
            // Only the first ball of a segment goes into the list; the others are reached through
            // Next. Segments must therefore be given from the start hole onwards.
            if (previous == kNone)
                chain.ballSegmentList.push_back(index);
            else
                chain.ball(previous).Next = index;
            previous = index;
        }
    }
    return chain;
}

/// The colours of each segment, from the start hole to the end.
std::vector<std::string> Colours(const BallChain& chain) {
    std::vector<std::string> segments;
    for (int head : chain.ballSegmentList) {
        std::string colours;
        // Walks the links and ignores progress, so two segments that touch but aren't joined still
        // come out as two strings.
        for (int b = head; b != kNone; b = chain.ball(b).Next)
            colours += "RBYG*"[static_cast<int>(chain.ball(b).ballChainBallType)];
        segments.push_back(colours);
    }
    return segments;
}

TEST(BallChainPath, PositionsLieBetweenPointsAndStayOnThePathBeyondItsEnd) {
    BallChainMapConfig map;
    map.pathPointList = {{0, 0}, {1, 0}, {1, 2}};
    map.InitMapConfig();
    EXPECT_EQ(map.EndPoint, 1);
    // Progress counts points, not length: 1.5 is halfway along the second leg, at (1, 1), though
    // that leg is twice as long as the first. Values of 3.7 and -0.5 are held at the last and the
    // first point.
    const std::vector<std::pair<float, Vec2>> cases{{0, {0, 0}}, {0.25f, {0.25f, 0}}, {1, {1, 0}},    {1.5f, {1, 1}},
                                                    {2, {1, 2}}, {3.7f, {1, 2}},      {-0.5f, {0, 0}}};
    for (const auto& [progress, at] : cases) {
        EXPECT_NEAR(map.GetPosition(progress).x, at.x, 1e-6f) << progress;
        EXPECT_NEAR(map.GetPosition(progress).y, at.y, 1e-6f) << progress;
    }
}

TEST(BallChainPool, HandsOutTheLastReturnedFirstAndGrowsByThree) {
    int made = 0;
    BallChainObjectPool<int> pool([&made] { return made++; }, 2);
    // The pool begins with 0 and 1 and gives from the back, so 1 comes out before 0, and the
    // returned 7 before 0 as well.
    EXPECT_EQ(pool.GetObject(), 1);
    pool.AddObject(7);
    EXPECT_EQ(pool.GetObject(), 7);
    EXPECT_EQ(pool.GetObject(), 0);
    EXPECT_EQ(pool.GetObject(), 4);  // empty: 2, 3 and 4 are made
    EXPECT_EQ(pool.ClearPool(), (std::vector<int>{2, 3}));
}

TEST(BallChainStrategy, TheChainComesInRunsOfOneOrTwoOfAColour) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        RandomSource random(seed);
        BallChainGameStrategy strategy;
        for (int run = 0; run < 40; ++run) {
            // typeNumber is the number of balls of the current colour still to come. At 0 the next
            // call draws a new colour; at 1 it must repeat the last one and bring the count back
            // to 0.
            EXPECT_EQ(strategy.typeNumber, 0);
            const Type first = strategy.SpawnBallStrategy(random);
            EXPECT_LT(static_cast<int>(first), kColours);
            if (strategy.typeNumber == 1) {
                EXPECT_EQ(strategy.SpawnBallStrategy(random), first);
            }
        }
    }
}

TEST(BallChainFeed, BallsEnterOneApartUntilTheLevelsTotalThenTheEmptyPathWins) {
    BallChain chain;
    chain.StartLevel(StraightPath(), 0);
    EXPECT_EQ(chain.total, 50);
    chain.Step(1.f / 60);
    EXPECT_EQ(chain.activeBalls(), 1);
    EXPECT_EQ(chain.ballPool.counter, 1);
    for (int frame = 0; frame < 70; ++frame) chain.Step(1.f / 60);
    // Two progress units a second: the head has left the hole twice.
    EXPECT_EQ(chain.activeBalls(), 3);
    ASSERT_EQ(chain.ballSegmentList.size(), 1u);
    for (int b = chain.ballSegmentList[0]; chain.ball(b).Next != kNone; b = chain.ball(b).Next)
        EXPECT_FLOAT_EQ(chain.ball(chain.ball(b).Next).progress, chain.ball(b).progress + 1);

    // Everything fed and gone: the next frame wins, once.
    BallChain empty = ChainOf({});
    // One ball is still to be fed, so an empty path isn't a win yet: the step feeds it and play
    // goes on.
    empty.ballPool.counter = empty.total - 1;
    empty.Step(1.f / 60);
    EXPECT_EQ(empty.activeBalls(), 1);
    EXPECT_EQ(empty.ballChainGameState, BallChainGameState::Game);
    BallChain done = ChainOf({});
    EXPECT_TRUE(done.Step(1.f / 60).won);
    EXPECT_EQ(done.ballChainGameState, BallChainGameState::Succ);
    // The state is already Succ, so another step reports nothing and the win can't be handled
    // twice.
    EXPECT_FALSE(done.Step(1.f / 60).won);
}

TEST(BallChainFeed, OnlyTheRearSegmentIsPushedAndItJoinsTheOneAheadWithinOne) {
    BallChain chain = ChainOf({{0, "RB"}, {5, "YG"}});
    // Half a second at two units a second moves the rear segment by 1, to 1 and 2, while the front
    // one stays at 5 and 6. The events object is a temporary that lives until the call returns.
    chain.FirstSegmentMove(0.5f, *std::make_unique<BallChain::Events>());
    EXPECT_FLOAT_EQ(chain.ball(0).progress, 1);
    EXPECT_FLOAT_EQ(chain.ball(2).progress, 5);
    chain.BallSegmentConnect();
    EXPECT_EQ(chain.ballSegmentList.size(), 2u);
    // UpdateBallProgress carries the new value along the links, which puts ball 1 at 4.1. That is
    // less than one behind ball 2 at 5, so the segments join and the front is pushed on to 5.1 and
    // 6.1.
    chain.ball(0).progress = 3.1f;
    chain.UpdateBallProgress(0);
    chain.BallSegmentConnect();
    EXPECT_EQ(Colours(chain), (std::vector<std::string>{"RBYG"}));
    EXPECT_FLOAT_EQ(chain.ball(2).progress, 5.1f);
    EXPECT_FLOAT_EQ(chain.ball(3).progress, 6.1f);
}

TEST(BallChainFeed, TheChainFailsAsItsTailReachesTheEndPoint) {
    // The head stands at 55.5, so ball 1, the tail nearest the end, is at 56.5. An EndPoint of
    // exactly that value already counts as reached.
    BallChain chain = ChainOf({{55.5f, "RB"}});
    EXPECT_FALSE(chain.IsArriveFailHole(1));
    chain.ballChainMapConfig.EndPoint = 56.5f;
    EXPECT_TRUE(chain.IsArriveFailHole(1));
    BallChain::Events events;
    chain.CheckGameFail(events);
    EXPECT_TRUE(events.failed);
    EXPECT_EQ(chain.ballChainGameState, BallChainGameState::Fail);
}

TEST(BallChainShots, AShotOverTwoBallsGoesInAfterTheOneNearerTheHeadOfTheSegmentNearestTheEnd) {
    BallChain chain = ChainOf({{0, "RRB"}, {6, "YGB"}});
    // Halfway between Y at 6 and G at 7, so the shot touches both. It goes in ahead of Y, at 7,
    // and G and B move to 8 and 9.
    const Vec2 between = (chain.ball(3).position + chain.ball(4).position) / 2.f;
    chain.shootBallList.push_back({Type::Red, between, {0, 1}});
    BallChain::Events events;
    chain.ShootBallInsert(events);
    EXPECT_TRUE(chain.shootBallList.empty());
    EXPECT_EQ(Colours(chain), (std::vector<std::string>{"RRB", "YRGB"}));
    EXPECT_FLOAT_EQ(chain.ball(5).progress, 9);  // the balls ahead moved on by one
    // The insert leaves one ball to be searched. A single red between Y and G makes no run, so the
    // search counts the insert and removes nothing.
    ASSERT_EQ(chain.searchDestroyList.size(), 1u);
    chain.SearchDestroy(events);
    EXPECT_EQ(events.inserts, 1);
    EXPECT_EQ(events.removals, 0);
}

TEST(BallChainShots, AShotThatMissesFliesOutOfTheBox) {
    BallChain chain = ChainOf({{0, "RRB"}});
    chain.Shoot(Type::Red, {0, 2}, {0, 1});
    // The two loops close in on the moment of leaving: the shot is still there after 23 frames and
    // gone after 26. It starts above the straight path and flies up, so it meets no ball.
    for (int frame = 0; frame < 23; ++frame) chain.Step(1.f / 60);
    EXPECT_EQ(chain.shootBallList.size(), 1u);
    for (int frame = 0; frame < 3; ++frame) chain.Step(1.f / 60);
    EXPECT_TRUE(chain.shootBallList.empty());
    EXPECT_EQ(chain.activeBalls(), 3);
}

TEST(BallChainMatch, AThirdBallRemovesTheRunAndLikeColoursRollTheFrontBack) {
    BallChain chain = ChainOf({{0, "BRRGGYB"}});
    // The shot stands right on ball 1, a red, so it joins the two reds to make three: B RRR GGYB.
    chain.shootBallList.push_back({Type::Red, chain.ball(1).position, {0, 1}});
    BallChain::Events events;
    chain.ShootBallInsert(events);
    chain.SearchDestroy(events);
    EXPECT_EQ(events.removals, 1);
    EXPECT_EQ(events.removedAt.size(), 3u);
    // B | GGYB: unlike colours, so the front stands still.
    EXPECT_EQ(Colours(chain), (std::vector<std::string>{"B", "GGYB"}));
    EXPECT_TRUE(chain.fallbackList.empty());

    // The same shot with G at the rear: once the reds are gone, G faces G across the gap, and the
    // front segment is put on the fallback list.
    BallChain rolling = ChainOf({{0, "GRRGGYB"}});
    rolling.shootBallList.push_back({Type::Red, rolling.ball(1).position, {0, 1}});
    rolling.ShootBallInsert(events);
    rolling.SearchDestroy(events);
    ASSERT_EQ(rolling.fallbackList.size(), 1u);
    const float start = rolling.ball(rolling.fallbackList[0]).progress;
    // The front G began at 3 and was moved on by one when the shot went in.
    EXPECT_FLOAT_EQ(start, 4);
    rolling.CheckFallbackBall(0.1f);
    // A tenth of a second takes it from 4 to 2.5. Ball index and segment list agree here, as the
    // falling ball is the head of the second segment.
    EXPECT_FLOAT_EQ(rolling.ball(rolling.ballSegmentList[1]).progress, 2.5f);
    // The fall ends by joining, which happens at a distance of one from the G at 0. The limit of
    // 30 frames keeps a fall that never ends from hanging the test.
    for (int frame = 0; frame < 30 && !rolling.fallbackList.empty(); ++frame) {
        rolling.CheckFallbackBall(1.f / 60);
        rolling.BallSegmentConnect();
    }
    EXPECT_EQ(Colours(rolling), (std::vector<std::string>{"GGGYB"}));
    // The joined run of three goes on the next search.
    BallChain::Events next;
    rolling.SearchDestroy(next);
    EXPECT_EQ(next.removals, 1);
    EXPECT_EQ(Colours(rolling), (std::vector<std::string>{"YB"}));
}

TEST(BallChainMatch, RunsFollowLinksSoAGapBetweenSegmentsBreaksThem) {
    // The shot makes two reds at the rear, and a third stands across the gap at 4. Counted by
    // colour alone they would be three; by links the run stops at two.
    BallChain chain = ChainOf({{0, "BR"}, {4, "RB"}});
    chain.shootBallList.push_back({Type::Red, chain.ball(1).position, {0, 1}});
    BallChain::Events events;
    chain.ShootBallInsert(events);
    chain.SearchDestroy(events);
    EXPECT_EQ(events.removals, 0);
    EXPECT_EQ(Colours(chain), (std::vector<std::string>{"BRR", "RB"}));
}

TEST(BallChainMatch, AWholeSegmentGoneLinksTheTailBehindToTheHeadAhead) {
    BallChain chain = ChainOf({{0, "YB"}, {4, "RR"}, {8, "BG"}});
    // The shot completes RRR, which is the whole middle segment. The tail behind it, ball 1, and
    // the head ahead are both B, so the front falls back with ball 1 as its target.
    chain.shootBallList.push_back({Type::Red, chain.ball(2).position, {0, 1}});
    BallChain::Events events;
    chain.ShootBallInsert(events);
    chain.SearchDestroy(events);
    EXPECT_EQ(Colours(chain), (std::vector<std::string>{"YB", "BG"}));
    ASSERT_EQ(chain.fallbackList.size(), 1u);
    EXPECT_EQ(chain.ball(chain.fallbackList[0]).FallbackTarget, 1);
}

TEST(BallChainMatch, TwoRunsGoneAtOnceLeaveTheBallsBetweenThemASegment) {
    BallChain chain = ChainOf({{0, "BRRYGGB"}});
    chain.shootBallList.push_back({Type::Red, chain.ball(1).position, {0, 1}});
    chain.shootBallList.push_back({Type::Green, chain.ball(4).position, {0, 1}});
    BallChain::Events events;
    chain.ShootBallInsert(events);
    chain.SearchDestroy(events);
    EXPECT_EQ(events.removals, 2);
    EXPECT_EQ(Colours(chain), (std::vector<std::string>{"B", "Y", "B"}));
    // Y lost its neighbours on both sides in one search. A head that kept a link to a removed ball
    // would lead later walks along the chain to the wrong place.
    for (int head : chain.ballSegmentList) EXPECT_EQ(chain.ball(head).Pre, kNone);
}

TEST(BallChainMatch, ABombTakesTheBallHitAndTwoOnEachSide) {
    BallChain chain = ChainOf({{0, "RBYGRBY"}});
    // The bomb hits the G at index 3, so indices 1 to 5 go and the R at 0 and the Y at 6 remain,
    // now in separate segments. The insert counts the bomb; the balls go in the search.
    chain.shootBallList.push_back({Type::Bomb, chain.ball(3).position, {0, 1}});
    BallChain::Events events;
    chain.ShootBallInsert(events);
    EXPECT_EQ(events.bombs, 1);
    chain.SearchDestroy(events);
    EXPECT_EQ(Colours(chain), (std::vector<std::string>{"R", "Y"}));
}

TEST(BallChainBack, TheChainRollsIntoTheStartHoleAndIsFedAgain) {
    BallChain chain = ChainOf({{0.5f, "RBYG"}});
    chain.ballChainMoveState = BallChainMoveState::Back;
    chain.SegmentBack(0.1f);  // the tail to 1.9, the ball before it to 0.9, and the two behind below 0
    EXPECT_EQ(Colours(chain), (std::vector<std::string>{"YG"}));
    // The two balls that rolled below 0 are taken off the count of balls fed, so the same number
    // will come out of the hole again and the level keeps its total.
    EXPECT_EQ(chain.ballPool.counter, chain.total - 2);
    EXPECT_EQ(chain.activeBalls(), 2);
}

TEST(BallChainLevel, ANewLevelForgetsTheBallsAndShotsOfTheLast) {
    BallChain chain = ChainOf({{0, "GRRGGYB"}});
    // These lists hold indices into the balls, so entries kept from the old level would point at
    // unrelated balls of the new one.
    chain.searchDestroyList = {1};
    chain.fallbackList = {2};
    chain.Shoot(Type::Red, {0, 0}, {0, 1});
    chain.StartLevel(StraightPath(), 3);
    EXPECT_TRUE(chain.searchDestroyList.empty() && chain.fallbackList.empty() && chain.shootBallList.empty());
    EXPECT_EQ(chain.total, 80);
    EXPECT_EQ(chain.ballPool.pool.size(), 10u);
    EXPECT_EQ(chain.activeBalls(), 0);
}

/// The level file is read from the scene's bundle.
class BallChainLevels : public GameWorldTest {
protected:
    void SetUp() override { Open("ball_chain"); }
};

TEST_F(BallChainLevels, FifteenPathsOfEvenStepsLieInTheFieldClearOfTheShooterAndOfThemselves) {
    const std::vector<ChainLevel> levels = kChainLevels.Load();
    ASSERT_EQ(levels.size(), 15u);
    for (size_t l = 0; l < levels.size(); ++l) {
        const std::vector<Vec2>& points = levels[l].map.pathPointList;
        EXPECT_GE(points.size(), 55u) << l;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_LE(std::abs(points[i].x), 7.5f);
            EXPECT_LT(std::abs(points[i].y), 5.5f);
            EXPECT_GE(glm::distance(points[i], levels[l].shooter), 1.4f) << "level " << l + 1 << " point " << i;
            if (i > 0) {
                // Balls sit one unit of progress apart, so steps of one diameter make neighbours
                // just touch; a longer step would show gaps and a shorter one overlaps.
                EXPECT_NEAR(glm::distance(points[i], points[i - 1]), kBallDiameter, 0.02f) << l;
            }
            // Points one or two steps apart are close by nature, so the check for a path that
            // nears itself starts three steps on.
            for (size_t j = i + 3; j < points.size(); ++j)
                ASSERT_GE(glm::distance(points[i], points[j]), 1.2f * kBallDiameter)
                    << "level " << l + 1 << " points " << i << " and " << j;
        }
    }
}

TEST_F(BallChainLevels, ARowThatDoesNotReadNamesItsFault) {
    EXPECT_THROW(kit::ReadLevelText<ChainLevel>("paths", "meadow 0 0 : 9 0, 1 1", ReadChainLevel), kit::LevelError);
    EXPECT_THROW(kit::ReadLevelText<ChainLevel>("paths", "beach 0 0 : 1 0, 1 1", ReadChainLevel), kit::LevelError);
}

TEST_F(BallChainLevels, APathIsLongEnoughForTheChainToRollTenSecondsBeforeTheEnd) {
    // Lengthened a hundredth at a time down its last leg: the shortest path that reads lets the chain roll just so
    // long, and one a step shorter is refused.
    const auto row = [](int hundredths) { return fmt::format("meadow 0 -4.5 : -7 3, 7 3, 7 {}", hundredths / 100.f); };
    const auto read = [&row](int hundredths) {
        return kit::ReadLevelText<ChainLevel>("paths", row(hundredths), ReadChainLevel);
    };
    // Counts down because the last leg runs downwards from y = 3: a smaller number is a longer
    // path. At 300 that leg has no length, and -450 means no path was accepted.
    int shortest = 300;
    while (shortest > -450 && !LevelReads([&] { read(shortest); })) --shortest;
    ASSERT_GT(shortest, -450);
    EXPECT_EQ(read(shortest).at(0).map.EndPoint, RolledIn(kLeastRollSeconds)) << row(shortest);
    EXPECT_EQ(RolledIn(kLeastRollSeconds), 30);
    // One hundredth more is a slightly shorter path, which must be refused.
    EXPECT_FALSE(LevelReads([&] { read(shortest + 1); })) << row(shortest + 1);
}

/// The bot's aim on the rules alone: a shot whenever the shooter is loaded, as often as it can be.
bool AimedPlayWins(int level, uint64_t seed) {
    BallChain chain;
    chain.random = RandomSource(seed);
    // The shooter's balls come from a generator of their own, so the number of shots fired doesn't
    // change the colours the chain draws for the same seed.
    RandomSource loading(seed + 1);
    const ChainLevel path = kChainLevels.Load().at(static_cast<size_t>(level));
    chain.StartLevel(path.map, level);
    Type loaded = BallChainGameStrategy::SpawnShootBallStrategy(loading);
    float reload = 0, elapsed = 0;
    // At most ten minutes of play at 60 frames a second; a level not decided by then counts as not
    // won.
    for (int frame = 0; frame < 60 * 600; ++frame) {
        elapsed += 1.f / 60;
        chain.moveSpeed = elapsed < 1 ? kFastSpeed : kMoveSpeed;
        const BallChain::Events events = chain.Step(1.f / 60);
        if (events.won || events.failed) return events.won;
        // The subtraction comes first in the condition, so the reload runs down on every frame,
        // while an aim is looked for on every sixth one only. Without a worthwhile aim the ball
        // stays loaded and is tried again.
        if ((reload -= 1.f / 60) > 0 || frame % 6 != 0) continue;
        if (const auto aim = BestAim(chain, path.shooter, loaded)) {
            chain.Shoot(loaded, path.shooter, *aim - path.shooter);
            loaded = BallChainGameStrategy::SpawnShootBallStrategy(loading);
            reload = BallChainShooter::kReloadSeconds;
        }
    }
    return false;
}

TEST_F(BallChainLevels, AimedShotsWinEveryLevel) {
    for (int level = 0; level < kMaxLevel; ++level)
        for (const uint64_t seed : {7, 7919}) EXPECT_TRUE(AimedPlayWins(level, seed)) << "level " << level + 1;
}

class BallChainRules : public GameWorldTest {
protected:
    void SetUp() override {
        // The record and LevelIndex last from one test to the next, so each test has to begin with
        // both put back.
        Preferences::DeleteKey(BallChainUIManager::kHighLevelKey);
        BallChainGameData::LevelIndex = 0;
    }
    static BallChainGameManager& Game() { return *BallChainGameManager::Instance; }
    /// Plays with the bot until a panel opens or the game is over.
    void PlayBot(float seconds) {
        const kit::Bot& bot = *kit::BotOf("ball_chain");
        // Stops at a panel or a game over, or when the allowed number of turns is used up. A turn
        // without a move still runs a frame, or the chain would stand still and the bot would wait
        // for ever.
        for (int frame = 0; frame < seconds * 60 && !play.levelPanel && play.gameOvers == 0; ++frame) {
            if (const auto move = bot())
                Tap(move->from);
            else
                World::RunFrame();
        }
    }
};

TEST_F(BallChainRules, TheFirstLevelStartsAtOnceFastAndTheFirstReleaseFiresNothing) {
    Open("ball_chain");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(Game().state(), BallChainGameState::Game);
    EXPECT_EQ(Game().chain.moveSpeed, kFastSpeed);
    RunSeconds(1.1f);
    EXPECT_EQ(Game().chain.moveSpeed, kMoveSpeed);
    // The fast second fed about a dozen balls.
    EXPECT_NEAR(Game().chain.activeBalls(), 14, 2);

    BallChainShooter& shooter = *Game().shooter;
    // A point one unit below the shooter gives a direction that is easy to check: up() must come
    // out with y = -1.
    const Vec2 below = Vec2(SteroController::CurrentCamera->WorldToScreen(shooter.node().position() + Vec3{0, -1, 0}));
    // The first release only clears isOnClickUI; the second one, at the same point, turns the
    // shooter and fires.
    Tap(below);
    EXPECT_TRUE(Game().chain.shootBallList.empty());
    EXPECT_FALSE(shooter.isOnClickUI);
    Tap(below);
    EXPECT_EQ(Game().chain.shootBallList.size(), 1u);
    EXPECT_NEAR(shooter.up().y, -1, 1e-4f);
    Tap(below);  // still loading
    EXPECT_EQ(Game().chain.shootBallList.size(), 1u);
    RunSeconds(0.2f);
    Tap(below);
    EXPECT_EQ(Game().chain.shootBallList.size(), 2u);
}

TEST_F(BallChainRules, TheBotClearsTheFirstLevelWhichUnlocksTheSecond) {
    Open("ball_chain");
    // Up to 240 seconds of play; the assertion after it tells a won level from time running out or
    // a lost one.
    PlayBot(240);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->message, "恭喜你，闯关成功！");
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(BallChainUIManager::HighLevel(), 2);
    EXPECT_EQ(Game().state(), BallChainGameState::Succ);
    play.PressPanelButton();
    RunFrames(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(Game().chain.total, 60);
    EXPECT_EQ(play.result, 0);  // the game keeps no score
}

TEST_F(BallChainRules, TheLastLevelOffersLevelOneAgainAndANegativeIndexStartsThere) {
    Preferences::SetInt(BallChainUIManager::kHighLevelKey, 15);
    BallChainGameData::LevelIndex = 14;
    Open("ball_chain");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "15");
    // With no segments left and every ball counted as fed, the next frame is a win, so the last
    // level needn't be played through.
    Game().chain.ballSegmentList.clear();
    Game().chain.ballPool.counter = Game().chain.total;
    RunFrames(1);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->button, "再玩一次");
    EXPECT_EQ(play.levelPanel->message, "恭喜你，通关成功！");
    // Index 14 passes the test 15 >= 15 and stores 14 + 2 = 16. The menu holds that down to the 15
    // levels there are.
    EXPECT_EQ(BallChainUIManager::HighLevel(), 16);
    EXPECT_EQ(BallChainGameData::LevelIndex, -1);

    // Left at the panel: the next visit begins at level 1 on its own path.
    World::Clear();
    // Only the recorded play is wiped; LevelIndex is static and is still -1 when the game opens
    // again, which is the case under test.
    play = {};
    Open("ball_chain");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(Game().chain.total, 50);
}

TEST_F(BallChainRules, TheChainAtTheEndIsGameOverAndALowerLevelWonKeepsTheHighest) {
    Preferences::SetInt(BallChainUIManager::kHighLevelKey, 5);
    Open("ball_chain");
    // No shot is fired, so the chain rolls on to the end by itself. A loss leaves GameOver before
    // the record is touched, and the 5 stays.
    ASSERT_TRUE(RunUntil([this] { return play.gameOvers > 0; }, 120));
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(Game().state(), BallChainGameState::Fail);
    EXPECT_EQ(BallChainUIManager::HighLevel(), 5);
}

TEST_F(BallChainRules, TheReplayButtonLeavesTheRestartToTheFrame) {
    Open("ball_chain");
    RunSeconds(1);
    const int balls = Game().chain.activeBalls();
    Game().ui->OnClickReStart();
    RunFrames(1);
    EXPECT_EQ(play.replays, 1);
    // The count hasn't dropped, which shows that the button itself started no new level and only
    // passed the replay on.
    EXPECT_GE(Game().chain.activeBalls(), balls);
}

class BallChain2 : public OnScreens {};

TEST_P(BallChain2, ALevelIsClearedByTapsThenTheChainReachesTheEnd) {
    Preferences::DeleteKey(BallChainUIManager::kHighLevelKey);
    BallChainGameData::LevelIndex = 0;
    Enter("ball_chain", GetParam().stage);
    const kit::Bot& bot = *kit::BotOf("ball_chain");
    constexpr char kNextButton[] = "LevelCompletePanel/Panel/Button";
    Step(6);
    SaveShot("ball_chain_play");
    // The track is drawn in every stage, also where the gratings take the backdrop's place.
    const Node track = The<BallChainGameManager>().Track;
    // Compares two pictures, with and without the track; the area that differs shows how far the
    // track really reaches on this screen.
    const Bitmap withTrack = Shot();
    track.SetActive(false);
    const Rect trackArea = picture::ChangedArea(withTrack, Shot());
    track.SetActive(true);
    EXPECT_GT(trackArea.size.x, GetParam().size.x / 2.f);
    EXPECT_GT(trackArea.size.y, GetParam().size.y / 3.f);
    // The menu's first level starts the level again, fed afresh.
    Tap(The<BallChainGameManager>().SelectButton);
    StepFrames(20);
    SaveShot("ball_chain_levels");
    Tap(The<BallChainUIManager>().selectPanel.Find("Panel/Level1"));
    StepFrames(2);
    EXPECT_FALSE(The<BallChainUIManager>().selectPanel.activeSelf());
    // After six seconds of play many more balls would be on the path, so fewer than five means the
    // level was fed from the start.
    EXPECT_LT(The<BallChainGameManager>().chain.activeBalls(), 5);
    for (int frame = 0; frame < 60 * 240 && !FindControl(kNextButton); ++frame) {
        // A lost game would never show the next button, so the loop gives up at once instead of
        // running out its four minutes.
        ASSERT_FALSE(The<BallChainGameManager>().play().over());
        if (const auto move = bot())
            Tap(move->from);
        else
            StepFrames();
    }
    ASSERT_TRUE(FindControl(kNextButton));
    SaveShot("ball_chain_won");
    Tap(kNextButton);
    StepFrames(2);
    EXPECT_TRUE(ShowsText("2"));
    // Nobody shoots in the second level, so its chain reaches the end and opens the game-over
    // panel.
    ASSERT_TRUE(StepUntil([] { return ShowsText(TipsController::Text("游戏结束")); }, 120));
    SaveShot("ball_chain_over");
    Leave();
    // Two levels were played in one visit, yet only one record is sent, with score 0.
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, BallChain2, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::ball_chain
