/*
 * Checks the one-stroke game at three depths: the rules as plain functions, a Drawing on its own,
 * and the running game, first in a test world and then in the app. The rule tests show that a
 * Stroke survives being turned into Way records and back, and the later tests rely on that when
 * they ask SolutionOf which nodes to tap. The running game is played by taps at ScreenPointOf,
 * often by the registered bot. The selected level and the time scale are shared statics: a test
 * sets the level before it opens the game and puts the scale back to 1 afterwards.
 */
#include <numeric>
#include <set>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "stroke_game.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::one_stroke {
namespace {

/// The example figure over the nodes 12, 13 and 23, drawn 13 → 23 → 13 → 12 → 23, the last pass one-way.
const Stroke kExample{{13, 23, 13, 12, 23}, {false, false, false, true}};

// Positions are sums of thirds in floats, so they are compared within a tolerance, each axis by
// itself.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

// Columns are 0.6667 apart and rows 0.4667. A multiple of ten ends its row by number but lies one
// step left of the row's first node: 10 is at -2 - 0.6667 in the row of 1 to 9, and 100 is nine
// rows further down, at 3.7 - 9 * 0.4667 = -0.5.
TEST(OneStrokeRules, NodesLieTenARowWithTheTenthAtTheLeft) {
    for (const auto& [node, at] : {std::pair{1, Vec2{-2.0f, 3.7f}},
                                   {9, {3.3333333f, 3.7f}},
                                   {10, {-2.6666667f, 3.7f}},
                                   {11, {-2.0f, 3.2333333f}},
                                   {20, {-2.6666667f, 3.2333333f}},
                                   {100, {-2.6666667f, -0.4999998f}}})
        ExpectNear(NodePosition(node), at);
    EXPECT_TRUE(IsHintLevel(1, 16));
    EXPECT_FALSE(IsHintLevel(1, 17));
    for (const int level : {28, 36, 42}) EXPECT_TRUE(IsHintLevel(10, level));
    EXPECT_FALSE(IsHintLevel(11, 16));
}

TEST(OneStrokeRules, AStrokeGivesOneRecordAPairWithItsStepsAndBack) {
    const std::vector<Way> ways = WaysOf(kExample);
    // Four passes give three records, since 13 and 23 are joined twice. That record has 2 as its
    // pass count, 0 as its step, and its steps in the text: step 1 from its first end, step 2 from
    // the other. The single passes carry steps 3 and 4 directly, and the 2 near the end of the
    // last one marks it as one-way.
    const std::vector<Way> expected = {{13, 23, 0, 2, 1, "1_s,2_o"}, {13, 12, 3, 1, 1, ""}, {12, 23, 4, 1, 2, ""}};
    EXPECT_EQ(ways, expected);
    const Stroke back = SolutionOf(ways);
    EXPECT_EQ(back.nodes, kExample.nodes);
    EXPECT_EQ(back.oneWay, kExample.oneWay);
}

TEST(OneStrokeRules, HintsNumberThreeStepsARequestAtTheNodesWhereTheStrokeIs) {
    const std::vector<Way> ways = WaysOf(kExample);
    // Step n runs from the n-th node of the stroke to the next, so three steps number four nodes.
    // The second request begins at step 4 and names node 12 again as its start; it stops at 5
    // because the stroke has only four passes, which also leaves the third request empty.
    EXPECT_EQ(HintSteps(ways, 1), (std::map<int, int>{{1, 13}, {2, 23}, {3, 13}, {4, 12}}));
    EXPECT_EQ(HintSteps(ways, 2), (std::map<int, int>{{4, 12}, {5, 23}}));
    EXPECT_TRUE(HintSteps(ways, 3).empty());
    // An edge drawn at step 2 from its first end and at step 5 back.
    const std::vector<Way> twice = {
        {1, 2, 1, 1, 1, ""}, {2, 3, 0, 2, 1, "2_s,5_o"}, {3, 4, 3, 1, 1, ""}, {4, 3, 4, 1, 1, ""}};
    // The whole stroke is 1, 2, 3, 4, 3, 2. Node 3 is therefore numbered 3 in the first request
    // and 5 in the second, where the text's "5_o" has to be read from the far end.
    EXPECT_EQ(HintSteps(twice, 1).at(2), 2);
    EXPECT_EQ(HintSteps(twice, 1).at(3), 3);
    EXPECT_EQ(HintSteps(twice, 2).at(5), 3);
    EXPECT_EQ(HintSteps(twice, 2).at(6), 2);
}

TEST(OneStrokeRules, TheSolverFindsAStrokeOnlyWhereOneExists) {
    EXPECT_TRUE(Solve(WaysOf(kExample)).has_value());
    // A star of three edges has three odd nodes.
    EXPECT_FALSE(Solve({{1, 2}, {1, 3}, {1, 11}}).has_value());
    // Two one-way edges that both leave node 1 cannot follow each other.
    EXPECT_FALSE(Solve({{1, 2, 0, 1, 2}, {1, 3, 0, 1, 2}}).has_value());
    // With the first edge turned round, 2 to 1 leads into 1 to 3.
    EXPECT_TRUE(Solve({{2, 1, 0, 1, 2}, {1, 3, 0, 1, 2}}).has_value());
}

/// Taps each node of a stroke on a fresh drawing.
Drawing Replayed(const std::vector<Way>& ways, const std::vector<int>& nodes) {
    Drawing drawing(ways, colors::kWhite);
    for (const int node : nodes) {
        // The first press only sets the anchor and each later one draws a pass, so n nodes give n
        // - 1 passes. The release ends the hold before the next press.
        drawing.Press(NodePosition(node));
        drawing.Release();
    }
    return drawing;
}

TEST(OneStrokeLevels, AStrokeThatDrawsNoFigureOrOneThatItCannotRedrawDoesNotRead) {
    const auto read = [](const char* row) { return kit::ReadLevelText<Stroke>("x", row, ReadStroke); };
    // The mark stands before the node that a one-way pass leads to: here only the pass from 1 to 2
    // is one-way, and the other two close the triangle.
    EXPECT_EQ(read("1 >2 12 1").at(0).nodes.size(), 4u);
    // Node 2 lies between 1 and 3. From 12 to 34 the line goes two rows down and two columns
    // across, right over 23.
    const std::pair<const char*, const char*> kRefused[] = {
        {"1 3", "an edge may not pass over another node or join a node to itself"},
        {"12 34", "an edge may not pass over another node or join a node to itself"},
        {"5 5", "an edge may not pass over another node or join a node to itself"},
        {"5", "a figure needs one edge at least"},
        // Drawn back, a one-way edge would have to be drawn against its way.
        {"1 >2 1", "a one-way edge is drawn once"},
        {"1 2 >1", "a one-way edge is drawn once"},
    };
    for (const auto& [row, why] : kRefused) {
        try {
            read(row);
            // Reached only when the row was read without an error.
            ADD_FAILURE() << row;
        } catch (const kit::LevelError& error) {
            // Only the end of the message is compared, so the reason is checked apart from
            // whatever the reader puts before it.
            EXPECT_THAT(error.what(), testing::EndsWith(why)) << row;
        }
    }
    // Back and forth over one edge, as many passes as the game has seconds, and one more.
    std::string stroke = "1";
    // Odd passes go to 2 and even ones back to 1. With an even number of seconds the row ends at
    // 1, so the extra pass to 2 below is a proper edge and only the number of passes can refuse
    // it.
    for (int pass = 1; pass <= kGameSeconds; ++pass) stroke += pass % 2 ? " 2" : " 1";
    EXPECT_NO_THROW(read(stroke.c_str()));
    EXPECT_THROW(read((stroke + " 2").c_str()), kit::LevelError);
}

TEST(OneStrokeDrawing, BeforeTheFirstPassAPressMovesTheAnchorAndATargetDrawsAtOnce) {
    Drawing drawing(WaysOf(kExample), colors::kWhite);
    drawing.Press(NodePosition(12));
    EXPECT_EQ(drawing.anchor(), NodePosition(12));
    drawing.Release();
    drawing.Press(NodePosition(13));  // 13 is a target of 12: drawn at once, no drag needed
    // Passes hold indices into the ways, not step numbers: 1 is the record from 13 to 12, drawn
    // here against its written direction, which an edge that is not one-way allows.
    EXPECT_EQ(drawing.passes(), std::vector<int>{1});
    EXPECT_TRUE(drawing.started());
    drawing.Release();
    // Far from the marker and on no target: nothing.
    drawing.Press(NodePosition(12));
    // The marker is at 13, and its only edge to 12 is used up. Once a pass is drawn, a press
    // elsewhere no longer moves the anchor either.
    EXPECT_EQ(drawing.passes().size(), 1u);
    // Dragging over a node that is no target neither draws nor anchors.
    Drawing dragged(WaysOf(kExample), colors::kWhite);
    dragged.Press(NodePosition(13));
    // Hold tells whether it drew a pass. A tenth of a unit is well short of the next node, 0.6667
    // away.
    EXPECT_FALSE(dragged.Hold(NodePosition(13) + Vec2{0.1f, 0}));
    EXPECT_TRUE(dragged.Hold(NodePosition(23)));
    EXPECT_EQ(dragged.marker().position, NodePosition(23));
}

TEST(OneStrokeDrawing, AOneWayEdgeIsOfferedFromItsFirstEndOnly) {
    Drawing drawing(WaysOf(kExample), colors::kWhite);
    drawing.Press(NodePosition(23));
    // Way 2 leads from 12 to 23, so standing at 23 it must not be among the targets, though the
    // edge is still undrawn.
    for (const Drawing::Dot dot : drawing.targets()) EXPECT_NE(dot.way, 2);
    drawing.Release();
    drawing.Press(NodePosition(12));
    EXPECT_NE(std::ranges::find(drawing.targets(), Drawing::Dot{2, 1}), drawing.targets().end());
}

TEST(OneStrokeDrawing, ADoubleEdgeTurnsRedderThenTakesTheThemeAndUndoWalksBack) {
    const Color theme = Color::Hex(0x47BD5C);
    Drawing drawing(WaysOf(kExample), theme);
    // An edge that needs two passes starts in another colour than a single one. It counts as
    // connected, and takes the full theme colour, only after its second pass.
    EXPECT_EQ(drawing.colour(0), kOpenRed);
    EXPECT_EQ(drawing.colour(1), kOpenGrey);
    drawing.Press(NodePosition(13));
    drawing.Hold(NodePosition(23));
    EXPECT_FLOAT_EQ(drawing.colour(0).a, 0.8f);
    EXPECT_FALSE(drawing.connected(0));
    drawing.Hold(NodePosition(13));
    EXPECT_TRUE(drawing.connected(0));
    EXPECT_EQ(drawing.colour(0), theme);
    drawing.Hold(NodePosition(12));
    EXPECT_EQ(drawing.colour(1), theme);
    drawing.Release();
    // Node 50 is not part of the figure, so the marker positions checked after each undo come from
    // the pass taken back and not from this argument.
    drawing.Undo(NodePosition(50));
    EXPECT_EQ(drawing.colour(1), kOpenGrey);
    EXPECT_EQ(drawing.marker().position, NodePosition(13));
    drawing.Undo(NodePosition(50));
    EXPECT_FALSE(drawing.connected(0));
    // One of the two passes is still drawn, so the edge goes back to its half-drawn look and not
    // to the open red.
    EXPECT_EQ(drawing.connectTime(0), 1);
    EXPECT_FLOAT_EQ(drawing.colour(0).a, theme.a - 0.2f);
    EXPECT_EQ(drawing.marker().position, NodePosition(23));
    // The targets of the node that the marker went back to are offered again.
    drawing.Press(NodePosition(13));
    EXPECT_EQ(drawing.passes().size(), 2u);
    drawing.Undo(NodePosition(50));
    drawing.Undo(NodePosition(50));
    EXPECT_TRUE(drawing.passes().empty());
    EXPECT_FALSE(drawing.started());
    // With the last pass gone the anchor is dropped as well. Otherwise the next press on 12, a
    // neighbour of 13, would draw a pass instead of setting a new start.
    EXPECT_FALSE(drawing.marker().enabled);
    drawing.Press(NodePosition(12));  // anywhere again
    EXPECT_EQ(drawing.anchor(), NodePosition(12));
}

class OneStrokeWorld : public GameWorldTest {
protected:
    // Looks the game up at each call, so no reference is kept from one figure to the next. A scene
    // with the game must be open.
    static OneStrokeGame& Game() { return *World::Find<OneStrokeGame>(); }
    void OpenGame(int level = 1) {
        LevelData::levelSelected = level;
        Open("113YiBiHuaXian");
        RunFrames(2);
    }
    static void TapNode(int node) { Tap(Game().ScreenPointOf(NodePosition(node))); }
    void DrawWithTheBot() {
        const kit::Bot& bot = *kit::BotOf("one_stroke");
        // The limit ends the loop if the bot makes no headway. Asking for a move only while the
        // game is playing matters, because the bot has none otherwise and value() would throw.
        for (int move = 0; move < 80 && Game().playing(); ++move) Tap(bot().value().from);
    }
};

TEST_F(OneStrokeWorld, FiftyFiguresEachDrawnByItsOwnStrokeAndByTheSolversAndNoTwoAlike) {
    OpenGame();
    const std::vector<Stroke> figures = kFigures.Load();
    ASSERT_EQ(std::ssize(figures), kLevelsPerPackage);
    std::set<std::vector<int>> distinct;
    int doubles = 0, oneWays = 0;
    for (size_t i = 0; i < figures.size(); ++i) {
        const std::vector<Way> ways = WaysOf(figures[i]);
        EXPECT_EQ(SolutionOf(ways).nodes, figures[i].nodes) << i + 1;
        EXPECT_TRUE(Replayed(ways, figures[i].nodes).complete()) << "level " << i + 1;
        const auto solved = Solve(ways);
        ASSERT_TRUE(solved) << "level " << i + 1;
        // The solver may find another route than the figure's own, so its answer is judged by
        // drawing it and not by comparing nodes.
        EXPECT_TRUE(Replayed(ways, *solved).complete()) << "level " << i + 1;
        for (const Way& way : ways) {
            doubles += way.pathTag >= 2;
            oneWays += way.oneWay();
        }
        distinct.insert(figures[i].nodes);
    }
    EXPECT_EQ(distinct.size(), figures.size());
    EXPECT_GT(doubles, 20);
    EXPECT_GT(oneWays, 20);
}

TEST_F(OneStrokeWorld, TheClockShows239AfterASecondAndEndsTheGameAtZero) {
    OpenGame();
    EXPECT_FALSE(play.shown.contains(kit::Slot::Time));
    // A little over one second, so that exactly one tick has passed: 240 - 1 = 239.
    RunSeconds(1.05f);
    EXPECT_EQ(play.shown[kit::Slot::Time], "239");
    EXPECT_EQ(play.shown[kit::Slot::Score], "0");
    EXPECT_EQ(play.shown[kit::Slot::Level], "1");
    // Each second drops what a frame brings beyond it.
    RunSeconds(235);
    EXPECT_EQ(play.gameOvers, 0);
    // Because the excess of each tick is dropped, 240 ticks take somewhat longer than 240 seconds.
    // After about 236 seconds the game must still run, and up to ten more are allowed for its end.
    ASSERT_TRUE(RunUntil([&] { return play.gameOvers > 0; }, 10));
    EXPECT_EQ(play.shown[kit::Slot::Time], "0");
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
}

TEST_F(OneStrokeWorld, EveryFigureOnTheScreenAndTheBotDrawsOneAfterAnotherForTenPointsEach) {
    OpenGame(48);
    // Four rounds from level 48 play 48, 49, 50 and then 50 again, since there is no figure after
    // it.
    for (int level = 48; level <= 51; ++level) {
        for (const Way& way : Game().drawing().ways())
            for (const int node : {way.from, way.to}) {
                const Vec2 at = Game().ScreenPointOf(NodePosition(node));
                EXPECT_TRUE(at.x > 0 && at.x < 1920 && at.y > 0 && at.y < 1080) << node;
            }
        DrawWithTheBot();
        ASSERT_TRUE(Game().drawing().complete()) << level;
        // The two waits bracket the delay before the panel: still closed after 1.1 seconds, open
        // by 1.3.
        RunSeconds(1.1f);
        EXPECT_FALSE(play.levelPanel);
        RunSeconds(0.2f);
        ASSERT_TRUE(play.levelPanel) << level;
        EXPECT_EQ(play.levelPanel->message, "你真棒！");
        EXPECT_EQ(play.levelPanel->button, "下一关");
        play.PressPanelButton();
        RunFrames(3);
        // The score carries over from figure to figure: 10 after the first round, 40 after the
        // fourth.
        EXPECT_EQ(play.shown[kit::Slot::Score], std::to_string((level - 47) * 10));
    }
    // The last figure is played again.
    EXPECT_EQ(LevelData::levelSelected, 50);
    EXPECT_EQ(play.shown[kit::Slot::Level], "50");
}

TEST_F(OneStrokeWorld, EveryFigureOfThePackageIsWonByTheBotsTaps) {
    OpenGame();
    for (int level = 1; level <= kLevelsPerPackage; ++level) {
        DrawWithTheBot();
        ASSERT_TRUE(Game().drawing().complete()) << level;
        ASSERT_TRUE(RunUntil([&] { return play.levelPanel.has_value(); }, 2)) << level;
        play.PressPanelButton();
        RunFrames(2);
    }
}

TEST_F(OneStrokeWorld, AHintLevelGrantsHintsOnceAndHintsNumberTheNodesAndCostOne) {
    OpenGame(16);
    Tap(World::Find<OneStrokeGame>()->node().parent().Find("Controls/Hint"));
    EXPECT_EQ(Game().hints(), kStartHints - 1);
    RunSeconds(3);
    const Stroke stroke = SolutionOf(Game().drawing().ways());
    // A node that the stroke visits more than once can have several numbers, so only the first is
    // compared.
    EXPECT_EQ(Game().LabelOf(stroke.nodes[0]).front(), "1");
    EXPECT_EQ(Game().LabelOf(stroke.nodes[1]).front(), "2");
    DrawWithTheBot();
    RunSeconds(1.3f);
    // One hint was spent and three are granted for the win: 10 - 1 + 3 = 12, the total that the
    // saved file must show.
    EXPECT_EQ(Game().hints(), kStartHints - 1 + 3);
    EXPECT_EQ(Game().wonText(), "Congrats! You got 3 free hints");
    const std::string saved = ReadFile(DataFolder() / kProgressFile).value_or("");
    // The line break belongs to the match: it makes sure that nothing follows 16 in the list, and
    // below that 12 is the whole number.
    EXPECT_TRUE(Contains(saved, "levelcross 1 0,16\n")) << saved;
    EXPECT_TRUE(Contains(saved, "totalhints 12\n")) << saved;
    play.PressPanelButton();
    RunFrames(2);
    EXPECT_EQ(LevelData::levelSelected, 17);
}

TEST_F(OneStrokeWorld, APressOnTheControlsDrawsNothingAndRestartKeepsScoreAndTime) {
    OpenGame();
    const Stroke stroke = SolutionOf(Game().drawing().ways());
    TapNode(stroke.nodes[0]);
    TapNode(stroke.nodes[1]);
    ASSERT_EQ(Game().drawing().passes().size(), 1u);
    Tap(World::Find<OneStrokeGame>()->node().parent().Find("Controls/Undo"));
    EXPECT_TRUE(Game().drawing().passes().empty());
    // Taps the first edge from its other end. Drawn both ways, it is used up at the second tap and
    // the third does nothing; one-way, the second tap only moves the anchor and the third draws
    // it. For an edge needing one pass, both leave a single pass.
    TapNode(stroke.nodes[1]);
    TapNode(stroke.nodes[0]);
    TapNode(stroke.nodes[1]);
    EXPECT_EQ(Game().drawing().passes().size(), 1u);
    // While the game stands still, presses draw nothing.
    Time::scale = 0;
    TapNode(stroke.nodes[2]);
    // The scale is shared by the whole program and must be back at 1 before the seconds below can
    // count.
    Time::scale = 1;
    EXPECT_EQ(Game().drawing().passes().size(), 1u);
    RunSeconds(2);
    Tap(World::Find<OneStrokeGame>()->node().parent().Find("Controls/Restart"));
    RunFrames(2);
    EXPECT_TRUE(Game().drawing().passes().empty());
    // The two seconds that ran before the restart stay spent: 240 - 2 = 238.
    EXPECT_EQ(Game().secondsLeft(), 238);
    EXPECT_EQ(play.shown[kit::Slot::Score], "0");
}

class OneStroke : public AppTest {
protected:
    static OneStrokeGame& Game() { return The<OneStrokeGame>(); }
    void DrawWithTheBot() {
        const kit::Bot& bot = *kit::BotOf("one_stroke");
        for (int move = 0; move < 80 && Game().playing(); ++move) {
            Tap(bot().value().from);
            Step(0.05f);
        }
    }
};

TEST_F(OneStroke, TwoFiguresAreDrawnByTapsAndTheTimeEndsTheGameWithItsRecord) {
    LevelData::levelSelected = 1;
    Enter("one_stroke", 3);
    Step(0.5f);
    DrawWithTheBot();
    // Longer than the delay of the level panel, whose button is pressed next.
    Step(1.5f);
    EXPECT_TRUE(ShowsText("你真棒"));
    PressLevelButton();
    Step(0.5f);
    EXPECT_EQ(Score(), 10);
    DrawWithTheBot();
    Step(1.5f);
    PressLevelButton();
    Step(0.5f);
    EXPECT_EQ(Score(), 20);
    // The clock is not wound up again between figures, so the time left from the first two is
    // enough to wait for. The third figure stays undrawn.
    ASSERT_TRUE(StepUntil([] { return Game().secondsLeft() == 0; }, 240));
    Step(0.5f);
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_TRUE(QZController::UI->GameOverPanel.active());
    SaveShot("one_stroke_end");
    Leave();
    // The record reaches the server some time after the game is left, so the test waits for it.
    ASSERT_TRUE(StepUntil([this] { return server().GameRecords().size() == 1; }, 5));
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 20);
}

class OneStrokeScreens : public OneStroke, public testing::WithParamInterface<int> {
protected:
    OneStrokeScreens() {
        // Odd parameters take the 4:3 screen and those from 2 up take English: 0 is wide Chinese,
        // 1 is 4:3 Chinese, 2 is wide English and 3 is 4:3 English. This is set in the
        // constructor, which runs before SetUp.
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(OneStrokeScreens, TheFigureFitsAndAHalfDrawnStrokeWithHintsShows) {
    LevelData::levelSelected = 30;
    Enter("one_stroke", GetParam() == 3 ? 4 : 3);
    Step(0.5f);
    const Vec2 screen = Vec2(options.size.value());
    for (const Way& way : Game().drawing().ways())
        for (const int node : {way.from, way.to}) {
            const Vec2 at = Game().ScreenPointOf(NodePosition(node));
            EXPECT_TRUE(at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y) << node;
        }
    const Stroke stroke = SolutionOf(Game().drawing().ways());
    Tap(Game().ScreenPointOf(NodePosition(stroke.nodes[0])));
    // Node 0 is already anchored, so nodes 1 to 4 give four passes. The level must have at least
    // that many.
    for (int i = 1; i <= 4; ++i) {
        Tap(Game().ScreenPointOf(NodePosition(stroke.nodes[i])));
        Step(0.05f);
    }
    EXPECT_EQ(Game().drawing().passes().size(), 4u);
    if (GetParam() == 3) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    Game().ShowHint();
    Step(0.4f);
    PointerDown(Game().ScreenPointOf(NodePosition(stroke.nodes[4])));
    // The finger stops between nodes, less than one column and one row away, so the picture shows
    // a line still being pulled and no fifth pass is drawn.
    PointerMove(Game().ScreenPointOf(NodePosition(stroke.nodes[4]) + Vec2{0.25f, -0.2f}));
    Step(0.1f);
    SaveShot(std::string("one_stroke_") + std::string(GetParam() >= 2 ? "en" : "cn") +
             (GetParam() % 2 ? "_4_3" : "_16_9"));
    PointerUp(Game().ScreenPointOf(NodePosition(stroke.nodes[4]) + Vec2{0.25f, -0.2f}));
    DrawWithTheBot();
    Step(0.6f);
    SaveShot(std::string("one_stroke_won_") + std::to_string(GetParam()));
}

// The end of the range is left out: the parameters are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Screens, OneStrokeScreens, testing::Range(0, 4));

}  // namespace
}  // namespace orvanta::one_stroke
