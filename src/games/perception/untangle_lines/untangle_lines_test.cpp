/*
 * Checks the untangling game at three depths. The plain tests call the geometry, move counting and
 * level reading with small hand-made inputs. The UntangleRules and UntangleBot tests open the game
 * in a test world, drag points through screen positions and read back looks, steps and the result
 * panel. The last two suites enter it through the whole app, with its rules text, translated
 * words, game records and frame. Many expectations lean on the shipped levels: the first is a
 * square with one crossing and three moves, the second a kite with three.
 */
#include "engine/render/line_renderer.h"
#include "engine/scene/input.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "games/kit/level_file.h"
#include "tangle.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "untangle_game.h"

namespace orvanta::untangle_lines {
namespace {

// Most rows are near misses. In "meeting only if drawn on", the two lines would meet at 1.5, 1.5,
// which is past the end of both segments; in "in two planes", the X is there only when seen from
// the front, as the second segment lies at z 1.
TEST(UntangleCrossing, OnlySegmentsThatPassThroughEachOtherCross) {
    const struct {
        const char* what;
        Vec3 p1, p2, q1, q2;
        bool crosses;
    } cases[] = {
        {"an X", {-1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, true},
        {"the same X, its ends swapped", {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, true},
        {"a steep and a flat one", {0, -5, 0}, {0.1f, 5, 0}, {-3, 0.2f, 0}, {3, -0.1f, 0}, true},
        {"a shared end", {0, 0, 0}, {2, 2, 0}, {0, 0, 0}, {2, -2, 0}, false},
        {"an end on the other's middle", {-1, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 2, 0}, false},
        {"along one line, overlapping", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, false},
        {"parallel", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false},
        {"apart", {0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {4, -1, 0}, false},
        {"meeting only if drawn on", {0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, false},
        {"in two planes", {-1, -1, 0}, {1, 1, 0}, {-1, 1, 1}, {1, -1, 1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(TryGetIntersectPoint(c.p1, c.p2, c.q1, c.q2), c.crosses) << c.what;
}

TEST(UntangleCrossing, ALineCrossingTwoOthersWeighsTwoOnEachEndAndWeightsAddUp) {
    // A flat line 0-1 through two upright ones, 2-3 and 4-5; a short upright 0-6 from the flat one's end, crossed by
    // 7-8 alone.
    const std::vector<Vec3> points{{-100, 0, 0}, {100, 0, 0},    {-50, -50, 0}, {-50, 50, 0}, {50, -50, 0},
                                   {50, 50, 0},  {-100, 100, 0}, {-150, 60, 0}, {-60, 60, 0}};
    const std::vector<PointPair> lines{{0, 1}, {2, 3}, {4, 5}, {0, 6}, {7, 8}};
    const Crossings crossings = Crossings::Of(points, lines);
    EXPECT_THAT(crossings.ofLine, testing::ElementsAre(2, 1, 1, 1, 1));
    // Three crossings, each counted for both of its lines: 2 + 1 + 1 + 1 + 1.
    EXPECT_EQ(crossings.count, 6);
    const std::map<int, int> weights{{0, 3}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}};
    EXPECT_EQ(crossings.weightOfPoint, weights);
    EXPECT_EQ(LookOf(crossings.weightOfPoint.at(0)), 2);

    const Crossings none = Crossings::Of(points, {});
    EXPECT_EQ(none.count, 0);
    EXPECT_TRUE(none.weightOfPoint.empty());
}

TEST(UntangleLines, APairListedByBothOfItsPointsIsOneLineUnderThePointThatListsItFirst) {
    LevelData018 level{3, {{{0, 0, 0}, {1, 2}}, {{100, 0, 0}, {0}}, {{0, 100, 0}, {1, 0}}}, {}};
    EXPECT_THAT(LinesOf(level), testing::ElementsAre(PointPair{0, 1}, PointPair{0, 2}, PointPair{2, 1}));
    EXPECT_EQ(KeyOf({2, 1}), PointPair(1, 2));
}

// Move looks at the crossings before the steps left: from one step and no crossing it reaches 0
// steps and still returns Won.
TEST(UntangleSteps, TheMoveThatUntanglesWinsEvenAsTheLastAndALastMoveThatDoesNotLoses) {
    const struct {
        int stepsLeft, crossingsAfter;
        StepCount::Outcome outcome;
    } cases[] = {
        {3, 0, StepCount::Outcome::Won},  // also from a layout that started untangled
        {1, 0, StepCount::Outcome::Won},  // the last move allowed
        {1, 2, StepCount::Outcome::Lost},
        {2, 2, StepCount::Outcome::Playing},
    };
    for (const auto& c : cases) {
        StepCount steps{c.stepsLeft};
        EXPECT_EQ(steps.Move(c.crossingsAfter), c.outcome) << c.stepsLeft << " " << c.crossingsAfter;
        EXPECT_EQ(steps.stepsLeft, c.stepsLeft - 1);
    }
}

// Each axis is held by itself: -900, 900 ends in the corner -600, 400, while in 700, 10 only x
// changes.
TEST(UntangleBoard, KeepsAStarOnTheBoard) {
    EXPECT_EQ(ClampToBoard({700, 10}), Vec2(600, 10));
    EXPECT_EQ(ClampToBoard({-30, -450}), Vec2(-30, -400));
    EXPECT_EQ(ClampToBoard({-900, 900}), Vec2(-600, 400));
    EXPECT_EQ(ClampToBoard({599, -399}), Vec2(599, -399));
}

// The first two "joined to no other point" rows have a point that names itself and one that names
// 2 where the points are 0 and 1. In the row that leaves a line crossed, the first move makes a
// square and the second undoes it: what counts is the layout after the last move.
TEST(UntangleLevelFile, RefusesRowsThatCannotBePlayed) {
    const struct {
        const char *row, *problem;
    } cases[] = {
        {"0 | 0 0 1; 100 0 0 | 0 10 10", "0 is not from 1 to 20"},
        {"2 | 0 0 0; 100 0 0 | 0 10 10", "joined to no other point"},
        {"2 | 0 0 2; 100 0 0 | 0 10 10", "joined to no other point"},
        {"2 | 0 0 1; 700 0 0 | 0 10 10", "700 is not from -600 to 600"},
        {"1 | 0 0 1; 100 0 0 | 0 10 10; 1 20 20", "more moves than are allowed"},
        {"2 | 0 0 1; 100 0 0 | 5 10 10", "5 is not from 0 to 1"},
        {"2 | 0 0 1; 100 0 0", "before the solution"},
        {"2 | 0 0 ; 100 0 0 | 0 10 10", "a field is missing"},
        {"3 | -220 170 1; -350 0 2; 220 -170 3; -220 -170 0 | 1 220 170; 1 -350 0", "leaves a line crossed"},
        {"3 | -220 170 1; 220 170 2; 220 -170 3; -220 -170 0 | 1 220 100", "no line is crossed at the start"},
    };
    // A row that is read without an error is a failure too, and the text of the error has to name
    // the right problem, so a row refused for another reason does not pass.
    for (const auto& c : cases) try {
            kit::ReadLevelText<LevelData018>("levels/tangles", c.row, ReadLevel);
            ADD_FAILURE() << c.row;
        } catch (const kit::LevelError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.problem)) << c.row;
        }
    // A square whose two stars on the right are swapped: the solution swaps them back.
    const auto level = kit::ReadLevelText<LevelData018>(
                           "t", "2 | 0 0 1; 100 -100 2; 100 0 3; 0 -100 0 | 1 100 0; 2 100 -100", ReadLevel)
                           .at(0);
    // Between the two moves both stars stand at 100, 0; the layout holds only where each one ends.
    EXPECT_THAT(level.SolvedLayout(),
                testing::ElementsAre(Vec3{0, 0, 0}, Vec3{100, 0, 0}, Vec3{100, -100, 0}, Vec3{0, -100, 0}));
}

// Points are looked up anew by each helper, because every level change replaces the nodes. Drags
// go through screen positions, so they pass the same press, drag and release handling as a
// player's.
class UntangleRules : public GameWorldTest {
protected:
    void SetUp() override { Open("untangle_lines"); }

    static GameManager& game() { return *World::Find<GameManager>(); }
    static Node Point(int i) { return game().levelPanel.ChildAt(i); }
    static Vec2 ScreenOf(Vec2 anchored) { return LocalToScreen(game().levelPanel, anchored); }
    static std::string Steps() { return game().stepNumberText->text; }
    static void DragTo(int point, Vec2 anchored) { Drag(LocalToScreen(Point(point)), ScreenOf(anchored)); }
    /// A move of a star that the solution leaves alone, to where it keeps its crossings.
    static void WasteAMove() {
        // Twenty units up is a real drag and so costs a step, yet too little to change which lines
        // cross in the levels where it is used.
        const Vec2 at = Point(0).anchoredPosition();
        DragTo(0, at + Vec2{0, 20});
    }
    static void PlaySolution() {
        // The list is bound once, before the first drag, so a winning last move that raises
        // CurrentLevel does not switch the loop to another level's solution.
        for (const SolutionMove& move : game().level().solution) DragTo(move.point, move.to);
    }
    // The pair must have its smaller number first, as the map is keyed that way and at() throws
    // otherwise. A material that is none of the game's gives 3, which no look equals.
    static int LookOfLine(PointPair pair) {
        const auto& material = game().lines().at(pair)->node().Get<LineRenderer>().material;
        return static_cast<int>(std::ranges::find(game().materials, material) - game().materials.begin());
    }
};

// Replays each recorded solution on bare positions, without the scene, and so covers levels that
// the other tests never drag through by hand.
TEST_F(UntangleRules, EveryLevelStartsCrossedAndItsRecordedSolutionUntanglesItWithMovesToSpare) {
    const std::vector<LevelData018>& levels = game().levels();
    ASSERT_GE(levels.size(), 15u);
    for (size_t index = 0; index < levels.size(); ++index) {
        const LevelData018& level = levels[index];
        const std::vector<PointPair> lines = LinesOf(level);
        std::vector<Vec3> layout;
        for (const PointData& point : level.pointDatas) layout.push_back(point.pointPos);
        EXPECT_GT(Crossings::Of(layout, lines).count, 0) << "level " << index + 1;
        // Strictly fewer, so that a player can make at least one wrong move and still win.
        EXPECT_LT(level.solution.size(), static_cast<size_t>(level.stepNumber)) << "level " << index + 1;
        // Stars never lie on one another on the way, so a press finds the star that it means.
        for (const SolutionMove& move : level.solution) {
            for (size_t a = 0; a < layout.size(); ++a)
                for (size_t b = a + 1; b < layout.size(); ++b)
                    EXPECT_GE(glm::distance(layout[a], layout[b]), 150) << "level " << index + 1;
            layout[move.point] = Vec3{move.to, 0};
        }
        // The layout built here move by move has to agree exactly with the one that the level
        // works out for itself.
        EXPECT_EQ(layout, level.SolvedLayout());
        EXPECT_EQ(Crossings::Of(layout, lines).count, 0) << "level " << index + 1;
        // A target off the board would be clamped during play, and the star would then stand
        // elsewhere than the solution says.
        for (const Vec3& point : layout) EXPECT_EQ(Vec2(point), ClampToBoard(point)) << "level " << index + 1;
    }
}

TEST_F(UntangleRules, ALevelIsBuiltWithOneLineAPairAndShowsItsLevelStepsAndCrossings) {
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(game().levelText->text, "第1关");
    EXPECT_EQ(Steps(), "剩余步数：3");
    const LevelData018& level = game().level();
    ASSERT_EQ(game().levelPanel.childCount(), std::ssize(level.pointDatas));
    for (int i = 0; i < game().levelPanel.childCount(); ++i)
        EXPECT_EQ(Point(i).anchoredPosition(), Vec2(level.pointDatas[i].pointPos));
    ASSERT_EQ(game().lines().size(), 4u);
    // The last star lists the first, which lists the second: the square's four sides.
    EXPECT_EQ(game().lines().at({0, 3})->node().parent(), Point(3));
    EXPECT_EQ(game().lines().at({0, 3})->targetPoint, Point(0));
    // Its second star pulls two sides across each other.
    EXPECT_EQ(game().crossings().count, 2);
    EXPECT_EQ(LookOfLine({1, 2}), 1);
    EXPECT_EQ(LookOfLine({0, 3}), 1);
    EXPECT_EQ(LookOfLine({0, 1}), 0);
    const std::vector<DragItem*> points = game().points();
    EXPECT_EQ(points[1]->look(), 1);
    EXPECT_EQ(points[1]->midPoint->sprite->name, "star_worried");
}

// A tap raises the press and release handlers, but the step is spent in the handler for a drag's
// end, which a tap never reaches.
TEST_F(UntangleRules, ADragMovesAStarInsideTheBoardAndCountsAsAMoveButATapDoesNot) {
    Tap(Point(0));
    EXPECT_EQ(Steps(), "剩余步数：3");
    DragTo(0, {800, 120});
    // The clamped coordinate is exactly the board's edge; the other one has been to the screen and
    // back, so it is compared with a tolerance.
    EXPECT_EQ(Point(0).anchoredPosition().x, 600);
    EXPECT_NEAR(Point(0).anchoredPosition().y, 120, 0.01f);
    EXPECT_EQ(Steps(), "剩余步数：2");
    DragTo(0, {-100, -500});
    EXPECT_NEAR(Point(0).anchoredPosition().x, -100, 0.01f);
    EXPECT_EQ(Point(0).anchoredPosition().y, -400);
    EXPECT_EQ(Steps(), "剩余步数：1");
}

// Sends the press, the movement and the release one by one, so that the state can be read while
// the star is still held.
TEST_F(UntangleRules, TheLooksFollowAStarWhileItIsDraggedAndTheMoveThatUntanglesWins) {
    const SolutionMove move = game().level().solution.at(0);
    PostInput(input_event::MouseButton{0, true, LocalToScreen(Point(move.point))});
    RunFrames(1);
    for (int frame = 1; frame <= 6; ++frame) {
        // Each step starts from where the star is now, so it covers a share of what is left: a
        // sixth, then a third, and the whole rest at 6/6, which puts the pointer on the target.
        PostInput(input_event::MouseMove{Lerp(LocalToScreen(Point(move.point)), ScreenOf(move.to), frame / 6.f)});
        RunFrames(1);
    }
    EXPECT_EQ(game().crossings().count, 0);
    EXPECT_EQ(LookOfLine({1, 2}), 0);
    EXPECT_EQ(game().points()[1]->midPoint->sprite->name, "star_calm");
    // Nothing is crossed any more, but the level is judged only when the drag ends, so there is no
    // panel before the release.
    EXPECT_FALSE(play.levelPanel);
    PostInput(input_event::MouseButton{0, false, ScreenOf(move.to)});
    RunFrames(1);

    ASSERT_TRUE(play.levelPanel);
    EXPECT_TRUE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->message, "第1关，恭喜闯关成功!");
    EXPECT_EQ(play.levelPanel->button, "闯下一关");
    play.PressPanelButton();
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(game().levelText->text, "第2关");
    EXPECT_EQ(game().levelPanel.childCount(), std::ssize(game().level().pointDatas));
    // The old level's nodes wait under recoveryRoot for their delayed destruction; one frame has
    // to pass before it is empty.
    RunFrames(1);
    EXPECT_EQ(game().recoveryRoot.childCount(), 0);
    EXPECT_EQ(play.replays, 0);
}

// The first level allows three moves and needs one, so two wasted moves make the solution the last
// move allowed.
TEST_F(UntangleRules, TheLastMoveWinsWhenItUntanglesAndOtherwiseLosesAndALossPlaysTheGameAgain) {
    WasteAMove();
    WasteAMove();
    EXPECT_FALSE(play.levelPanel);
    PlaySolution();
    ASSERT_TRUE(play.levelPanel);
    EXPECT_TRUE(play.levelPanel->won);
    play.PressPanelButton();

    // The kite: three moves, none of them the one that untangles it.
    for (int move = 0; move < 2; ++move) WasteAMove();
    EXPECT_EQ(Steps(), "剩余步数：1");
    EXPECT_FALSE(play.levelPanel);
    WasteAMove();
    ASSERT_TRUE(play.levelPanel);
    EXPECT_FALSE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->message, "第2关，闯关失败!");
    EXPECT_EQ(play.levelPanel->button, "重玩");
    play.PressPanelButton();
    // The loss rebuilds the level that was lost, with its three steps back, and then asks for the
    // replay. Here that request is only counted, so level 2 stays on show; the app's test below
    // sees the return to level 1.
    EXPECT_EQ(play.replays, 1);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(Steps(), "剩余步数：3");
}

using UntangleBot = GameWorldTest;

TEST_F(UntangleBot, WaitsUntilTheGameHasStartedAndHasALevel) {
    // As just after a press has loaded it.
    Open("untangle_lines", 0);
    const kit::Bot& bot = *kit::BotOf("untangle_lines");
    // The levels are loaded in OnStarted, and until then level() throws, so the bot has to answer
    // with nothing instead of a move.
    EXPECT_FALSE(bot().has_value());
    RunFrames(1);
    EXPECT_TRUE(bot().has_value());
}

// The limit of 12 drags a level turns a bot that never finishes into a failed assertion instead of
// an endless loop.
TEST_F(UntangleRules, TheBotWinsEveryLevelAndAfterTheLastTheFirstComesAgain) {
    const kit::Bot& bot = *kit::BotOf("untangle_lines");
    for (int level = 1; level <= game().levelCount(); ++level) {
        for (int move = 0; move < 12 && !play.levelPanel; ++move) {
            const kit::BotMove drag = bot().value();
            Drag(drag.from, drag.to);
        }
        ASSERT_TRUE(play.levelPanel) << "level " << level;
        EXPECT_TRUE(play.levelPanel->won) << "level " << level;
        play.PressPanelButton();
    }
    // The last win raises CurrentLevel to levelCount(), and InitLevel wraps it to 0, shown as
    // level 1. That is no replay and no game over, as the counts below confirm.
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(play.replays, 0);
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(play.result, 0);
}

class UntangleLines : public OnScreens {
protected:
    static GameManager& Game() { return The<GameManager>(); }
    std::string Words(const char* cn, const char* en) const { return GetParam().english ? en : cn; }
    void PlayLevel() {
        const kit::Bot& bot = *kit::BotOf("untangle_lines");
        for (int move = 0; move < 12 && !QZController::UI->levelCompletePanel.active(); ++move) {
            const auto drag = bot();
            // A failed assertion here leaves only this helper, not the test that called it, so the
            // test's own checks have to notice that the level was not won.
            ASSERT_TRUE(drag);
            Drag(drag->from, drag->to, drag->seconds);
        }
        Step(0.4f);
    }
};

TEST_P(UntangleLines, IsPlayedByDraggingStarsUntilNoLineCrossesAndALossPlaysTheGameAgain) {
    Enter("untangle_lines", GetParam().stage);
    ExpectClearOfTheFrame({Game().levelPanel, Game().stepNumberText->node().parent()});
    Tap("Rules");
    EXPECT_TRUE(ShowsText(GetParam().english ? "drag it somewhere else" : "把它拖到别的地方"));
    SaveShot("untangle_rules");
    Tap("Rules");
    PlayLevel();
    EXPECT_TRUE(ShowsText(Words("第1关，恭喜闯关成功!", "Level 1 solved!")));
    SaveShot("untangle_won");
    // The panel keeps the stars from the finger.
    const Node star = Game().levelPanel.ChildAt(0);
    const Vec2 before = star.anchoredPosition();
    Drag(ScreenPointOf(star), ScreenPointOf(star) + Vec2{200, 0});
    EXPECT_EQ(star.anchoredPosition(), before);
    // The bot's single winning drag left 2 of 3 moves; the drag over the panel neither moved the
    // star nor spent another.
    EXPECT_TRUE(ShowsText(Words("剩余步数：2", "Moves left: 2")));
    PressLevelButton();
    Step(0.3f);
    EXPECT_TRUE(ShowsText(Words("第2关", "Level 2")));
    SaveShot("untangle_play");

    // Three moves that leave the kite tangled.
    for (int move = 0; move < 3; ++move) {
        const Node first = Game().levelPanel.ChildAt(0);
        Drag(ScreenPointOf(first), ScreenPointOf(first) + Vec2{0, 20});
    }
    Step(0.4f);
    EXPECT_TRUE(ShowsText(Words("第2关，闯关失败!", "Level 2: out of moves!")));
    SaveShot("untangle_lost");
    PressLevelButton();
    // The whole game again, from its first level.
    ASSERT_TRUE(StepUntil([this] { return ShowsText(Words("第1关", "Level 1")); }, 10));
    Settle();
    // The replay after the loss has filed one game record, with score 0; leaving through the
    // return button adds the second.
    ASSERT_EQ(server().GameRecords().size(), 1u);
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 0);

    Tap("Bar/Return");
    Settle();
    EXPECT_EQ(SceneName(), "mainscene");
    EXPECT_EQ(server().GameRecords().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Screens, UntangleLines, ScreensOf(3, 4), NameOfScreen);

class UntangleLinesOverGratings : public AppTest {};

TEST_F(UntangleLinesOverGratings, TheNightSkyStepsAsideAndTheLargestPicturesStarsStayClearOfTheFrame) {
    Enter("untangle_lines", 4);
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("untangle_4");
    GameManager& game = The<GameManager>();
    // Jumps straight to the last level. No level has been lost yet, so ContinueGame only rebuilds
    // and asks for no replay.
    game.CurrentLevel = game.levelCount() - 1;
    game.ContinueGame();
    Step(0.2f);
    std::vector<Node> stars;
    for (const DragItem* star : game.points()) stars.push_back(star->node());
    ExpectClearOfTheFrame(stars);
    SaveShot("untangle_last_4");
}

}  // namespace
}  // namespace orvanta::untangle_lines
