/*
 * Tests the puzzle at three depths: shapes and board as plain values, the controller in a test
 * world, and the whole app at two screen sizes and in two languages. The plain tests build boards
 * from lists of cells and compare results with worked tables. The world tests open the game first,
 * drag from the middle of a tray piece to the middle of a cell, then compare the board, the tray
 * and what `play` recorded. Long games have two players: the registered bot, which plays for
 * lines, and CarelessMove, which brings the end sooner. Cells are (x, y) but a figure's reference
 * is (row, column), so the two are swapped where they meet.
 */
#include "block_game.h"
#include "blocks.h"
#include "engine/platform/preferences.h"
#include "engine/scene/input.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::block_placement {
namespace {

// The table follows the order of Figures(), and other tests pick shapes by index, so a reordered
// list must be matched here and there. The reference rounds down: a bar of four is held at column
// (4 - 1) / 2 = 1, its second block.
TEST(BlockFigures, TheTwentyFourShapesHaveTheirBlocksAndAreHeldByTheirMiddles) {
    struct Row {
        int rows, columns, blocks;
        Int2 reference;  // row, column
    };
    const Row table[] = {
        {1, 1, 1, {0, 0}}, {1, 2, 2, {0, 0}}, {1, 3, 3, {0, 1}}, {1, 4, 4, {0, 1}}, {2, 1, 2, {0, 0}},
        {3, 1, 3, {1, 0}}, {4, 1, 4, {1, 0}}, {2, 2, 3, {0, 0}}, {2, 2, 3, {0, 0}}, {2, 2, 4, {0, 0}},
        {2, 3, 4, {0, 1}}, {2, 3, 4, {0, 1}}, {3, 2, 4, {1, 0}}, {3, 2, 4, {1, 0}}, {3, 2, 4, {1, 0}},
        {3, 2, 4, {1, 0}}, {2, 3, 4, {0, 1}}, {2, 3, 4, {0, 1}}, {3, 2, 4, {1, 0}}, {3, 2, 4, {1, 0}},
        {2, 3, 4, {0, 1}}, {2, 3, 4, {0, 1}}, {3, 2, 4, {1, 0}}, {3, 2, 4, {1, 0}},
    };
    // Rows and columns belong to the key because cells alone are ambiguous: four ones describe the
    // flat bar, the tall bar and the square.
    std::set<std::tuple<int, int, std::vector<int>>> distinct;
    for (size_t i = 0; i < std::size(table); ++i) {
        const Figure& figure = Figures()[i];
        EXPECT_EQ(figure.rows, table[i].rows) << i;
        EXPECT_EQ(figure.columns, table[i].columns) << i;
        EXPECT_EQ(figure.blocks(), table[i].blocks) << i;
        EXPECT_EQ(figure.Reference(), table[i].reference) << i;
        distinct.insert({figure.rows, figure.columns, figure.cells});
    }
    EXPECT_EQ(distinct.size(), 24u);
    EXPECT_TRUE(Figures()[7].At(0, 0) && !Figures()[7].At(0, 1) && Figures()[7].At(1, 1));
}

/// A board with the given cells filled.
Board With(const std::vector<Int2>& filled) {
    // A cell listed twice is filled once, so overlapping lists do no harm to the count of filled
    // cells.
    Board board;
    for (const Int2& cell : filled) board.Fill(cell);
    return board;
}
/// Every cell of a row, or of a column, but those listed.
std::vector<Int2> Row(int y, std::vector<int> except = {}) {
    std::vector<Int2> cells;
    for (int x = 0; x < 10; ++x)
        if (std::ranges::find(except, x) == except.end()) cells.push_back({x, y});
    return cells;
}
std::vector<Int2> Column(int x, std::vector<int> except = {}) {
    std::vector<Int2> cells;
    for (int y = 0; y < 10; ++y)
        if (std::ranges::find(except, y) == except.end()) cells.push_back({x, y});
    return cells;
}
std::vector<Int2> Join(std::vector<std::vector<Int2>> parts) {
    std::vector<Int2> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(BlockBoard, APieceFitsWhereEveryBlockFindsAnEmptyCellOnTheBoard) {
    // Its reference is column 1, so a target x covers x - 1 to x + 2. Target 1 covers 0 to 3,
    // target 0 would begin at -1, and target 8 would end at 10, one past the last column.
    const Figure& bar = Figures()[3];  // held by its second block
    struct Case {
        const char* what;
        Board board;
        Figure figure;
        Int2 target;
        bool fits;
    };
    const Case cases[] = {
        {"on an empty board", Board(), bar, {1, 0}, true},
        {"over the left edge", Board(), bar, {0, 0}, false},
        {"over the right edge", Board(), bar, {8, 0}, false},
        {"on a filled cell", With({{3, 0}}), bar, {1, 0}, false},
        {"the L's hole may lie on a filled cell", With({{1, 0}}), Figures()[7], {0, 0}, true},
        {"but its blocks may not", With({{1, 1}}), Figures()[7], {0, 0}, false},
        {"a tall bar held by its second block reaches the bottom row", Board(), Figures()[6], {4, 7}, true},
        {"but no further", Board(), Figures()[6], {4, 8}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.board.Fits(c.figure, c.target), c.fits) << c.what;

    // A bar of four that fits only in the bottom row keeps the game going.
    std::vector<Int2> filled;
    // A checkerboard on rows 0 to 8 leaves no two empty cells side by side there, so the flat bar
    // has only row 9 left.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 10; ++x)
            if ((x + y) % 2 == 0) filled.push_back({x, y});
    EXPECT_TRUE(With(filled).FitsAnywhere(bar));
    // Filling x = 3 and x = 7 cuts the bottom row into empty runs of 3, 3 and 2 cells, each too
    // short for four blocks.
    filled.push_back({3, 9});
    filled.push_back({7, 9});
    EXPECT_FALSE(With(filled).FitsAnywhere(bar));
    // The single block fits on any empty cell.
    std::vector<Int2> full =
        Join({Row(0), Row(1), Row(2), Row(3), Row(4), Row(5), Row(6), Row(7), Row(8), Row(9, {6})});
    EXPECT_TRUE(With(full).FitsAnywhere(Figures()[0]));
    EXPECT_FALSE(With(full).FitsAnywhere(Figures()[1]));
}

// A line has ten blocks at 10 × k each, so lines add 100, 200, 300 and so on: three at once make
// 600. Each case also counts the cells left, which shows that blocks outside the full lines stay.
TEST(BlockBoard, FullLinesClearColumnsFirstAndTheKthLineOfADropIsWorthAHundredTimesK) {
    struct Case {
        const char* what;
        std::vector<Int2> filled;
        int points;
        int left;
    };
    const Case cases[] = {
        {"one row", Join({Row(9), {{0, 8}}}), 100, 1},
        {"a row and a column: the column at 10 a block, the row at 20, their crossing in both",
         Join({Row(9), Column(0, {9})}), 300, 0},
        {"two rows", Join({Row(8), Row(9)}), 300, 0},
        {"three lines", Join({Row(7), Row(8), Row(9), {{4, 0}}}), 600, 1},
        {"a line with one gap clears nothing", Row(9, {4}), 0, 9},
    };
    for (const Case& c : cases) {
        Board board = With(c.filled);
        const auto cleared = board.CheckEliminate();
        int points = 0;
        for (const Cleared& block : cleared) points += block.points;
        EXPECT_EQ(points, c.points) << c.what;
        EXPECT_EQ(board.filledCells(), c.left) << c.what;
    }
    Board crossing = With(Join({Row(9), Column(0, {9})}));
    const FullLines full = crossing.CheckFullRowsAndColumns();
    EXPECT_EQ(full, (FullLines{{0}, {9}}));
    const auto cleared = crossing.CheckEliminate();
    // Only 19 cells were filled, but the crossing at (0, 9) is reported once for its column and
    // once for its row. The first entry is the column's at 10 points, the last the row's at 20.
    ASSERT_EQ(cleared.size(), 20u);
    EXPECT_EQ(cleared.front().points, 10);
    EXPECT_EQ(cleared.back().points, 20);
}

// The middle of cell i is at (i + 1) × 84, and the change to the next index comes half a pitch
// later, at 126 for cell 0: 125 still gives 0 and 127 gives 1. For y the sign is reversed, so -84
// is row 0 and a positive 200 lies beyond the top edge.
TEST(BlockBoard, APieceHeldBeyondTheBoardCountsAsOverItsNearestEdgeCell) {
    constexpr float kPitch = 84;
    // The reference point lies one pitch up and left of cell (0, 0)'s middle, at (0, 0) here.
    struct Case {
        float coord;
        bool isY;
        int index;
    };
    const Case cases[] = {{84, false, 0},   {84 + 41, false, 0}, {84 + 43, false, 1}, {9 * 84 + 84, false, 9},
                          {5000, false, 9}, {-300, false, 0},    {-84, true, 0},      {-84 * 10, true, 9},
                          {-3000, true, 9}, {200, true, 0}};
    for (const Case& c : cases) EXPECT_EQ(GetGridIndex(c.coord, 0, c.isY, kPitch), c.index) << c.coord;
}

// Drives the controller through simulated drags. The helpers look up the controller and the screen
// positions at each call, so they need an open game and follow pieces that have been replaced or
// moved.
class BlockPlacementRules : public GameWorldTest {
protected:
    static BlockController& Game() { return *World::Find<BlockController>(); }
    static Vec2 ItemPoint(int slot) { return ScreenRect(Game().item(slot).node).center(); }
    static Vec2 CellPoint(Int2 cell) { return ScreenRect(Game().CellNode(cell)).center(); }
    void OpenGame() {
        play.slots = {kit::Slot::Score};
        Open("block_placement");
        // The tests use the tray at once, and the bot offers no move while the first place has no
        // blocks, so the game gets a little time to deal.
        RunSeconds(0.3f);
    }
};

TEST_F(BlockPlacementRules, APieceDroppedWhereItFitsLandsAndItsPlaceGetsANewOne) {
    OpenGame();
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    // Copied, not referenced: the drop puts a new piece into the same slot, and the checks below
    // need the old one.
    const Figure figure = Game().item(0).figure;
    const Int2 reference = figure.Reference();
    // The reference is swapped to (x, y) and moved by (2, 3), which puts the top-left corner on
    // (2, 3). No shape is longer than 4, so it ends by column 5 and row 6 and fits the empty board
    // whatever was dealt.
    const Int2 target = Int2{reference.y, reference.x} + Int2{2, 3};
    Drag(ItemPoint(0), CellPoint(target));
    EXPECT_EQ(Game().board().filledCells(), figure.blocks());
    for (const Int2& cell : Board::Covered(figure, target)) EXPECT_TRUE(Game().board().Filled(cell));
    // The new piece is measured against its own figure, since it may have a different number of
    // blocks from the one placed.
    EXPECT_EQ(Game().item(0).blocks.size(), static_cast<size_t>(Game().item(0).figure.blocks()));
    EXPECT_EQ(Game().item(0).node.localScale().x, 0.6f);
    EXPECT_EQ(play.result, 0);
}

TEST_F(BlockPlacementRules, APieceDroppedBelowTheBoardLandsOnTheBottomRowWhenItFitsThereOrElseGoesBack) {
    OpenGame();
    // With the reference on row 9 only one-row shapes fit; two rows would already reach row 10.
    // Each of those covers (5, 9), so once one has landed, the later slots must go back. That is
    // why `fits` is worked out anew for each slot, before its drag.
    const Int2 edge{5, 9};
    for (int slot = 0; slot < BlockController::kTraySlots; ++slot) {
        const Figure figure = Game().item(slot).figure;
        const int before = Game().board().filledCells();
        const bool fits = Game().board().Fits(figure, edge);
        const Vec2 home = ItemPoint(slot);
        // Screen y grows upward, so -400 goes below the board; the column stays 5 and the row is
        // held at 9.
        Drag(home, CellPoint(edge) + Vec2{0, -400});
        EXPECT_EQ(Game().board().filledCells(), before + (fits ? figure.blocks() : 0)) << slot;
        if (fits) {
            for (const Int2& cell : Board::Covered(figure, edge)) EXPECT_TRUE(Game().board().Filled(cell));
        } else {
            EXPECT_EQ(ItemPoint(slot), home);
            EXPECT_EQ(Game().item(slot).figure.cells, figure.cells);
        }
    }
}

/// A careless player: of the places where a piece fits, the one with the fewest blocks and edges beside it, so that
/// the board fills with holes and soon takes nothing more. Returns the slot and the cell, or nothing.
std::optional<std::pair<int, Int2>> CarelessMove(const BlockController& game) {
    // The cell returned is the one for the figure's reference, as Fits takes it, so it can serve
    // directly as the drop point. Ties keep the first place found, by slot, then column, then row.
    // A single block in the first slot of an empty board goes to (1, 1), the first cell with
    // nothing beside it.
    std::optional<std::pair<int, Int2>> chosen;
    int fewest = 1000;
    for (int slot = 0; slot < BlockController::kTraySlots; ++slot)
        for (int x = 0; x < Board::kSide; ++x)
            for (int y = 0; y < Board::kSide; ++y) {
                const Figure& figure = game.item(slot).figure;
                if (!game.board().Fits(figure, {x, y})) continue;
                int beside = 0;
                for (const Int2& cell : Board::Covered(figure, {x, y}))
                    for (const Int2& step : kit::kNeighbourSteps) {
                        const Int2 near = cell + step;
                        // The bounds are tested first, so Filled is asked only about cells on the
                        // board. The piece's own blocks don't count, as the board doesn't hold
                        // them yet.
                        beside += near.x < 0 || near.y < 0 || near.x >= 10 || near.y >= 10 || game.board().Filled(near);
                    }
                if (beside < fewest) chosen = {slot, Int2{x, y}}, fewest = beside;
            }
    return chosen;
}

TEST_F(BlockPlacementRules, TheBotClearsLinesForPoints) {
    OpenGame();
    const kit::Bot& bot = *kit::BotOf("block_placement");
    for (int move = 0; move < 60 && !play.gameOvers; ++move) {
        // An empty move would throw here, so the bot must find a place on every turn until the
        // game ends.
        const auto next = bot().value();
        Drag(next.from, next.to);
        ASSERT_EQ(play.result, Game().score());
    }
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_GE(Game().score(), 500);
    // Points come only from whole lines, each worth a multiple of 100; placing a piece adds
    // nothing.
    EXPECT_EQ(Game().score() % 100, 0);
}

/// Every piece that the tray is dealt lies whole on the tray, clear of the score's row and of the other places' pieces.
TEST_F(BlockPlacementRules, EachPieceOfTheTrayLiesWholeInItsPlaceClearOfTheScore) {
    // Heights seen in the first place. The check after the loop makes sure that a piece four
    // blocks high was among them, without which the layout's hardest case would go untested.
    std::set<int> tallest;
    for (const uint64_t seed : {1, 2, 3}) {
        // Seeded before the game opens, so that the first deal also follows from the seed.
        Random() = RandomSource(seed);
        OpenGame();
        const Node tray = Game().socreText->node().parent();
        const Rect trayRect = ScreenRect(tray);
        const kit::Bot& bot = *kit::BotOf("block_placement");
        for (int move = 0; move < 40 && !play.gameOvers; ++move) {
            std::vector<Rect> pieces;
            for (int slot = 0; slot < BlockController::kTraySlots; ++slot) {
                // Starts inside out, so that the first block sets both corners; the result is the
                // box around all the blocks.
                Vec2 low{1e9f}, high{-1e9f};
                for (const Node& block : Game().item(slot).blocks) {
                    low = glm::min(low, ScreenRect(block).min);
                    high = glm::max(high, ScreenRect(block).max());
                }
                const Rect piece{low, high - low};
                EXPECT_TRUE(trayRect.Encloses(piece)) << slot;
                for (const char* label : {"Title", "Score"})
                    EXPECT_FALSE(piece.Overlaps(ScreenRect(tray.Find(label)))) << slot << " " << label;
                for (const Rect& other : pieces) EXPECT_FALSE(piece.Overlaps(other)) << slot;
                pieces.push_back(piece);
                if (slot == 0) tallest.insert(Game().item(slot).figure.rows);
            }
            const auto next = bot().value();
            Drag(next.from, next.to);
        }
        // The next seed opens a fresh game; a game over left in `play` would stop its loop before
        // the first move.
        World::Clear();
        play = {};
    }
    EXPECT_TRUE(tallest.contains(4)) << "a piece four blocks high came to the first place";
}

TEST_F(BlockPlacementRules, TheGameEndsWhenNothingFitsAndKeepsTheBestScore) {
    // A best score kept from elsewhere would spoil the comparisons below, so the key goes first,
    // and HighLevel then reads 1.
    Preferences::DeleteKey(BlockController::kBestKey);
    EXPECT_EQ(BlockController::HighLevel(), 1);
    OpenGame();
    int moves = 0;
    for (; moves < 300 && !play.gameOvers; ++moves) {
        const auto move = CarelessMove(Game());
        // While the game runs, some piece must fit; a failure here means that the controller
        // missed the end.
        ASSERT_TRUE(move);
        Drag(ItemPoint(move->first), CellPoint(move->second));
    }
    ASSERT_EQ(play.gameOvers, 1) << moves;
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    for (int slot = 0; slot < BlockController::kTraySlots; ++slot)
        EXPECT_FALSE(Game().board().FitsAnywhere(Game().item(slot).figure));
    // With no best kept, 1 is the score to beat. A game of 0 points leaves the best at 1 and
    // writes no key; one of 300 stores 300.
    const int best = std::max(Game().score(), 1);
    EXPECT_EQ(BlockController::HighLevel(), best);
    EXPECT_EQ(Preferences::HasKey(BlockController::kBestKey), Game().score() > 1);
    EXPECT_EQ(Game().gameContextText->text, fmt::format("游戏结束 \n\n你的得分：{}\n最高分：{}", Game().score(), best));
    EXPECT_FALSE(Game().gameOverPanel.activeSelf());
}

// The parameter packs two choices: odd values take the 4:3 screen, and values from 2 up switch to
// English. So 1 is Chinese at 4:3 and 2 is English at 16:9.
class BlockPlacement : public AppTest, public testing::WithParamInterface<int> {
protected:
    BlockPlacement() {
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(BlockPlacement, DraggedPiecesClearLinesForPointsUntilNothingFits) {
    Enter("block_placement", GetParam() == 1 ? 4 : 3);
    Step(0.5f);
    SaveShot("block_start");
    if (GetParam() == 1) {
        // In visual stimulation the gratings move behind the board and the tray.
        EXPECT_TRUE(ShowsGratings(*this));
        SaveShot("block_gratings");
    }
    const kit::Bot& bot = *kit::BotOf("block_placement");
    int moves = 0;
    for (; moves < 400 && !The<BlockController>().isGameOver(); ++moves) {
        if (moves == 14) {
            const auto next = bot().value();
            // Held over the board, with the place where it would land marked.
            PointerDown(next.from);
            // A little off the cells' middles, so that the marks show around it.
            const Vec2 over = next.to + Vec2{34, -30};
            // The divisor is a float because a whole-number division would give 0 until the last
            // step. The eighth step reaches `over` exactly.
            for (int step = 1; step <= 8; ++step) PointerMove(next.from + (over - next.from) * (step / 8.f));
            Step(0.2f);
            SaveShot("block_playing");
            PointerUp(next.to);
            continue;
        }
        // The bot first, for points; then carelessly, to the end.
        if (moves < 30) {
            const auto next = bot();
            // When the bot has no move, time passes instead, and the turn still counts toward the
            // limit of 400.
            next ? Drag(next->from, next->to) : Step(0.1f);
        } else if (const auto move = CarelessMove(The<BlockController>())) {
            Drag(ScreenRect(The<BlockController>().item(move->first).node).center(),
                 ScreenRect(The<BlockController>().CellNode(move->second)).center());
        }
    }
    ASSERT_TRUE(The<BlockController>().isGameOver()) << moves;
    Step(0.5f);
    SaveShot("block_over");
    EXPECT_GT(Score(), 0);
    EXPECT_FALSE(ClockRuns());
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

// Indexed by the parameter, so the order must match the choices in the BlockPlacement constructor.
// Range(0, 4) stops at 3, the last name.
constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3"};
INSTANTIATE_TEST_SUITE_P(Screens, BlockPlacement, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::block_placement
