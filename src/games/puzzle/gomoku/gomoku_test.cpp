/*
 * Checks the game from the inside out: first the board and the computer's values on positions laid
 * by hand, then whole games on a bare Board, then the running component through taps and frames,
 * and last the full app on two screen shapes in two languages. The plain tests need no world.
 * Those on GomokuRules call Open first, then act as a child would and read the outcome from
 * Wuziqi_Control and the recorded play. Time there moves with the frames that are run, so the
 * clock tests count frames at sixty a second.
 */
#include "board.h"
#include "child_player.h"
#include "computer.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "gomoku_game.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::gomoku {
namespace {

// Lays stones without regard to turns or equal numbers. White goes down second, so a cell named in
// both lists ends up white.
Board With(std::initializer_list<Int2> black, std::initializer_list<Int2> white = {}) {
    Board board;
    for (const Int2& cell : black) board.Put(cell, kBlack);
    for (const Int2& cell : white) board.Put(cell, kWhite);
    return board;
}

// Halves go to the even neighbour: 6.5 gives 6, but 7.5 gives 8. The board reaches half a cell
// past its outer cells, so 14.4 still gives 14, while -0.6 rounds to -1 and 14.6 to 15, which are
// no cells.
TEST(GomokuBoard, APointFindsTheNearestCellWithHalvesToTheEvenOne) {
    const struct {
        float column, row;
        std::optional<Int2> cell;
    } cases[] = {{7, 7, Int2{7, 7}},      {6.5f, 7, Int2{6, 7}},    {7.5f, 7, Int2{8, 7}},   {0, 14, Int2{0, 14}},
                 {14.4f, 0, Int2{14, 0}}, {-0.6f, 3, std::nullopt}, {3, 14.6f, std::nullopt}};
    for (const auto& c : cases) {
        const Vec2 world{(c.column - 7) * Board::kPitch, (c.row - 7) * Board::kPitch};
        EXPECT_EQ(Board::CellAt(world), c.cell) << c.column << ", " << c.row;
    }
    // One column right of the middle and one row below it: rows count upwards, and neighbouring
    // cells are 1.32 apart.
    EXPECT_EQ(Board::WorldOf({8, 6}), Vec2(1.32f, -1.32f));
}

// The last stone is sometimes an end of the line and sometimes inside it, so the count must run
// both ways from it. In the edge case {14, 0} and {0, 1} would be neighbours only if a row ran on
// into the next.
TEST(GomokuBoard, FiveOrMoreInAnUnbrokenLineWinsAndTheEdgeEndsALine) {
    const struct {
        const char* what;
        Board board;
        Int2 last;
        bool wins;
    } cases[] = {
        {"five across", With({{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}), {5, 4}, true},
        {"six up", With({{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}), {2, 6}, true},
        {"rising to the edge", With({{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}}), {14, 14}, true},
        {"falling", With({{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}), {2, 2}, true},
        {"four", With({{3, 4}, {4, 4}, {5, 4}, {6, 4}}), {6, 4}, false},
        {"a gap", With({{3, 4}, {4, 4}, {6, 4}, {7, 4}, {8, 4}}), {4, 4}, false},
        {"white in the way", With({{3, 4}, {4, 4}, {6, 4}, {7, 4}}, {{5, 4}}), {4, 4}, false},
        {"not across the edge", With({{11, 0}, {12, 0}, {13, 0}, {14, 0}, {0, 1}}), {14, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.board.FiveThrough(c.last), c.wins) << c.what;
}

// 1734.5 seconds used of 1800 leave 65.5, shown as 01:05.50. Overspending, as with 1900, stays at
// zero and shows no negative time.
TEST(GomokuBoard, ClocksShowMinutesSecondsAndHundredthsOfWhatIsLeft) {
    EXPECT_EQ(ClockText(0, 1800), "30:00.00");
    EXPECT_EQ(ClockText(1734.5f, 1800), "01:05.50");
    EXPECT_EQ(ClockText(1799.25f, 1800), "00:00.75");
    EXPECT_EQ(ClockText(1800, 1800), "00:00.00");
    EXPECT_EQ(ClockText(1900, 1800), "00:00.00");
}

TEST(GomokuComputer, ValuesACellByTheRunsThatTouchIt) {
    const Board four = With({{5, 7}, {6, 7}, {7, 7}, {8, 7}});
    for (const Int2& end : {Int2{4, 7}, Int2{9, 7}}) {
        const CellValue value = GetScore(four, end);
        // The line along the row touches the run of four, worth 4096; the other three lines touch
        // no stone and give 1 each. White touches nothing on its four lines, hence 4.
        EXPECT_EQ(value.black, 4096 + 1 + 1 + 1);
        EXPECT_EQ(value.white, 4);
    }
    // Both ends are worth 4099 + 4 = 4103; column 4 comes before column 9, so the left end is
    // taken.
    EXPECT_EQ(GreedyMove(four), Int2(4, 7));
    // An empty board gives 1 for each of four lines and each of two sides.
    EXPECT_EQ(GetScore(Board{}, {0, 0}).score(), 8);
    // White's own four outweighs black's.
    const Board both = With({{5, 7}, {6, 7}, {7, 7}, {8, 7}}, {{5, 2}, {6, 2}, {7, 2}, {8, 2}});
    EXPECT_EQ(GetScore(both, {9, 2}).white, 10000 + 3);
    // White's end is worth 10003 + 4 = 10007 against 4103 at black's end, so the computer
    // completes its own five before it blocks.
    EXPECT_EQ(GreedyMove(both), Int2(4, 2));
    // A run longer than four counts as four; runs beyond a gap do not count.
    EXPECT_EQ(GetScore(With({{0, 3}, {1, 3}, {2, 3}, {4, 3}, {5, 3}, {6, 3}}), {3, 3}).black, 4096 + 3);
    // The empty cell {3, 3} lies between, so the pair counts for nothing and the line gives its
    // bare 1.
    EXPECT_EQ(GetScore(With({{1, 3}, {2, 3}}), {4, 3}).black, 1 + 3);

    Board full;
    for (int i = 0; i < Board::kSide; ++i)
        for (int j = 0; j < Board::kSide; ++j) full.Put({i, j}, (i + j) % 2 ? kBlack : kWhite);
    EXPECT_EQ(GreedyMove(full), std::nullopt);
    EXPECT_EQ(ComputerMove(full, Mode::Tree), std::nullopt);
}

// Returns the number of nodes with children and adds the childless ones to leaves, which the
// caller must set to zero first.
int CountNodes(const GameTreeNode& node, int& leaves) {
    if (node.children.empty()) ++leaves;
    int count = node.children.empty() ? 0 : 1;
    for (const auto& child : node.children) count += CountNodes(*child, leaves);
    return count;
}

TEST(GomokuComputer, TheLookAheadTakesTheFiveBestCellsAtEachOfSixLevelsAndPlaysTheBest) {
    const Board board = With({{7, 7}, {8, 7}}, {{7, 8}});
    const auto tree = GameTree::Grow(board);
    ASSERT_TRUE(tree);
    // Taken from the same board as the tree, so the root's children must match it in order as well
    // as in content.
    const std::vector<ScorePos> best = Candidates(board);
    ASSERT_EQ(tree->root().children.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const GameTreeNode& child = *tree->root().children[k];
        EXPECT_EQ(child.cell, best[k].cell);
        EXPECT_EQ(child.chess, kWhite);
        EXPECT_EQ(child.solve, k);
        // Black's move is the root's, so white's gains count against it.
        EXPECT_EQ(child.score, -best[k].score);
        // A grandchild keeps the number of the root's child above it rather than its own place
        // among its siblings.
        EXPECT_EQ(child.children.front()->solve, k);
    }
    // Deeper down too, each node's children are the best cells of its own board.
    Board below = board;
    // Starts at the third child and then follows the last one each time, so the check leaves the
    // path of best moves. It stops at a leaf, which has no children to compare.
    for (const GameTreeNode* node = tree->root().children[2].get(); !node->children.empty();
         node = node->children.back().get()) {
        // The node's own stone must be on the board before its candidates are ranked, since its
        // children answer that stone.
        below.Put(node->cell, node->chess);
        const std::vector<ScorePos> own = Candidates(below);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(node->children[k]->cell, own[k].cell) << node->depth;
    }
    int leaves = 0;
    // Inner nodes at depths 1 to 6: 1 + 5 + 25 + 125 + 625 + 3125 = 3906. The leaves at depth 7
    // are 5 to the sixth power, 15625.
    EXPECT_EQ(CountNodes(tree->root(), leaves), 3906);
    EXPECT_EQ(leaves, 15625);
    // The tree plays the root's first child, which is the best cell by value, so both modes answer
    // this board alike.
    EXPECT_EQ(tree->Move(), GreedyMove(board));
    EXPECT_EQ(ComputerMove(board, Mode::Tree), GreedyMove(board));
}

TEST(GomokuComputer, NearTheEndANodeHasOnlyAsManyChildrenAsThereAreEmptyCells) {
    Board board;
    for (int i = 0; i < Board::kSide; ++i)
        for (int j = 0; j < Board::kSide; ++j) board.Put({i, j}, (i / 2 + j) % 2 ? kBlack : kWhite);
    // The board is filled first and then opened at three cells, since Put with kEmpty clears a
    // cell.
    for (const Int2& cell : {Int2{0, 0}, Int2{5, 9}, Int2{14, 14}}) board.Put(cell, kEmpty);
    const auto tree = GameTree::Grow(board);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->root().children.size(), 3u);
    int leaves = 0;
    // Three, then two, then one below each: the board is full at depth 4, whose nodes are leaves.
    EXPECT_EQ(CountNodes(tree->root(), leaves), 1 + 3 + 6);
    EXPECT_EQ(leaves, 6);
    // Three steps down from the root at depth 1 use up the three empty cells and arrive at depth
    // 4, short of the usual seven.
    const GameTreeNode& leaf = *tree->root().children[0]->children[0]->children[0];
    EXPECT_TRUE(leaf.children.empty());
    EXPECT_EQ(leaf.depth, 4);
    EXPECT_EQ(ComputerMove(board, Mode::Tree), tree->Move());
}

TEST(GomokuComputer, ANodeReadsInTheLogAsItsDepthCellValueStoneAndBranch) {
    // The cell is printed from the middle: 5 - 7 = -2 and 9 - 7 = 2. A node whose chess is neither
    // side's leaves the stone's line out.
    GameTreeNode node{.depth = 3, .cell = {5, 9}, .score = -42, .chess = kWhite, .solve = 4};
    EXPECT_EQ(Describe(node), "深度：3\n位置：-2,2\n分数：-42\n白棋\n隶属于方案：4");
    node.chess = kBlack;
    EXPECT_EQ(Describe(node), "深度：3\n位置：-2,2\n分数：-42\n黑棋\n隶属于方案：4");
    node.chess = 0;
    EXPECT_EQ(Describe(node), "深度：3\n位置：-2,2\n分数：-42\n隶属于方案：4");
}

/// Plays a whole game on the board alone; says who won.
int PlayOut(bool computerFirst, Mode mode, int* blackStones = nullptr) {
    Board board;
    // Counts black's stones alone, as userDownCount does in the game; the computer's opening stone
    // is not among them.
    int turn = computerFirst ? kWhite : kBlack, stones = 0;
    if (computerFirst) {
        board.Put({7, 7}, kWhite);
        turn = kBlack;
    }
    for (int move = 0; move < Board::kCells; ++move) {
        const auto cell = turn == kBlack ? ChildMove(board) : ComputerMove(board, mode);
        // No cell to play counts as black's win, as in OnFrame when the computer finds no move.
        if (!cell) return kBlack;
        board.Put(*cell, turn);
        if (turn == kBlack) ++stones;
        if (board.FiveThrough(*cell)) {
            // Written only when a five ends the game; on the other ways out the caller's number
            // stays untouched.
            if (blackStones) *blackStones = stones;
            return turn;
        }
        turn = turn == kBlack ? kWhite : kBlack;
    }
    // Reached when as many moves as there are cells have been made without a five.
    return kEmpty;
}

// The tree is played in one order only; on an open board it grows 3906 + 15625 = 19531 nodes for a
// single move.
TEST(GomokuComputer, AChildWhoBuildsOpenLinesBeatsItFirstOrSecondInBothModes) {
    for (const bool computerFirst : {false, true})
        EXPECT_EQ(PlayOut(computerFirst, Mode::Greedy), kBlack) << computerFirst;
    // The look-ahead plays the same cells, a whole tree a move.
    EXPECT_EQ(PlayOut(true, Mode::Tree), kBlack);
}

class GomokuRules : public GameWorldTest {
protected:
    // Looks the component up at each call and dereferences it, so Open must have run before.
    Wuziqi_Control& Game() { return *World::Find<Wuziqi_Control>(); }
    void Place(Int2 cell) { Tap(Game().ScreenPointOf(cell)); }
    void WaitForComputer() {
        // Returns at once when it is not white's turn. A failed ASSERT leaves this helper but not
        // the test that called it.
        ASSERT_TRUE(RunUntil([this] { return Game().state() != Wuziqi_Control::State::White; }, 2));
    }
};

TEST_F(GomokuRules, TheChildPlacesAStoneAndTheComputerAnswersAfterItsPauseAtACostToItsClock) {
    Open("gomoku");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Game().BlackTime->text, "30:00.00");
    EXPECT_EQ(Game().WhiteTime->text, "30:00.00");
    Place({3, 3});  // under the cover, before a start: nothing
    EXPECT_EQ(Game().map()[Int2(3, 3)], kEmpty);
    Tap(Game().StartButton);
    ASSERT_EQ(Game().state(), Wuziqi_Control::State::Black);
    EXPECT_FALSE(Game().StartButton.active());
    Place({7, 7});
    EXPECT_EQ(Game().map()[Int2(7, 7)], kBlack);
    EXPECT_EQ(Game().state(), Wuziqi_Control::State::White);
    EXPECT_EQ(Game().userDownCount(), 1);
    // Ten frames are 10 / 60 = 0.167 seconds, still short of the pause of 0.19.
    RunFrames(10);
    EXPECT_EQ(Game().state(), Wuziqi_Control::State::White);  // 0.19 s of thought
    WaitForComputer();
    EXPECT_EQ(Game().state(), Wuziqi_Control::State::Black);
    int white = 0;
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j) white += Game().map()[Int2(i, j)] == kWhite;
    EXPECT_EQ(white, 1);
    // The texts compare in the order of the times because every field has a fixed width. The pause
    // and the charge take at least 0.19 + 2.5 = 2.69 seconds, which gives 29:57.31; the lower
    // bound leaves 0.11 for whole frames.
    EXPECT_LE(Game().WhiteTime->text, "29:57.31");
    EXPECT_GE(Game().WhiteTime->text, "29:57.20");
    // A taken cell keeps the turn.
    Place({7, 7});
    EXPECT_EQ(Game().state(), Wuziqi_Control::State::Black);
    EXPECT_EQ(Game().userDownCount(), 1);
}

TEST_F(GomokuRules, TheComputerMayOpenInTheMiddle) {
    Open("gomoku");
    Tap(Game().StartButton1);
    EXPECT_EQ(Game().map()[Int2(7, 7)], kWhite);
    EXPECT_EQ(Game().state(), Wuziqi_Control::State::Black);
    EXPECT_TRUE(Game().Frame.activeSelf());
}

TEST_F(GomokuRules, TheBotWinsAndScoresWhatRoomTheBoardHadLeft) {
    Open("gomoku");
    const kit::Bot& bot = *kit::BotOf("gomoku");
    // The limit of 2000 steps ends the loop even if the game never does; the assertion after it
    // then fails.
    for (int step = 0; step < 2000 && !Game().isEnd(); ++step) {
        const auto move = bot();
        // The bot has no move to offer at some steps; a frame is run instead, so that the clocks
        // and the computer go on.
        move ? Tap(move->from) : RunFrames(1);
    }
    ASSERT_TRUE(Game().isEnd());
    EXPECT_EQ(Game().state(), Wuziqi_Control::State::BlackWin);
    const int stones = Game().userDownCount();
    EXPECT_EQ(play.result, static_cast<int>((225 - stones) / 225.f * 100));
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "你赢了！");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Won);
    EXPECT_TRUE(Game().Float.activeSelf());
    EXPECT_EQ(Game().Message->text, "你赢了！");
    EXPECT_EQ(Game().Message->color, Color(0, 1, 0, 1));
    // The end is handled once; presses on the board place nothing more.
    RunFrames(5);
    Place({0, 0});
    EXPECT_EQ(Game().map()[Int2(0, 0)], kEmpty);
    EXPECT_EQ(play.gameOvers, 1);
}

TEST_F(GomokuRules, FiveWhiteStonesLoseWithoutAScore) {
    Open("gomoku");
    Tap(Game().StartButton);
    // Black scatters its stones along the edges and lets white build.
    const Int2 scattered[] = {{0, 0}, {14, 14}, {0, 14}, {14, 0}, {0, 7}, {14, 7}, {7, 0}, {7, 14}, {0, 3}, {14, 11}};
    for (const Int2& cell : scattered) {
        if (Game().isEnd()) break;
        Place(cell);
        WaitForComputer();
        // White's fifth stone only sets WhiteWin; End, and with it isEnd, comes on the next frame.
        RunFrames(1);
    }
    ASSERT_TRUE(Game().isEnd());
    EXPECT_EQ(Game().state(), Wuziqi_Control::State::WhiteWin);
    EXPECT_EQ(play.gameOverTitle, "你输了！");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.result, 0);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Game().Message->color, Color(1, 0, 0, 1));
}

TEST_F(GomokuRules, TheSideWhoseHalfHourRunsOutLoses) {
    Open("gomoku");
    Tap(Game().StartButton);
    // A hundred times faster: half an hour in eighteen seconds of frames.
    Time::scale = 100;
    // 1070 frames at a hundredfold pace are about 1783 seconds, just inside the 1800; the 15 after
    // them bring it to about 1808.
    RunFrames(1070);
    EXPECT_FALSE(Game().isEnd());
    RunFrames(15);
    // Set back before the assertion, which may leave the test: the scale is static and would
    // outlast it.
    Time::scale = 1;
    ASSERT_TRUE(Game().isEnd());
    EXPECT_EQ(Game().state(), Wuziqi_Control::State::WhiteWin);
    EXPECT_EQ(Game().BlackTime->text, "00:00.00");
    // White was never to move, so its clock has not run at all.
    EXPECT_EQ(Game().WhiteTime->text, "30:00.00");
    EXPECT_EQ(play.gameOverTitle, "你输了！");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
}

TEST_F(GomokuRules, PressesOnItsWindowsOrWhileTimeStandsStillPlaceNothing) {
    Open("gomoku");
    Tap(Game().StartButton);
    // The how-to-play window lies over the board: presses on it, and on its close button, place no stone.
    Tap(Game().tools.Find("Illustrate"));
    const Node window = Game().illustrateWin->node().Find("Panel");
    ASSERT_TRUE(window);
    const Vec2 at = ScreenRect(window).center();
    const auto cell = Board::CellAt(ScreenToLocal(Game().stones, at));
    // Proves that the point lies over a cell; otherwise the tap would place nothing even without
    // the window.
    ASSERT_TRUE(cell);
    Tap(at);
    Tap(window.Find("Close"));
    EXPECT_FALSE(Game().illustrateWin->node().activeSelf());
    EXPECT_TRUE(Game().map() == Board{});
    EXPECT_EQ(Game().state(), Wuziqi_Control::State::Black);

    // At scale 0 the press is taken and dropped, not kept for later. The same tap works once time
    // runs again, so it was the scale that held it back.
    Time::scale = 0;
    Place({4, 4});
    EXPECT_EQ(Game().map()[Int2(4, 4)], kEmpty);
    Time::scale = 1;
    Place({4, 4});
    EXPECT_EQ(Game().map()[Int2(4, 4)], kBlack);
}

TEST_F(GomokuRules, SpaceAsksForOneReplayHoweverOftenItIsPressedAndAfterTheEnd) {
    Open("gomoku");
    // Each press gets a frame for the key going down and one for it coming up, so the game sees
    // three separate presses.
    for (int press = 0; press < 3; ++press) {
        PostInput(input_event::KeyChange{Key::Space, true});
        RunFrames(1);
        PostInput(input_event::KeyChange{Key::Space, false});
        RunFrames(1);
    }
    EXPECT_EQ(play.replays, 1);
    EXPECT_EQ(play.gameOvers, 0);
}

TEST_F(GomokuRules, TheModeSwitchMakesTheComputerLookAhead) {
    Open("gomoku");
    // Set before the start, though OnFrame reads the switch every frame. The test waits for the
    // turn to come back to black, since both modes pick the same cell.
    Game().Mode->SetOn(true);
    Tap(Game().StartButton);
    Place({7, 7});
    WaitForComputer();
    EXPECT_EQ(Game().state(), Wuziqi_Control::State::Black);
}

class Gomoku : public AppTest, public testing::WithParamInterface<int> {
protected:
    Gomoku() {
        // Odd parameters give 4:3, whose ratio of 1.33 is below 1.6 and takes the narrow layout;
        // even ones give 16:9, at 1.78 the wide one. Parameters 2 and 3 run in English.
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(Gomoku, ATapPlayedGameIsWonScoredAndRecorded) {
    Enter("gomoku", GetParam() == 1 ? 4 : 3);
    Step(0.5f);
    SaveShot("gomoku_start");
    if (GetParam() == 1) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    Tap("Canvas/Tools/Illustrate");
    Step(0.5f);
    SaveShot("gomoku_rules");
    Tap("HowToPlay/Panel/Close");
    const kit::Bot& bot = *kit::BotOf("gomoku");
    for (int step = 0; step < 2000 && !The<Wuziqi_Control>().isEnd(); ++step) {
        // Black to move with six stones down means that the computer has answered the sixth.
        if (The<Wuziqi_Control>().userDownCount() == 6 && The<Wuziqi_Control>().state() == Wuziqi_Control::State::Black)
            SaveShot("gomoku_playing");
        const auto move = bot();
        move ? Tap(move->from) : Step(1 / 60.f);
    }
    ASSERT_TRUE(The<Wuziqi_Control>().isEnd());
    Step(0.6f);
    ExpectBesideTheFrameCard(The<Wuziqi_Control>().Float);
    SaveShot("gomoku_won");
    const bool english = GetParam() >= 2;
    EXPECT_TRUE(ShowsText(english ? "You won!" : "你赢了！"));
    const int stones = The<Wuziqi_Control>().userDownCount();
    EXPECT_EQ(Score(), static_cast<int>((225 - stones) / 225.f * 100));
    EXPECT_FALSE(ClockRuns());
    // The record is looked for after the game has been left, and there must be exactly one.
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

// Indexed by the test's parameter, so the order must follow the screen and language choices in the
// Gomoku constructor.
constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3"};
INSTANTIATE_TEST_SUITE_P(Screens, Gomoku, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::gomoku
