/*
 * Tests the game at three depths. The rule tests call the maze functions alone, with numbers that
 * can be checked by hand. `SteadyMazeWorld` opens the scene and posts mouse events frame by frame,
 * reading what the game shows from `play`. `SteadyMaze` and `SteadyMazeScreens` go through the
 * whole app, on several screen shapes and in two languages. In the latter two groups the bot does
 * the winning, and it has a move to give only after a level's first second.
 */
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "maze.h"
#include "steady_game.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::steady_maze {
namespace {

// The same as the default `radius` of `CYXDPlayer`; the two must change together, or these tests
// would measure another marker than the game's.
constexpr float kRadius = 34;

/// The centres of the cells of the maze's one way from its start to its goal.
std::vector<Vec2> WayOf(const Maze& maze, const MazePlan& plan) {
    std::vector<Vec2> way;
    for (const Int2& cell : maze.Route(maze.start(), maze.goal())) way.push_back(plan.CentreOf(maze, cell));
    return way;
}

// Sizes run from the smallest to the largest that a level file may ask for, each with a hundred
// seeds.
TEST(SteadyMazeRules, EveryMazeReachesEachCellByOneWayOnly) {
    for (const Int2& size : {Int2{2, 2}, Int2{5, 3}, Int2{12, 6}, Int2{16, 8}})
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            RandomSource random(seed);
            const Maze maze = Maze::Carve(size.x, size.y, random);
            // The count alone would still allow a loop beside a cell that is cut off. Together
            // with the routes found below it leaves exactly one way to each cell: 5 by 3 cells
            // must have 14 open ways.
            const auto open = std::ranges::count(maze.openRight, true) + std::ranges::count(maze.openDown, true);
            EXPECT_EQ(open, size.x * size.y - 1);  // a tree: connected with no loop
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x) EXPECT_FALSE(maze.Route(maze.start(), {x, y}).empty());
            // No way leads out.
            for (int x = 0; x < size.x; ++x) EXPECT_FALSE(maze.CanStep({x, size.y - 1}, {0, 1}));
            for (int y = 0; y < size.y; ++y) EXPECT_FALSE(maze.CanStep({size.x - 1, y}, {1, 0}));
        }
}

// The walls span x from 100 to 120 and from 200 to 220, the goal from 300 to 350. With a radius of
// 10 each begins 10 sooner, so the first wall is met at x = 90.
TEST(SteadyMazeRules, FirstTouchTakesTheNearestAndTouchingAtTheStartCounts) {
    const std::vector<Rect> walls{{{100, -50}, {20, 100}}, {{200, -50}, {20, 100}}};
    const Rect goal{{300, -50}, {50, 100}};
    // Stops at 60, short of 90.
    EXPECT_FALSE(FirstTouch({0, 0}, {60, 0}, 10, walls, goal));
    const auto wall = FirstTouch({0, 0}, {400, 0}, 10, walls, goal);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->kind, Touch::Kind::Wall);
    EXPECT_FLOAT_EQ(wall->along, 90 / 400.f);
    // Starts behind both walls, as the second one ends at 230 once grown, and so meets the goal at
    // 290.
    const auto goalFirst = FirstTouch({250, 0}, {400, 0}, 10, walls, goal);
    ASSERT_TRUE(goalFirst);
    EXPECT_EQ(goalFirst->kind, Touch::Kind::Goal);
    // Begins inside the first wall's grown span of 90 to 130, and moves along y only, which also
    // covers an axis without movement.
    const auto inside = FirstTouch({105, 0}, {105, 10}, 10, walls, goal);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->along, 0);
    // Grazing a wall by less than the radius is a touch; passing it by more is not.
    EXPECT_TRUE(FirstTouch({0, 59}, {300, 59}, 10, walls, goal));
    // The walls end at y = 50, or 60 with the radius: 59 is in, 61 is out.
    EXPECT_FALSE(FirstTouch({0, 61}, {300, 61}, 10, walls, goal));
}

// The later rows test the floor and the level's share: level 1 in 91 seconds comes to 90 - 91 = -1
// and gives 0, level 7 in 30 seconds gives 60 + 210 - 30 = 240.
TEST(SteadyMazeRules, LevelPointsFallBySecondsAndStopAtZero) {
    for (const auto& [level, seconds, points] :
         {std::tuple{0, 0, 60}, {0, 10, 50}, {0, 60, 0}, {0, 75, 0}, {1, 10, 80}, {1, 91, 0}, {7, 30, 240}})
        EXPECT_EQ(LevelPoints(level, seconds), points) << level << " " << seconds;
}

// Plays the scene with mouse events in screen units. Places in a maze go through `OnScreen` first.
class SteadyMazeWorld : public GameWorldTest {
protected:
    static CYXDGameManager& Game() { return *World::Find<CYXDGameManager>(); }
    static CYXDPlayer& Marker() { return *Game().cyxdPlayer; }
    static Vec2 MarkerOnScreen() { return ScreenRect(Marker().node()).center(); }
    static Vec2 OnScreen(Vec2 inMaze) { return LocalToScreen(Game().gameTable, inMaze); }
    void OpenGame() {
        // A best score left on the device could be higher than the ones earned here, and would
        // then be kept in their place.
        Preferences::DeleteKey(kHighScoreKey);
        Open("steady_maze");
    }
    /// Presses, moves through the points a frame each, and lets go unless asked to hold on.
    static void DragAlong(const std::vector<Vec2>& points, bool letGo = true) {
        PostInput(input_event::MouseButton{0, true, points.front()});
        RunFrames(1);
        // The marker reads the pointer once a frame, so every point needs a frame of its own;
        // otherwise the marker would head straight for a later point and might meet a wall.
        for (const Vec2& point : points) {
            PostInput(input_event::MouseMove{point});
            RunFrames(1);
        }
        if (letGo) Release(points.back());
    }
    static void Release(Vec2 point) {
        PostInput(input_event::MouseButton{0, false, point});
        RunFrames(1);
    }
    static void PlayTheBot() {
        // While `isGameOver` is true the bot returns no move and `value()` throws, so a test has
        // to let the first second pass before it calls this.
        const kit::BotMove move = kit::BotOf("steady_maze")->operator()().value();
        std::vector<Vec2> points{move.from};
        points.insert(points.end(), move.via.begin(), move.via.end());
        points.push_back(move.to);
        DragAlong(points);
    }
    /// A point in the first wall met on the straight way from the start to the goal.
    static Vec2 IntoAWall() {
        const MazePlan plan = PlanOf(Game().maze());
        const Vec2 from = plan.CentreOf(Game().maze(), Game().maze().start());
        const Vec2 to = plan.CentreOf(Game().maze(), Game().maze().goal());
        // A touch is certain, since the segment ends in the goal.
        const auto touch = FirstTouch(from, to, Marker().radius, Game().walls(), Game().goal());
        // Goes a twentieth of the way past the contact, so that small differences from the
        // conversion to the screen and back do not leave the marker just short of it.
        return Lerp(from, to, std::min(touch.value().along + 0.05f, 1.f));
    }
};

TEST_F(SteadyMazeWorld, TheMarkerPassesAlongTheWayOfEveryMazeAndMeetsAWallOffIt) {
    OpenGame();
    for (const MazeLevel& level : kMazes.Load()) {
        const Maze maze = level.Carved();
        const MazePlan plan = PlanOf(maze);
        // The right side is about 96.2, the diagonal of the square around the marker's contact. A
        // maze of 12 by 6 cells leaves 130 - 18 = 112 between its walls.
        EXPECT_GT(plan.pitch - plan.wall, 2 * kRadius * std::sqrt(2.f)) << level.columns;
        const auto walls = plan.Walls(maze);
        const Rect goal = plan.Goal(maze);
        const std::vector<Vec2> way = WayOf(maze, plan);
        // The last step is left out because it should meet the goal. A maze has at least 2 by 2
        // cells, so the way has three cells or more and the step before the end exists.
        for (size_t i = 1; i + 1 < way.size(); ++i) EXPECT_FALSE(FirstTouch(way[i - 1], way[i], kRadius, walls, goal));
        const auto last = FirstTouch(way[way.size() - 2], way.back(), kRadius, walls, goal);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->kind, Touch::Kind::Goal);
        // Out through the outer wall, in a single jump.
        const auto out = FirstTouch(way[0], way[0] + Vec2{-3 * plan.pitch, 0}, kRadius, walls, goal);
        // The outer wall is half a pitch from the start and the jump is three pitches long, so
        // looking only at where it ends would find nothing.
        ASSERT_TRUE(out);
        EXPECT_EQ(out->kind, Touch::Kind::Wall);
        // A jump across the maze meets the first wall on the way, long before the goal.
        const auto across = FirstTouch(way[0], way.back(), kRadius, walls, goal);
        ASSERT_TRUE(across);
        EXPECT_EQ(across->kind, Touch::Kind::Wall);
        EXPECT_LT(across->along, 0.9f);
    }
}

// `StartGame` shows 0 at once and adds a second on each tick, while `InvokeStart` turns contacts
// on after one second. Both are watched here from the first frame.
TEST_F(SteadyMazeWorld, TheClockCountsUpAndContactsWaitForTheFirstSecond) {
    OpenGame();
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_TRUE(Game().levelNode().Find("ZhongDian"));
    const Vec2 start = Marker().node().anchoredPosition();
    EXPECT_EQ(start, Game().levelNode().ChildAt(1).anchoredPosition());
    // Within the first second the marker stands still and passes walls.
    const float angle = Marker().node().localEuler().z;
    // The finger stays down, as letting go would send the marker back before its place can be
    // checked.
    DragAlong({MarkerOnScreen(), OnScreen(IntoAWall())}, false);
    EXPECT_EQ(Marker().node().localEuler().z, angle);
    // One unit of slack for the conversion to the screen and back.
    EXPECT_NEAR(glm::distance(Marker().node().anchoredPosition(), IntoAWall()), 0, 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    Release(OnScreen(IntoAWall()));
    // Letting go returns the marker to the start even before the level has begun.
    EXPECT_EQ(Marker().node().anchoredPosition(), start);
    RunSeconds(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "1");
    EXPECT_NE(Marker().node().localEuler().z, angle);
    RunSeconds(2);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "3");
}

// Goes through three cases in turn: a touch with no points to lose, a marker let go on the way,
// and a touch with points from a won level.
TEST_F(SteadyMazeWorld, AWallTouchCostsAPointAboveZeroAndSendsTheMarkerBackUntilItIsTakenAgain) {
    OpenGame();
    // Just past the second after which walls count.
    RunSeconds(1.1f);
    // Takes away the sounds played so far, so that the next call lists only those of the touch.
    Audio::TakeStarted();
    const Vec2 start = Marker().node().anchoredPosition();
    // A single quick jump over the wall is a touch too.
    DragAlong({MarkerOnScreen(), OnScreen(IntoAWall())}, false);
    EXPECT_EQ(Marker().node().anchoredPosition(), start);
    EXPECT_FALSE(Marker().isDragging);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("bump"));
    // The touch takes a point, but the score does not go below 0; the sound is the sign that it
    // was counted.
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    // The finger moves on, the marker stays.
    PostInput(input_event::MouseMove{MarkerOnScreen() + Vec2{30, -30}});
    // The touch has ended the drag, so only a new press can move the marker again.
    RunFrames(2);
    EXPECT_EQ(Marker().node().anchoredPosition(), start);
    Release(MarkerOnScreen());

    // Let go on the way: back at the start, at no cost.
    const MazePlan plan = PlanOf(Game().maze());
    const std::vector<Int2> route = Game().maze().Route(Game().maze().start(), Game().maze().goal());
    // The centre of the second cell on the route can be reached in a straight line without a
    // touch.
    DragAlong({MarkerOnScreen(), OnScreen(plan.CentreOf(Game().maze(), route[1]))});
    EXPECT_EQ(Marker().node().anchoredPosition(), start);

    PlayTheBot();
    ASSERT_TRUE(play.levelPanel);
    // The lost point can be seen only with a score above 0, hence the level won first.
    const int score = play.result;
    EXPECT_GT(score, 50);
    play.PressPanelButton();
    RunSeconds(1.1f);
    DragAlong({MarkerOnScreen(), OnScreen(IntoAWall())});
    EXPECT_EQ(play.result, score - 1);
}

TEST_F(SteadyMazeWorld, TheGoalEndsTheLevelWithPointsForTheTimeAndThePanelsText) {
    OpenGame();
    RunSeconds(5.5f);  // the clock shows 5, and six steps have been counted
    Audio::TakeStarted();
    // The drag has to end before the clock's next tick at 6 seconds; after it the score would be
    // 53.
    PlayTheBot();
    ASSERT_TRUE(play.levelPanel);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sfx/win"));
    // Six steps are counted, so 60 - 6 = 54, while the panel gives the 5 seconds shown.
    EXPECT_EQ(play.result, 54);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message,
              "恭喜你，完成了第1关\n 本关耗时：5秒\n 本次累计得分：54分\n 通关最高得分：54分");
    EXPECT_EQ(kit::Play::Best(kHighScoreKey), 54);
    // The panel does not pause the game, but the clock has stopped and the marker no longer spins.
    const float angle = Marker().node().localEuler().z;
    RunSeconds(2);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "5");
    EXPECT_EQ(Marker().node().localEuler().z, angle);
    play.PressPanelButton();
    // The level number moved on when the goal was touched; the picture of the next maze appears
    // only now, with `StartGame`.
    EXPECT_EQ(Game().curLevel, 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    EXPECT_TRUE(Game().levelNode().active());
    EXPECT_FALSE(Game().gameTable.ChildAt(0).active());
}

TEST_F(SteadyMazeWorld, ASlowLevelScoresNothingAndAfterTheLastTheTotalStartsAgainAtTheFirst) {
    OpenGame();
    // After 70 seconds 71 steps are counted, more than the 60 points of the first level.
    RunSeconds(70);
    PlayTheBot();
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.result, 0);
    play.PressPanelButton();
    int total = 0;
    for (int level = 1; level < Game().levelCount(); ++level) {
        RunSeconds(1.1f);
        PlayTheBot();
        ASSERT_TRUE(play.levelPanel) << level;
        // Each level is done while the clock shows 1, after two steps; level 1 thus gives 60 + 30
        // - 2 = 88.
        total += LevelPoints(level, 2);
        // The last panel is left open, as its text is checked below.
        if (level + 1 < Game().levelCount()) play.PressPanelButton();
    }
    // The score last shown still holds the full total. The game clears its own count only
    // afterwards, for the next round.
    EXPECT_EQ(play.result, total);
    EXPECT_EQ(play.levelPanel->button, "重新挑战");
    EXPECT_THAT(play.levelPanel->message,
                testing::StartsWith("恭喜你，通过了全部关卡\n 本关耗时：1秒\n 本次累计得分：0分"));
    EXPECT_THAT(play.levelPanel->message, testing::EndsWith(fmt::format("通关最高得分：{}分", total)));
    // The best is stored before the total is cleared, so it holds the whole sum.
    EXPECT_EQ(kit::Play::Best(kHighScoreKey), total);
    play.PressPanelButton();
    EXPECT_EQ(Game().curLevel, 0);
    EXPECT_TRUE(Game().gameTable.ChildAt(0).active());
    // Passing the last maze is reported as a level won, and the game has no other ending.
    EXPECT_EQ(play.gameOvers, 0);
}

// The same game inside the whole app, with its pointer, its texts and the server's records.
class SteadyMaze : public AppTest {
protected:
    static CYXDGameManager& Game() { return The<CYXDGameManager>(); }
    void PlayTheBot() {
        // Waits for the level's first second to pass. A failed assertion here leaves only this
        // function, so callers wrap it in `ASSERT_NO_FATAL_FAILURE` to stop as well.
        ASSERT_TRUE(StepUntil([] { return !Game().isGameOver; }, 2));
        const kit::BotMove move = kit::BotOf("steady_maze")->operator()().value();
        PointerDown(move.from);
        for (const Vec2& point : move.via) PointerMove(point);
        PointerMove(move.to);
        PointerUp(move.to);
        Step(0.3f);
    }
};

// Follows the score through the visit: 58 for the first maze, 57 after the wall, 145 after the
// second maze.
TEST_F(SteadyMaze, TwoMazesAreWalkedByDragAndAWallTouchCostsAPoint) {
    Enter("steady_maze", 3);
    SaveShot("steady_maze_start");
    ASSERT_NO_FATAL_FAILURE(PlayTheBot());
    EXPECT_TRUE(ShowsText("恭喜你，完成了第1关"));
    EXPECT_EQ(Score(), 58);  // done as the clock shows 1, after two steps
    SaveShot("steady_maze_won");
    PressLevelButton();
    ASSERT_TRUE(StepUntil([] { return !Game().isGameOver; }, 2));
    const Vec2 marker = ScreenPointOf(Game().cyxdPlayer->node());
    // The start lies in the leftmost column, so a drag to the left runs into the outer wall.
    Drag(marker, marker + Vec2{-200, 0}, 0.1f);
    EXPECT_EQ(Score(), 57);
    ASSERT_NO_FATAL_FAILURE(PlayTheBot());
    // The second maze gives 60 + 30 - 2 = 88.
    EXPECT_EQ(Score(), 57 + 88);
    Leave();
    // The visit makes one record with the running total, not one for each level.
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 57 + 88);
}

class SteadyMazeScreens : public SteadyMaze, public testing::WithParamInterface<int> {
protected:
    SteadyMazeScreens() {
        // Odd numbers take the 4:3 screen, and 2 and 3 take English, so the four runs cover each
        // pair once.
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(SteadyMazeScreens, ALaterMazeIsOnScreenAndTheMarkerFollowsTheFinger) {
    Enter("steady_maze", GetParam() == 3 ? 4 : 3);
    // The runs play 1, 3, 5 and 7 levels first, so that each looks at a different maze; the last
    // one reaches the eighth.
    for (int level = 0; level < GetParam() * 2 + 1; ++level) {
        ASSERT_NO_FATAL_FAILURE(PlayTheBot());
        if (level == 0) SaveShot("steady_maze_won");
        PressLevelButton();
    }
    ASSERT_TRUE(StepUntil([] { return !Game().isGameOver; }, 2));
    // Child 0 is the floor, which is wider than the maze by its rim, so the check includes the
    // border.
    const Rect maze = ScreenRect(Game().levelNode().ChildAt(0));
    const Vec2 screen = Vec2(options.size.value());
    EXPECT_GE(maze.min.x, 0);
    EXPECT_LE(maze.max().x, screen.x);
    EXPECT_GE(maze.min.y, 0);
    const Vec2 marker = ScreenPointOf(Game().cyxdPlayer->node());
    // The second cell of the route, which the marker can reach without a touch.
    const Vec2 next = LocalToScreen(
        Game().gameTable,
        PlanOf(Game().maze())
            .CentreOf(Game().maze(), Game().maze().Route(Game().maze().start(), Game().maze().goal())[1]));
    PointerDown(marker);
    PointerMove(next);
    Step(0.2f);
    EXPECT_NEAR(glm::distance(ScreenPointOf(Game().cyxdPlayer->node()), next), 0, 2);
    SaveShot("steady_maze_play");
    // Let go only after the check and the picture, since that sends the marker back to the start.
    PointerUp(next);
    if (GetParam() == 3) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
}

// Named by the test's number, so the order must match the choices made in the constructor of
// `SteadyMazeScreens`.
constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3_stimulation"};
// `Range` leaves out its end: 0 to 3, one for each name.
INSTANTIATE_TEST_SUITE_P(Screens, SteadyMazeScreens, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::steady_maze
