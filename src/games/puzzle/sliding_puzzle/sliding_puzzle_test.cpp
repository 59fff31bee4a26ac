/*
 * Tries the puzzle at three levels: the board and its solver as plain values, the game's rules in
 * a test world, and play through the app with pictures saved on the way. In the last two the bot
 * chooses the taps that solve a board. It reads the board again at each call and counts its own
 * press as made, so a call whose tap does not follow makes it work out its way anew.
 */
#include "board.h"
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "sliding_game.h"
#include "tests/support/app_test.h"
#include "tests/support/world_test.h"

namespace orvanta::sliding_puzzle {
namespace {

Board Of(int side, std::vector<int> numbers) { return Board{side, std::move(numbers)}; }

TEST(SlidingBoard, ANumberMovesOnlyIntoTheGapBesideItInItsRowOrColumn) {
    struct Case {
        const char* what;
        Board board;
        int press;
        bool moves;
    };
    // Places count from 0, and the gap is 9 on a board of three, 16 on one of four. In the first
    // row-end case the gap is at place 3 and the press at 2, neighbours in the list. As 1-based
    // places these are 4 and 3, and 4 % 3 == 1 tells that the gap is first in its row, so the move
    // is refused.
    const Case cases[] = {
        {"left of the gap", Of(3, {1, 2, 3, 4, 9, 5, 6, 7, 8}), 3, true},
        {"right of the gap", Of(3, {1, 2, 3, 4, 9, 5, 6, 7, 8}), 5, true},
        {"above the gap", Of(3, {1, 2, 3, 4, 9, 5, 6, 7, 8}), 1, true},
        {"below the gap", Of(3, {1, 2, 3, 4, 9, 5, 6, 7, 8}), 7, true},
        {"diagonal", Of(3, {1, 2, 3, 4, 9, 5, 6, 7, 8}), 0, false},
        {"the gap itself", Of(3, {1, 2, 3, 4, 9, 5, 6, 7, 8}), 4, false},
        {"two away", Of(3, {9, 2, 3, 4, 1, 5, 6, 7, 8}), 2, false},
        {"end of a row into the start of the next", Of(3, {1, 2, 3, 9, 4, 5, 6, 7, 8}), 2, false},
        {"start of a row into the end of the row above", Of(3, {1, 2, 9, 3, 4, 5, 6, 7, 8}), 3, false},
        {"end of the last row on a board of four", Of(4, {1, 2, 3, 4, 5, 6, 7, 8, 16, 9, 10, 11, 12, 13, 14, 15}), 7,
         false},
    };
    for (const Case& c : cases) {
        Board board = c.board;
        const int number = board.numbers[c.press], gap = board.GapPlace();
        EXPECT_EQ(board.Move(c.press), c.moves) << c.what;
        EXPECT_EQ(board.numbers[c.moves ? gap : c.press], number) << c.what;
    }
}

TEST(SlidingBoard, ParityTellsWhichBoardsCanBeSolved) {
    for (const int side : {3, 4, 5}) {
        EXPECT_TRUE(Board::Ordered(side).Solvable());
        Board swapped = Board::Ordered(side);
        // This makes one inversion, which is odd and so unsolvable on sides 3 and 5. On side 4 the
        // gap's row from the bottom counts too: 0 + 1 is odd in order, 1 + 1 is even after the
        // exchange.
        std::swap(swapped.numbers[0], swapped.numbers[1]);
        EXPECT_FALSE(swapped.Solvable());
        EXPECT_FALSE(Solve(swapped));
        // Whatever legal moves make can be solved.
        RandomSource random(side);
        Board walked = Board::Ordered(side);
        // A drawn place that is not beside the gap is refused and changes nothing, so the walk
        // makes fewer moves than steps.
        for (int step = 0; step < 500; ++step) walked.Move(random.Range(0, walked.places()));
        EXPECT_TRUE(walked.Solvable());
        swapped = walked;
        // Chooses two places without the gap: 1 and 2 when it is at 0, 0 and 2 when it is at 1,
        // otherwise 0 and 1. The gap's row then stays the same and only the inversions change, by
        // an odd number.
        std::swap(swapped.numbers[swapped.GapPlace() == 0 ? 1 : 0], swapped.numbers[swapped.GapPlace() <= 1 ? 2 : 1]);
        EXPECT_FALSE(swapped.Solvable());
    }
}

TEST(SlidingBoard, EveryShuffleIsANewArrangementThatTheSolverBringsIntoOrder) {
    for (const int side : {3, 4, 5})
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            RandomSource random(seed);
            const Board start = Board::Shuffled(side, random);
            std::vector<int> sorted = start.numbers;
            std::ranges::sort(sorted);
            ASSERT_EQ(sorted, Board::Ordered(side).numbers);
            const auto presses = Solve(start);
            ASSERT_TRUE(presses) << side << " " << seed;
            Board board = start;
            // The solver plays on its own copy, so its presses are replayed here from the same
            // start, and a refused one fails at once.
            for (const int press : *presses) ASSERT_TRUE(board.Move(press));
            EXPECT_TRUE(board.Solved()) << side << " " << seed;
        }
}

class SlidingRules : public GameWorldTest {
protected:
    static HRDGameManager& Game() { return *World::Find<HRDGameManager>(); }
    /// Presses the piece at a place, as a finger does.
    void PressPlace(int place) { Tap(Game().PieceOf(Game().board().numbers[place])); }
    void SolveWithTheBot() {
        const kit::Bot& bot = *kit::BotOf("sliding_puzzle");
        // The panel must end the loop: the board is then solved, the bot has no move, and value()
        // would throw. The limit stops a game that is never won.
        for (int move = 0; move < 2000 && !play.levelPanel; ++move) Tap(bot().value().from);
    }
};

TEST_F(SlidingRules, SizesGoThreeFourFiveAndAroundWhileTheQuickestTimeIsKept) {
    Preferences::SetInt(HRDGameManager::kBestTimeKey, 0);
    play.slots = {kit::Slot::Time};
    Open("sliding_puzzle");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    // The clock shows 0 at the start and one more each second; the extra tenth carries the run
    // past the third step.
    RunSeconds(3.1f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "3");
    const int piecesOnBoard[] = {9, 16, 25, 9, 16};
    const char* messages[] = {"恭喜过关 ！", "恭喜过关 ！", "恭喜通关 ！", "恭喜过关 ！"};
    int firstBest = 0;
    for (int board = 0; board < 4; ++board) {
        EXPECT_EQ(Game().table.childCount(), piecesOnBoard[board]);
        EXPECT_FALSE(Game().board().Solved());
        // Slower on the two larger boards, quicker on the small one the second time.
        if (board == 1 || board == 2) RunSeconds(10);
        SolveWithTheBot();
        ASSERT_TRUE(play.levelPanel) << board;
        EXPECT_EQ(play.levelPanel->message, messages[board]);
        EXPECT_EQ(play.levelPanel->button, "下一关");
        // One best for every size, in the count of steps: the time shown and one more. Only a smaller one
        // replaces it.
        const int best = Preferences::GetInt(HRDGameManager::kBestTimeKey);
        const int shown = std::stoi(play.shown.at(kit::Slot::Time));
        if (board == 0) firstBest = best;
        EXPECT_EQ(best, board == 0 || board == 3 ? shown + 1 : firstBest) << board;
        // The next board stands in order under the panel, and the clock goes on until its button is pressed.
        EXPECT_EQ(Game().table.childCount(), piecesOnBoard[board + 1]);
        // Only the pieces are of the next size so far. The board value is still the one just
        // solved, until the panel's button starts the next game and shuffles.
        EXPECT_TRUE(Game().board().Solved());
        RunSeconds(2);
        EXPECT_EQ(play.shown.at(kit::Slot::Time), std::to_string(shown + 2));
        play.PressPanelButton();
        EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    }
    // The first board began with 3.1 seconds of waiting, the fourth with none.
    EXPECT_LT(Preferences::GetInt(HRDGameManager::kBestTimeKey), firstBest);
    EXPECT_EQ(play.result, 0);
    EXPECT_FALSE(play.shown.contains(kit::Slot::Score));
}

TEST_F(SlidingRules, TheBotWaitsUntilTheGameHasStartedAndHasABoard) {
    // As just after a press has loaded it.
    Open("sliding_puzzle", 0);
    const kit::Bot& bot = *kit::BotOf("sliding_puzzle");
    EXPECT_FALSE(bot().has_value());
    RunFrames(1);
    EXPECT_TRUE(bot().has_value());
}

TEST_F(SlidingRules, APressBesideNothingMovesNothingButIsHeard) {
    Open("sliding_puzzle");
    const Board before = Game().board();
    const int gap = before.GapPlace();
    const int far = gap == 0 ? 8 : 0;  // a corner away from the gap, never beside it on three places a side
    Audio::TakeStarted();
    PressPlace(far == gap ? 4 : far);
    EXPECT_EQ(Game().board().numbers, before.numbers);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("slide"));
    // The gap's piece is only made transparent and still takes presses; the board refuses it
    // because a place is not beside itself.
    Tap(Game().PieceOf(9));  // the gap
    EXPECT_EQ(Game().board().numbers, before.numbers);
}

TEST_F(SlidingRules, TheBoardShowsTheNumbersInPlaceOrder) {
    Open("sliding_puzzle");
    // A reference to the live board, so the number is read before the tap and its new place after
    // it.
    const Board& board = Game().board();
    for (int place = 0; place < board.places(); ++place)
        EXPECT_EQ(Game().table.ChildAt(place).name(), fmt::format("piece{}", board.numbers[place]));
    const int number = board.numbers[*NextPress(board)];
    Tap(Game().PieceOf(number));
    EXPECT_EQ(Game().table.ChildAt(board.PlaceOf(number)).name(), fmt::format("piece{}", number));
    EXPECT_FALSE(Game().PieceOf(9).ChildAt(0).active());
    // A number up to 9 shows its one digit in child 0, so the units are off.
    EXPECT_FALSE(Game().PieceOf(8).ChildAt(1).active());
}

class SlidingPuzzle : public AppTest {
protected:
    static HRDGameManager& Game() { return The<HRDGameManager>(); }
};

TEST_F(SlidingPuzzle, ABoardIsSolvedByTapsAndTheNextSizeFollows) {
    Enter("sliding_puzzle", 3);
    Step(0.5f);
    SaveShot("sliding_3");
    const kit::Bot& bot = *kit::BotOf("sliding_puzzle");
    for (int move = 0; move < 300 && !ShowsText("恭喜过关 ！"); ++move) {
        if (move == 6) SaveShot("sliding_playing");
        const auto next = bot();
        next ? Tap(next->from) : Step(0.1f);
    }
    ASSERT_TRUE(ShowsText("恭喜过关 ！"));
    SaveShot("sliding_won");
    // Even a win within the first second stores 1, since the count goes up as soon as 0 is shown.
    // A 0 here would mean that nothing was kept.
    EXPECT_GT(Preferences::GetInt(HRDGameManager::kBestTimeKey), 0);
    Step(0.4f);
    PressLevelButton();
    EXPECT_EQ(Game().table.childCount(), 16);
    EXPECT_EQ(Score(), 0);
    Leave();
    EXPECT_EQ(server().GameRecords().size(), 1u);
}

/// Each digit of a piece, the tile's face for both eyes.
std::vector<const Stero2D*> Digits() {
    std::vector<const Stero2D*> digits;
    for (const Node piece : World::Find<HRDGameManager>()->table.children()) {
        EXPECT_EQ(piece.Get<Stero2D>().steroSide, SteroSide::Both);
        // Leaves out the units of numbers up to 9 and both digits of the gap, so a board of three
        // gives 8.
        for (const Node digit : piece.children())
            if (digit.active()) digits.push_back(&digit.Get<Stero2D>());
    }
    return digits;
}

class SlidingPuzzleEyes : public SlidingPuzzle, public testing::WithParamInterface<int> {
protected:
    SlidingPuzzleEyes() {
        // Odd parameters take the 4:3 screen and those from 2 up English, so 3 is both; kScreens
        // names them in this order.
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(SlidingPuzzleEyes, InSimultaneousVisionEachDigitIsForOneEyeDrawnAtRandom) {
    Enter("sliding_puzzle", 0);
    Step(0.5f);
    SaveShot("sliding_eyes_0");
    int left = 0, right = 0;
    for (const Stero2D* digit : Digits()) {
        left += digit->steroSide == SteroSide::Left;
        right += digit->steroSide == SteroSide::Right;
    }
    EXPECT_EQ(left + right, 8);
    // The product is 0 when either eye has no digit.
    EXPECT_GT(left * right, 0);
}

TEST_P(SlidingPuzzleEyes, InStereopsisEachDigitFloatsAtADepthOfItsOwn) {
    Enter("sliding_puzzle", 2);
    Step(0.5f);
    SaveShot("sliding_eyes_2");
    std::set<float> depths;
    for (const Stero2D* digit : Digits()) {
        EXPECT_EQ(digit->steroSide, SteroSide::Both);
        // Outside stereopsis the game passes an offset of 0, so this shows that a depth was drawn.
        EXPECT_LT(digit->offset, 0);
        depths.insert(digit->offset);
    }
    // A set keeps equal depths once, so 8 entries mean that no two digits share one.
    EXPECT_EQ(depths.size(), 8u);
}

constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3"};
INSTANTIATE_TEST_SUITE_P(Screens, SlidingPuzzleEyes, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::sliding_puzzle
