/*
 * Checks the game at three depths. The plain tests call the board, level, colour and selection
 * code directly, with fixed seeds where chance plays a part. MakeTenRules runs the game in a test
 * world, taps its cells and reads what `play` was told. MakeTen goes through the whole app, with
 * its panels, languages, viewing modes and screenshots. Many expected numbers follow from the
 * shipped level records, so a change to those records can fail tests here.
 */
#include <set>

#include "cell.h"
#include "engine/platform/preferences.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "pairing_game.h"
#include "tests/support/app_test.h"
#include "tests/support/level_rows.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::make_ten {
namespace {

TEST(MakeTenBoard, HiddenPairsLieOnOddCellsAndTheirNeighboursAndNoOtherCellMakesTenWithTheOneBefore) {
    // Among these are a board with every odd cell in use (4 pairs in 8 cells) and one with an odd
    // number of cells, 15, whose last cell can be no pair's second.
    const LevelData levels[] = {{90, 2, 4, 2}, {90, 2, 4, 4}, {90, 5, 8, 8}, {90, 3, 5, 1}};
    for (const LevelData& level : levels) {
        std::set<std::vector<int>> boards;
        // Fixed seeds deal the same boards in each run, so a failure can be repeated from the seed
        // in its trace.
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            RandomSource random(seed);
            const Board board = Board::Deal(level, random);
            SCOPED_TRACE(testing::Message() << level.cells() << " cells, seed " << seed);
            ASSERT_EQ(std::ssize(board.digits), level.cells());
            ASSERT_EQ(std::ssize(board.pairs), level.PairNum);
            EXPECT_TRUE(std::ranges::is_sorted(board.pairs));
            EXPECT_EQ(std::set(board.pairs.begin(), board.pairs.end()).size(), board.pairs.size());
            for (int digit : board.digits) EXPECT_TRUE(digit >= 1 && digit <= 9) << digit;
            for (size_t i = 0; i < board.pairs.size(); ++i) {
                const int cell = board.pairs[i];
                EXPECT_EQ(cell % 2, 1);
                EXPECT_LT(cell, level.cells());
                EXPECT_EQ(board.digits[cell - 1] + board.digits[cell], 10);
                // The pairs are sorted, so index i - 1 is the hidden pair before this one on the
                // board, whether or not the two touch.
                if (i > 0) {
                    EXPECT_NE(board.digits[cell], board.digits[board.pairs[i - 1]]);
                }
            }
            for (int cell = 1; cell < level.cells(); ++cell) {
                // A filler is neither the second nor the first cell of a hidden pair. Its sum is
                // checked with the cell before it.
                const bool filler = !std::ranges::binary_search(board.pairs, cell) &&
                                    !std::ranges::binary_search(board.pairs, cell + 1);
                EXPECT_TRUE(!filler || board.digits[cell - 1] + board.digits[cell] != 10) << cell;
            }
            boards.insert(board.digits);
        }
        // Leaves room for a few chance repeats among the 200 deals, but would catch a deal that
        // ignores its random source.
        EXPECT_GT(boards.size(), 190u);
    }
}

// Eight cells have four odd places, 1, 3, 5 and 7, and two of four can be chosen in 6 ways. The
// pairs come sorted, so each choice has one spelling in the set.
TEST(MakeTenBoard, TwoRowsOfFourWithTwoPairsUseEveryPlaceInTurn) {
    std::set<std::vector<int>> places;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        places.insert(Board::Deal({90, 2, 4, 2}, random).pairs);
    }
    const std::set<std::vector<int>> all{{1, 3}, {1, 5}, {1, 7}, {3, 5}, {3, 7}, {5, 7}};
    EXPECT_EQ(places, all);
}

TEST(MakeTenLevels, PastTheLastRecordEachLevelHasThirtySecondsLessButNeverLessThanThirty) {
    const std::vector<LevelData> levels{{90, 2, 4, 2}, {100, 2, 4, 2}};
    const std::vector<LevelData> shortLast{{90, 2, 4, 2}, {20, 2, 4, 2}};
    struct Case {
        // A reference, so both lists of levels must outlive the cases.
        const std::vector<LevelData>& levels;
        int level, seconds;
    };
    // Past the record of 100 s, level 2 has 100 - 30 = 70 and level 3 has 40; level 4 would have
    // 10 and is held at 30. For the record of 20 s the floor is min(30, 20) = 20.
    const Case cases[] = {
        {levels, 0, 90},    {levels, 1, 100},   {levels, 2, 70},
        {levels, 3, 40},    {levels, 4, 30},    {levels, 9, 30},  // where it would reach 0 and below
        {shortLast, 1, 20}, {shortLast, 5, 20},                   // a record shorter than 30 s keeps its own time
    };
    for (const Case& c : cases) EXPECT_EQ(LevelSeconds(c.levels, c.level), c.seconds) << c.level;
}

TEST(MakeTenLevels, AClockIsNoShorterThanTheGamesShortestAndABoardFitsTheScreen) {
    // Each refused row breaks one rule by the smallest step. The last one passes the range of each
    // number and fails on the board: 8 cells hold 4 pairs, not 5. The row of 600 s sits on the
    // upper limit of all four numbers.
    ExpectRowsRead(ReadLevel, {
                                  {"30 2 4 2", true},
                                  {"29 2 4 2", false},
                                  {"600 8 10 40", true},
                                  {"601 2 4 2", false},
                                  {"90 9 4 2", false},
                                  {"90 2 11 2", false},
                                  {"90 2 4 5", false},
                              });
}

TEST(MakeTenLevels, AWonLevelScoresOnePlusAPointForEachThirdOfItsTimeLeft) {
    struct Case {
        int left, time, points;
    };
    // 29 and 30 s left of 90 lie on either side of the first whole third. With a time of 2 s a
    // third rounds down to 0, which must not be divided by.
    const Case cases[] = {{75, 90, 3}, {20, 90, 1}, {90, 90, 4}, {0, 90, 1}, {29, 90, 1}, {30, 90, 2}, {2, 2, 1}};
    for (const Case& c : cases) EXPECT_EQ(LevelPoints(c.left, c.time), c.points) << c.left << " of " << c.time;
}

TEST(MakeTenDigits, EveryOneOfTheTenColoursReadsOnTheTileInItsOwnHue) {
    EXPECT_NEAR(ContrastRatio(Color::Hex(0x000000), Color::Hex(0xffffff)), 21, 0.01f);
    EXPECT_NEAR(ContrastRatio(Color::Hex(0x777777), Color::Hex(0x777777)), 1, 1e-6f);
    // Compared as rounded bytes, so that two hues shaded into the same colour on screen would
    // count as one.
    std::set<std::tuple<int, int, int>> distinct;
    for (int index = 0; index < NumberItem::kDigitColors; ++index) {
        const Color shown = NumberItem::DigitColor(index);
        EXPECT_GE(ContrastRatio(shown, NumberItem::kTileFace), NumberItem::kReadable) << index;
        distinct.insert({RoundToInt(shown.r * 255), RoundToInt(shown.g * 255), RoundToInt(shown.b * 255)});
    }
    EXPECT_EQ(distinct.size(), 10u);
    // A colour that reads as it is keeps it; the pale grey-blue is shaded in its own hue, no further than it must be.
    EXPECT_EQ(NumberItem::DigitColor(3), Color::Bytes(66, 80, 95));
    const Color slate = NumberItem::DigitColor(4), pale = Color::Bytes(190, 207, 224);
    // Shading multiplies all channels by one factor, so their ratios to blue must stay those of
    // the pale hue.
    EXPECT_NEAR(slate.r / slate.b, pale.r / pale.b, 1e-4f);
    EXPECT_NEAR(slate.g / slate.b, pale.g / pale.b, 1e-4f);
    // The margin allows for the last step of shading, which may carry the contrast a little past
    // the limit.
    EXPECT_LT(ContrastRatio(slate, NumberItem::kTileFace), NumberItem::kReadable + 0.2f);
}

TEST(MakeTenSelection, ANeighbourJudgesThePairAnythingElseMovesTheSelection) {
    using O = Selection::Outcome;
    struct Click {
        int cell;
        O outcome;
        int selected;
    };
    // Two rows of four: 3 and 4 are the end of one row and the start of the next.
    std::vector<int> digits{1, 9, 5, 3, 7, 4, 6, 2};
    // The clicks share one selection and one row of digits, so their order matters. 5 + 3 = 8 is
    // no pair and drops the selection, which is why 3 must be clicked again before 3 + 7 makes
    // ten. Cell 4 is then ignored although it lies next to the selected 5, and 4 + 6 clears cells
    // 5 and 6.
    const Click clicks[] = {
        {0, O::Selected, 0}, {0, O::Kept, 0},     {2, O::Selected, 2},  // two places away moves it
        {3, O::NoPair, -1},  {3, O::Selected, 3}, {4, O::Pair, -1},     // across the rows
        {4, O::Ignored, -1}, {5, O::Selected, 5}, {4, O::Ignored, 5},   // a cleared cell takes no click
        {6, O::Pair, -1},
    };
    Selection selection;
    for (const Click& click : clicks) {
        EXPECT_EQ(selection.Click(click.cell, digits), click.outcome) << click.cell;
        EXPECT_EQ(selection.selected(), click.selected) << click.cell;
    }
    EXPECT_EQ(digits, (std::vector<int>{1, 9, 5, 0, 0, 0, 0, 2}));
}

// Looks the game up at each call instead of keeping a pointer, so the helpers work only once a
// test has opened the scene.
class MakeTenRules : public GameWorldTest {
protected:
    static NumberPairingGameManager& Game() { return *World::Find<NumberPairingGameManager>(); }
    static Node CellAt(int index) { return Game().cell(index); }
    static bool Framed(int index) { return CellAt(index).Find("Frame").active(); }
    /// The first cell of a pair that makes ten.
    static int APair() {
        const std::vector<int>& digits = Game().digits();
        for (int cell = 0; cell + 1 < std::ssize(digits); ++cell)
            if (digits[cell] != 0 && digits[cell] + digits[cell + 1] == 10) return cell;
        // Callers pass the result straight on to CellAt, where -1 would throw from the bounds
        // check of the cells.
        return -1;
    }
    // Looks for a pair afresh each time round, because clearing one changes the digits.
    void ClearAllButOne() {
        while (Game().pairsLeft() > 1) {
            const int cell = APair();
            Tap(CellAt(cell));
            Tap(CellAt(cell + 1));
        }
    }
};

TEST_F(MakeTenRules, PairsClearAndCountDownAndTheLastWinsHalfASecondLater) {
    // A stored best score would change the message on the panel, so the test starts from 0.
    Preferences::SetInt("NumberPairing_TopScore", 0);
    Open("make_ten");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "90");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Game().cells(), 8);
    EXPECT_EQ(Game().pairNumText->text, "剩余对数：2");
    RunSeconds(1);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "89");

    // The board is dealt by chance, so the pair has to be looked up rather than named.
    const int cell = APair();
    Tap(CellAt(cell));
    EXPECT_TRUE(Framed(cell));
    Tap(CellAt(cell + 1));
    EXPECT_FALSE(Framed(cell) || Framed(cell + 1));
    EXPECT_EQ(Game().digits()[cell], 0);
    EXPECT_FALSE(CellAt(cell).Find("Digit").active());
    EXPECT_EQ(Game().pairNumText->text, "剩余对数：1");

    const int last = APair();
    Tap(CellAt(last));
    Tap(CellAt(last + 1));
    // The closing wait is 0.5 s: no panel may show after 0.45 s, and it must be there after 0.55
    // s.
    RunSeconds(0.45f);
    EXPECT_FALSE(play.levelPanel);
    RunSeconds(0.1f);
    ASSERT_TRUE(play.levelPanel);
    // 89 s left of 90, and the clock stood still meanwhile.
    EXPECT_EQ(play.result, 3);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "89");
    EXPECT_EQ(play.levelPanel->button, "闯下一关");
    EXPECT_EQ(play.levelPanel->message, "第1关，恭喜闯关成功!\n分数:3 最高分:3");
    EXPECT_EQ(Preferences::GetInt("NumberPairing_TopScore"), 3);

    // The button runs InitLevel, which deals the second record with its 12 cells and 3 pairs.
    play.PressPanelButton();
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(Game().cells(), 12);
    EXPECT_EQ(Game().pairNumText->text, "剩余对数：3");
}

TEST_F(MakeTenRules, TheFirstVerdictEndsTheLevelSoALastPairInTheClosingWaitNeitherWinsNorLoses) {
    // Set above anything scored here, so that a lost game that overwrote the best would be
    // noticed.
    Preferences::SetInt("NumberPairing_TopScore", 50);
    Open("make_ten");
    ClearAllButOne();
    // One second more than the clock of 90 s, so the wait ends by the time-out and not by its own
    // limit.
    ASSERT_TRUE(RunUntil([] { return Game().playing() == false; }, 91));
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    // The verdict has fallen but the panel is still to come: these taps must neither frame a cell
    // nor lower the count.
    const int cell = APair();
    Tap(CellAt(cell));
    Tap(CellAt(cell + 1));
    EXPECT_FALSE(Framed(cell));
    EXPECT_EQ(Game().pairsLeft(), 1);
    RunSeconds(0.6f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_FALSE(play.levelPanel);
    EXPECT_EQ(play.result, 0);
    EXPECT_EQ(Preferences::GetInt("NumberPairing_TopScore"), 50);
}

TEST_F(MakeTenRules, AWinInTheLastSecondLocksTheBoardBeforeTheClockCanRunOut) {
    Open("make_ten");
    ClearAllButOne();
    // Half a second of the clock is left. The second that runs after the winning taps would reach
    // the time-out if the clock were not stopped.
    RunSeconds(89.5f);
    const int last = APair();
    Tap(CellAt(last));
    Tap(CellAt(last + 1));
    RunSeconds(1);
    EXPECT_TRUE(play.levelPanel);
    EXPECT_EQ(play.gameOvers, 0);
    // The half second left shows as 1, and with no whole third left the win earns the single base
    // point.
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "1");
    EXPECT_EQ(play.result, 1);
}

TEST_F(MakeTenRules, TheBotWinsEveryRecordAndThenLevelsOfShorterTimeThatStillRunOut) {
    Open("make_ten");
    const kit::Bot& bot = *kit::BotOf("make_ten");
    const std::vector<LevelData> levels = LoadLevels();
    // Three levels past the records bring in the shortened clocks.
    for (int level = 0; level < std::ssize(levels) + 3; ++level) {
        EXPECT_EQ(play.shown.at(kit::Slot::Time), std::to_string(LevelSeconds(levels, level))) << level;
        // The limit of 600 frames keeps a stuck level from looping for ever. The bot has no move
        // during the closing wait, and the frames then just run on until the panel opens.
        for (int frame = 0; frame < 600 && !play.levelPanel; ++frame) {
            if (const auto move = bot()) Tap(move->from);
            RunFrames(1);
        }
        ASSERT_TRUE(play.levelPanel) << "level " << level + 1;
        play.PressPanelButton();
    }
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "30");
    EXPECT_EQ(play.gameOvers, 0);
    // The bot has stopped tapping, so the clock of 30 s must run out within 31.
    ASSERT_TRUE(RunUntil([this] { return play.gameOvers == 1; }, 31));
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
}

class MakeTen : public AppTest {
protected:
    static NumberPairingGameManager& Game() { return The<NumberPairingGameManager>(); }
    static bool Won() { return QZController::UI->levelCompletePanel.activeSelf(); }
    static bool Lost() { return QZController::UI->GameOverPanel.activeSelf(); }
    /// Clears pairs as the bot finds them, `left` short of the end.
    void PlayLevel(int left = 0) {
        const kit::Bot& bot = *kit::BotOf("make_ten");
        // Each pair takes two taps, as the bot gives one cell at a time and picks the second once
        // the first is selected. With no move to give, value() throws and the test fails.
        for (int move = 0; move < 400 && Game().pairsLeft() > left; ++move) Tap(bot().value().from);
    }
    void GoOn() {
        // Just longer than the closing wait of 0.5 s, so that the panel is open.
        Step(0.6f);
        ASSERT_TRUE(Won() && !Lost());
        PressLevelButton();
    }
};

TEST_F(MakeTen, LevelsAreWonByTappingPairsAndTheTimeOutEndsTheGameWithTheScore) {
    options.size = Int2{1920, 1080};
    Enter("make_ten", 3);
    SaveShot("make_ten_3_start");
    PlayLevel();
    // An ASSERT inside GoOn leaves only GoOn; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(GoOn());
    // The full score of a level: three whole thirds of its time left, plus one. The second win
    // brings it to 8.
    EXPECT_EQ(Score(), 4);
    PlayLevel(1);
    // With one pair still to find, this tap is there for the picture; PlayLevel copes with a cell
    // that is already selected.
    Tap(Game().cell(0));
    SaveShot("make_ten_3_play");
    PlayLevel();
    ASSERT_NO_FATAL_FAILURE(GoOn());
    EXPECT_EQ(Score(), 8);
    // level() counts from 0, so 2 is the third level, which is then left to time out.
    EXPECT_EQ(Game().level(), 2);

    ASSERT_TRUE(StepUntil([] { return Lost(); }, 91));
    SaveShot("make_ten_3_over");
    EXPECT_EQ(Score(), 8);
    EXPECT_FALSE(ClockRuns());
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

TEST_F(MakeTen, LeavingDuringTheClosingWaitOpensNoPanelInTheLobby) {
    options.size = Int2{1440, 1080};
    Enter("make_ten", 2);
    SaveShot("make_ten_2");
    PlayLevel();
    // Leaves before the closing wait is over. The two seconds after it would give a surviving
    // routine ample time to open its panel.
    Leave();
    Step(2);
    EXPECT_EQ(Time::scale, 1);
    EXPECT_FALSE(Won() || Lost());
}

TEST_F(MakeTen, InEnglishAtFourByThreeTheLargestBoardFits) {
    UseEnglish();
    options.size = Int2{1440, 1080};
    Enter("make_ten", 3);
    // Five wins lead to the sixth level, the one with 40 cells.
    for (int level = 1; level < 6; ++level) {
        PlayLevel();
        ASSERT_NO_FATAL_FAILURE(GoOn());
    }
    EXPECT_EQ(Game().cells(), 40);
    EXPECT_TRUE(ShowsText("Pairs left: 8"));
    // The last cell, at the corner farthest from the first, so the tap and the picture both reach
    // the edge of the board.
    Tap(Game().cell(39));
    SaveShot("make_ten_3_en_last");
}

TEST_F(MakeTen, InEnglishTheBannerCountsThePairsLeftBehindTheGratings) {
    UseEnglish();
    options.size = Int2{1440, 1080};
    Enter("make_ten", 4);
    EXPECT_TRUE(ShowsText("Pairs left: 2"));
    EXPECT_TRUE(ShowsGratings(*this));
    SaveShot("make_ten_4_en");
}

// SetUpStereo draws an eye for each digit by chance, while the banner keeps its own colours and so
// reaches both.
TEST_F(MakeTen, InSimultaneousVisionEachDigitReachesOneEyeAndTheBannerBoth) {
    options.size = Int2{1920, 1080};
    Enter("make_ten", 0);
    Step(0.5f);
    SaveShot("make_ten_0");
    const Bitmap shot = Shot();
    // The red, which the left eye sees, and the blue, inside each digit.
    const auto light = [&shot](Node node) {
        const auto area = ScreenRect(node);
        Int2 sum{0};
        for (int y = area.min.y; y < area.max().y; ++y)
            for (int x = area.min.x; x < area.max().x; ++x) sum += Int2{shot.At(x, y).r, shot.At(x, y).b};
        return sum;
    };
    Int2 eyes{0};
    for (int cell = 0; cell < Game().cells(); ++cell) {
        const Int2 seen = light(Game().cell(cell).Find("Digit"));
        const Int2 ground = light(Game().cell(cell).Find("Frame"));
        eyes += Int2{seen.x != ground.x ? 1 : 0, seen.y != ground.y ? 1 : 0};
    }
    EXPECT_GT(eyes.x, 0);
    EXPECT_GT(eyes.y, 0);
    EXPECT_TRUE(ShowsText("剩余对数：2"));
}

}  // namespace
}  // namespace orvanta::make_ten
