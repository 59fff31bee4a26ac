/*
 * Tests the number grid from its rules up to whole games. The first tests call the reader, Board
 * and Progress directly, with small level texts and fixed seeds. Those on NumberGridRules open the
 * scene and tap its nodes while play records what the game reports. The last ones go through the
 * app with its screens, level panel and saved record, and the bot plays the long games.
 */
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "games/kit/bot.h"
#include "grid_game.h"
#include "rules.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::number_grid {
namespace {

// Two grids of 2 x 2 with two blanks drawn from all four cells; tests that need another number of
// blanks change the fields after reading.
constexpr std::string_view kSmall =
    R"({"nums": 2, "time": 30, "ceilNums": 4, "list": [[[1, 2], [2, 1]], [[2, 1], [1, 2]]]})";

TEST(NumberGridLevel, ReadsALevelTextAndRefusesWhatIsNoLevel) {
    const std::optional<ShuDuData> level = GetEntityFromJson(kSmall);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->nums, 2);
    EXPECT_EQ(level->time, 30);
    EXPECT_EQ(level->list.size(), 2u);
    EXPECT_EQ(level->list[1][0], (std::vector<int>{2, 1}));

    // The listener captures nothing and is not removed at the end of the test, so the list it
    // writes to is static and outlives the test body.
    static std::vector<std::string> errors;
    Log::Listen([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    // The texts differ from a good one in a single way each: 5 blanks among 4 cells, for instance,
    // or 5 cells to draw from where the grid has 4.
    for (const std::string_view bad : {
             R"(not json)",
             R"({"time": 30, "ceilNums": 4, "list": [[[1, 2], [2, 1]]]})",
             R"({"nums": 5, "time": 30, "ceilNums": 4, "list": [[[1, 2], [2, 1]]]})",
             R"({"nums": 2, "time": 30, "ceilNums": 5, "list": [[[1, 2], [2, 1]]]})",
             R"({"nums": 2, "time": 30, "ceilNums": 4, "list": [[[1, 2, 3], [2, 1, 3]]]})",
             R"({"nums": 2, "time": 30, "ceilNums": 4, "list": [[[1, 2], [2, 1]], [[1]]]})",
             R"({"nums": 2, "time": 30, "ceilNums": 4, "list": [[[1, "a"], [2, 1]]]})",
             R"({"nums": 2, "time": 30, "ceilNums": 4, "list": []})",
             // Grids that cannot be won: digits that the pad does not offer, or no blank to fill.
             R"({"nums": 2, "time": 30, "ceilNums": 4, "list": [[[7, 7], [7, 7]]]})",
             R"({"nums": 2, "time": 30, "ceilNums": 4, "list": [[[1, 2], [2, 1]], [[0, 1], [1, 2]]]})",
             R"({"nums": 2, "time": 30, "ceilNums": 4, "list": [[[1, -2], [2, 1]]]})",
             R"({"nums": 0, "time": 30, "ceilNums": 4, "list": [[[1, 2], [2, 1]]]})",
         }) {
        EXPECT_FALSE(GetEntityFromJson(bad)) << bad;
        // Taking the list away leaves it empty for the next text, so each refusal must log exactly
        // one line.
        EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::StartsWith("提取错误: "))) << bad;
    }
    // A few times the grids shipped, and no more.
    std::string grids = R"({"nums": 2, "time": 30, "ceilNums": 4, "list": [[[1, 2], [2, 1]])";
    // The text starts with one grid, so counting from 1 brings it to 16, the most that is read;
    // the second check below adds a 17th and expects a refusal.
    for (int grid = 1; grid < 16; ++grid) grids += R"(, [[2, 1], [1, 2]])";
    EXPECT_TRUE(GetEntityFromJson(grids + "]}"));
    EXPECT_FALSE(GetEntityFromJson(grids + R"(, [[2, 1], [1, 2]]]})"));
    // Drops the line that the text of 17 grids has logged.
    errors.clear();
}

TEST(NumberGridLevel, TheClockLeavesTimeToFillACellAndNoMoreThanAChildWaitsFor) {
    // Both limits with their neighbours outside: 10 and 600 seconds are read, 9 and 601 are not.
    // The doubled braces in the text below are how fmt writes a single one.
    const std::pair<int, bool> cases[] = {{10, true}, {9, false}, {600, true}, {601, false}};
    for (const auto& [seconds, reads] : cases)
        EXPECT_EQ(GetEntityFromJson(
                      fmt::format(R"({{"nums": 2, "time": {}, "ceilNums": 4, "list": [[[1, 2], [2, 1]]]}})", seconds))
                      .has_value(),
                  reads)
            << seconds;
}

TEST(NumberGridLevel, BlanksAreDistinctAndDrawnFromTheFirstCeilNumsCells) {
    // Many seeds, because a repeated value or one out of range might not show up in a single draw;
    // fixed ones make a failure repeatable.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        RandomSource random(seed);
        const std::vector<int> drawn = GenerateUniqueRandomNumbers(5, 9, random);
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 5u);
        EXPECT_THAT(drawn, testing::Each(testing::AllOf(testing::Ge(0), testing::Lt(9))));
    }
    ShuDuData all = *GetEntityFromJson(kSmall);
    // Three blanks from the first three cells leave no choice, so the outcome is known for any
    // seed: cells 0, 1 and 2 in reading order, with cell 3 never blank.
    all.nums = all.ceilNums = 3;
    RandomSource random(7);
    EXPECT_EQ(Board::Deal(all, random).blanks(), (std::vector<int>{0, 1, 2}));
}

// Fills three blanks out of order, with a right digit spoilt on the way. Only the call that leaves
// all three right at once may report a win.
TEST(NumberGridBoard, TheLastRightDigitWinsWhateverTheOrderAndOnlyTheStoredNumberCounts) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        RandomSource random(seed);
        ShuDuData level = *GetEntityFromJson(kSmall);
        level.nums = 3;
        Board board = Board::Deal(level, random);
        const std::vector<int> blanks = board.blanks();
        ASSERT_EQ(blanks.size(), 3u);
        const auto right = [&board](int cell) { return board.num(cell); };
        // The grid holds 1 and 2 only, so 3 - 1 = 2 and 3 - 2 = 1 give a digit that is valid but
        // wrong.
        const auto wrong = [&board](int cell) { return 3 - board.num(cell); };  // the other digit of 1 and 2
        EXPECT_FALSE(board.SetCeilNums(blanks[2], right(blanks[2])));
        EXPECT_FALSE(board.SetCeilNums(blanks[0], wrong(blanks[0])));
        EXPECT_FALSE(board.SetCeilNums(blanks[1], right(blanks[1])));
        EXPECT_FALSE(board.SetCeilNums(blanks[2], wrong(blanks[2])));  // right made wrong again
        // The first two blanks are right now, but the third still holds the wrong digit, so this
        // is no win yet.
        EXPECT_FALSE(board.SetCeilNums(blanks[0], right(blanks[0])));
        EXPECT_TRUE(board.SetCeilNums(blanks[2], right(blanks[2])));
    }
    ShuDuData none = *GetEntityFromJson(kSmall);
    // The reader refuses a level without blanks, so the field is set by hand. A board with nothing
    // to fill must not count as won.
    none.nums = 0;
    RandomSource random(3);
    EXPECT_FALSE(Board::Deal(none, random).IsScuuess());
}

TEST(NumberGridProgress, ALevelCanBePlayedAgainOnlyBetweenItsWinAndTheNextLoad) {
    Progress progress;
    EXPECT_FALSE(progress.RePlayLevel());
    EXPECT_EQ(progress.level(), 1);
    EXPECT_EQ(progress.score(), 0);
    progress.WinLevel();
    EXPECT_EQ(progress.level(), 2);
    EXPECT_TRUE(progress.RePlayLevel());
    EXPECT_EQ(progress.level(), 1);
    EXPECT_EQ(progress.score(), 0);
    // The win has been taken back already, so a second call finds nothing to undo and must not go
    // below level 1.
    EXPECT_FALSE(progress.RePlayLevel());
    progress.WinLevel();
    // Loading the next level makes the win final: the ten points stay.
    progress.Loaded();
    EXPECT_FALSE(progress.RePlayLevel());
    EXPECT_EQ(progress.score(), 10);
    // Level 1 is won already, so seven more wins bring the score to 80 and progress past the last
    // level.
    for (int level = 2; level <= 8; ++level) progress.WinLevel();
    EXPECT_TRUE(progress.finished());
    EXPECT_EQ(progress.score(), 80);
}

// Opens the real scene and plays it by tapping. The accessors look the game up at each call, so no
// test holds on to a board that a load has replaced.
class NumberGridRules : public GameWorldTest {
protected:
    MainAction& game() { return *World::Find<MainAction>(); }
    const Board& board() { return *game().board(); }
    // The cell comes first: its tap opens the digit panel and sets the cell that the digit goes
    // into.
    void Enter(int cell, int digit) {
        Tap(game().Cell(cell));
        Tap(game().chooseImg.Find("Digits/Digit" + std::to_string(digit)));
    }
    void SolveLevel() {
        // Walks a copy of the blanks, so the loop does not lean on the board's own list while the
        // taps change the game.
        for (const int cell : std::vector<int>(board().blanks())) Enter(cell, board().num(cell));
    }
};

TEST_F(NumberGridRules, EveryLevelTextHoldsSudokuGridsWithFewBlanks) {
    Open("number_grid");
    for (int level = 1; level <= MainAction::kLevels; ++level) {
        const auto data = GetEntityFromJson(Asset<TextAsset>("levels/level" + std::to_string(level))->text);
        ASSERT_TRUE(data) << level;
        const int side = data->side();
        EXPECT_EQ(data->ceilNums, side * side);
        // At most three eighths of the cells may be blank: 6 of 16, 13 of 36 or 30 of 81.
        EXPECT_LE(data->nums * 8, side * side * 3);  // few, so that the grid's own numbers are the only answer
        // Grids of 4 have boxes of 2 x 2, those of 6 have 3 x 2 and those of 9 have 3 x 3, width
        // first.
        const int boxWidth = side == 4 ? 2 : 3, boxHeight = side / boxWidth;
        for (const auto& grid : data->list) {
            std::vector<int> all(side);
            std::iota(all.begin(), all.end(), 1);
            for (int i = 0; i < side; ++i) {
                std::vector<int> row = grid[i], column, box;
                for (int j = 0; j < side; ++j) {
                    column.push_back(grid[j][i]);
                    // Here i numbers the box and j the cell in it, both in reading order. With
                    // side 6, box 3 starts at row 3 / 2 * 2 = 2 and column 3 % 2 * 3 = 3, so its
                    // cells cover rows 2 and 3 and columns 3 to 5.
                    box.push_back(grid[i / (side / boxWidth) * boxHeight + j / boxWidth]
                                      [i % (side / boxWidth) * boxWidth + j % boxWidth]);
                }
                for (auto* numbers : {&row, &column, &box}) {
                    std::ranges::sort(*numbers);
                    EXPECT_EQ(*numbers, all) << "level " << level;
                }
            }
        }
    }
    // There is no ninth file, so the loop above has covered the levels.
    EXPECT_FALSE(FindAsset<TextAsset>("levels/level9"));
}

TEST_F(NumberGridRules, AWrongDigitStaysBlueAndTheRightOnesWinTenPoints) {
    Open("number_grid");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "60");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    const int first = board().blanks()[0];
    EXPECT_FALSE(game().chooseImg.active());
    Tap(game().Cell(first));
    EXPECT_TRUE(game().chooseImg.active());
    EXPECT_TRUE(game().Cell(first).Find("Clicked").active());
    EXPECT_FALSE(game().chooseImg.Find("Digits/Digit5").active());  // a grid of four takes 1 to 4
    // The next digit round from 1 to 4: 1 becomes 2 and 4 becomes 1, so it is on the panel and
    // never the right one.
    const int wrong = board().num(first) % 4 + 1;
    Tap(game().chooseImg.Find("Digits/Digit" + std::to_string(wrong)));
    EXPECT_FALSE(game().chooseImg.active());
    EXPECT_EQ(game().Cell(first).Find("BlueText").Get<Text>().text, std::to_string(wrong));
    EXPECT_EQ(play.result, 0);
    // Nothing to take back before a win.
    game().RePlayLevel();
    EXPECT_EQ(play.result, 0);
    EXPECT_EQ(game().progress().level(), 1);

    // The wrong digit is still in the first cell; solving writes over it, which shows that a
    // mistake can be corrected.
    SolveLevel();
    EXPECT_EQ(play.result, 10);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->message, "你真棒！");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    // The clock runs on under the panel.
    RunSeconds(2.05f);
    EXPECT_EQ(game().gametime(), 58);

    game().RePlayLevel();
    // The replay takes the ten points back and gives the level its full time again.
    EXPECT_EQ(play.result, 0);
    EXPECT_EQ(game().progress().level(), 1);
    EXPECT_EQ(game().gametime(), 60);
    SolveLevel();
    play.PressPanelButton();
    EXPECT_EQ(board().side(), 4);
    // Six blanks show that the second level was loaded by the panel's button.
    EXPECT_EQ(board().blanks().size(), 6u);
    game().RePlayLevel();  // loaded already
    EXPECT_EQ(play.result, 10);
}

TEST_F(NumberGridRules, TheBotWinsAllEightAndTheFinalPictureStaysWhenTheGameEnds) {
    Open("number_grid");
    const kit::Bot& bot = *kit::BotOf("number_grid");
    for (int level = 1; level <= MainAction::kLevels; ++level) {
        // A cell takes the bot two taps, one for the cell and one for the digit, so 40 moves fill
        // up to 20 blanks. The limit also stops a bot that gets nowhere.
        for (int move = 0; move < 40 && !play.levelPanel; ++move) Tap(bot().value().from);
        ASSERT_TRUE(play.levelPanel) << "level " << level;
        EXPECT_EQ(game().winOverImg.active(), level == 8);
        if (level < 8) play.PressPanelButton();
    }
    EXPECT_EQ(play.result, 80);
    EXPECT_EQ(game().overText->text, "80");
    // After the last level the same button finds no level to load, and this is what ends the game.
    play.PressPanelButton();
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Won);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_TRUE(game().winOverImg.active());
}

TEST_F(NumberGridRules, WhenTheTimeRunsOutTheGameEnds) {
    Open("number_grid");
    // Each second starts counting afresh on the frame after the last one ended.
    RunSeconds(59.5f);
    // Half a second before the minute is up the game must still be running.
    EXPECT_EQ(play.gameOvers, 0);
    ASSERT_TRUE(RunUntil([this] { return play.gameOvers == 1; }, 2));
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
}

class NumberGrid : public OnScreens {};

// Wins the first level by hand, goes on to the second and lets its clock run out. The ten points
// must survive the lost game and reach the server's record.
TEST_P(NumberGrid, APlayThroughToAScoreAndToTheEnd) {
    Enter("number_grid", GetParam().stage);
    MainAction& game = *World::Find<MainAction>();
    const Board& board = *game.board();
    const std::vector<int> blanks = board.blanks();
    for (size_t i = 0; i < blanks.size(); ++i) {
        Tap(game.Cell(blanks[i]));
        if (i == 0) SaveShot("grid_choose");
        Tap(game.chooseImg.Find("Digits/Digit" + std::to_string(board.num(blanks[i]))));
    }
    EXPECT_EQ(Score(), 10);
    Step(0.5f);
    SaveShot("grid_won");
    // The panel keeps presses from the grid behind it.
    const Node cell = game.Cell(game.board()->blanks()[0]);
    Tap(cell);
    EXPECT_FALSE(game.chooseImg.active());
    PressLevelButton();
    Step(0.3f);
    EXPECT_EQ(game.board()->blanks().size(), 6u);
    if (GetParam().stage == 4) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    const std::string over = GetParam().english ? "Game over" : "游戏结束";
    // Nothing is filled in from here on, so the time of the second level runs out within the 70
    // seconds allowed.
    ASSERT_TRUE(StepUntil([&over] { return ShowsText(over); }, 70));
    SaveShot("grid_over");
    Leave();
    // The record is read after leaving the game.
    EXPECT_EQ(server().GameRecords().at(0)["score"].Int(), 10);
}

class NumberGridToTheEnd : public AppTest {};

TEST_F(NumberGridToTheEnd, AllEightLevelsThenTheFinalPictureAndTheEnd) {
    Enter("number_grid", 3);
    MainAction& game = *World::Find<MainAction>();
    const kit::Bot& bot = *kit::BotOf("number_grid");
    for (int level = 1; level <= MainAction::kLevels; ++level) {
        if (level == 6) {
            // Opens the digit panel for the picture. The bot finds it open with a cell picked and
            // simply goes on with that cell's digit.
            Tap(game.Cell(game.board()->blanks()[0]));
            SaveShot("grid_nine");
        }
        // The condition does the playing too: each check taps one bot move, unless the winning
        // message is already on screen.
        ASSERT_TRUE(StepUntil(
            [&bot, this] {
                if (ShowsText("你真棒！")) return true;
                if (const auto move = bot()) Tap(move->from);
                return false;
            },
            60))
            << level;
        // The last panel stays up, so the score and the final picture are checked before its
        // button ends the game.
        if (level == MainAction::kLevels) break;
        Step(0.4f);
        PressLevelButton();
    }
    EXPECT_EQ(Score(), 80);
    EXPECT_TRUE(game.winOverImg.active());
    Step(0.4f);
    SaveShot("grid_final");
    PressLevelButton();
    EXPECT_TRUE(StepUntil([] { return ShowsText("游戏结束"); }, 1));
    EXPECT_TRUE(game.winOverImg.active());
}

INSTANTIATE_TEST_SUITE_P(Screens, NumberGrid, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::number_grid
