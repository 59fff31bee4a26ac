/*
 * Checks the board's swaps and falls on their own, then plays the whole game through pointer
 * input. BoardOf turns rows of text into small boards for the first kind of test. SweetsPlay
 * enters the scene instead, where FindSwap tries swaps on copies of the running board until one
 * clears something, and PointOf gives the screen points to press.
 */
#include "engine/ui/screen_space.h"
#include "sweets_game.h"
#include "tests/support/app_test.h"

namespace orvanta::sweets {
namespace {

/// Digits are colours, '*' is a rainbow and '#' a barrier.
Board BoardOf(const std::vector<std::string>& rows) {
    // Row 0 of the text is y = 0, and a '.' leaves its cell as a new board has it.
    Board board;
    for (int y = 0; y < std::ssize(rows); ++y)
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            const char sign = rows[y][x];
            if (sign == '.') continue;
            const auto type = sign == '*'   ? SweetsType::Rainbow
                              : sign == '#' ? SweetsType::Barrier
                                            : SweetsType::Normal;
            board.Create({x, y}, type, sign - '0');
        }
    return board;
}

int Count(const Board& board, SweetsType type) {
    int count = 0;
    for (int x = 0; x < Board::kColumns; ++x)
        for (int y = 0; y < Board::kRows; ++y) count += board.At({x, y}).type == type;
    return count;
}

// Each case swaps the first two cells. "1211" becomes "2111" and clears three; "12111" makes a run
// of four and leaves a rainbow. In "1211##" the barrier beside the run goes too but the second one
// stays, hence four. "*2312" over "2" loses the rainbow and all three 2s, and a pair of rainbows
// clears all six pieces.
TEST(SweetsBoard, SwappingTheFirstTwoClearsByTheRules) {
    const struct {
        std::vector<std::string> rows;
        int cleared, rainbowsLeft;
    } cases[] = {
        {{"1213"}, 0, 0},
        {{"1#11"}, 0, 0},
        {{"1211"}, 3, 0},
        {{"12111"}, 4, 1},
        {{"1211", "..1", "..1"}, 5, 1},
        {{"12", ".1", ".111"}, 5, 1},
        {{"1211##"}, 4, 0},
        {{"*2312", "2"}, 4, 0},
        {{"2*312", "2"}, 4, 0},
        {{"**312", "2"}, 6, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.rows));
        RandomSource random;
        Board board = BoardOf(test.rows);
        int cleared = 0;
        board.onCleared.Add([&](Sweet) { ++cleared; });
        EXPECT_EQ(board.ExchangeSweets({0, 0}, {1, 0}, random), test.cleared > 0);
        EXPECT_EQ(cleared, test.cleared);
        EXPECT_EQ(Count(board, SweetsType::Rainbow), test.rainbowsLeft);
    }
}

TEST(SweetsBoard, FillsEvenTheCellsUnderBarriers) {
    RandomSource random;
    Board board;
    board.PlaceBarriers();
    while (board.Fill(random)) continue;
    EXPECT_EQ(Count(board, SweetsType::Empty), 0);
    EXPECT_EQ(Count(board, SweetsType::Barrier), 6);
}

class SweetsPlay : public AppTest {
protected:
    void SetUp() override {
        Enter("sjjx_sweets");
        Step(8);
    }
    static SweetsGame& Game() { return The<SweetsGame>(); }
    static Vec2 PointOf(Int2 cell) { return LocalToScreen(Game().tray, SweetsGame::PositionOf(cell)); }

    /// The left cell of a swap that stands.
    static Int2 FindSwap() {
        for (int y = 0; y < Board::kRows; ++y)
            for (int x = 0; x < Board::kColumns; ++x) {
                // A swap that stands changes the board, so each attempt gets a fresh copy and the
                // game's own board is left as it was.
                Board trial;
                for (int i = 0; i < Board::kColumns * Board::kRows; ++i) {
                    const Int2 cell{i % Board::kColumns, i / Board::kColumns};
                    trial.Create(cell, Game().board().At(cell).type, Game().board().At(cell).color);
                }
                if (RandomSource random; trial.ExchangeSweets({x, y}, {x + 1, y}, random)) return {x, y};
            }
        throw DriveError("No swap stands");
    }
};

TEST_F(SweetsPlay, TheRecordGetsThePointsEvenWhileTheDisplayLags) {
    EXPECT_EQ(Score(), 0);
    SaveShot("sweets");
    const Int2 cell = FindSwap();
    // The swap is made 0.8 seconds into the last second, so time runs out before the shown score
    // has counted up to the real one.
    ASSERT_TRUE(StepUntil([] { return Game().secondsLeft() == 1; }, 190));
    Step(0.8f);
    Drag(PointOf(cell), PointOf(cell + Int2{1, 0}), 0.05f);
    EXPECT_LT(Game().score(), Game().playerScore());
    Step(0.3f);
    EXPECT_TRUE(ShowsText("游戏结束"));
    EXPECT_GE(Score(), 3);
    EXPECT_EQ(Score(), Game().playerScore());
}

TEST_F(SweetsPlay, APieceThatLeftDuringTheDragIsNotSwapped) {
    const Int2 cell = FindSwap(), next = cell + Int2{1, 0};
    PointerDown(PointOf(cell));
    PointerMove(PointOf(next));
    // Another piece now lies in the pressed cell, so the release must not go by the cell alone.
    Game().board().Create(cell, SweetsType::Rainbow);
    PointerUp(PointOf(next));
    EXPECT_EQ(Score(), 0);
}

}  // namespace
}  // namespace orvanta::sweets
