/*
 * Checks the rules on small drawn boards, then plays the scene by taps, and last the whole app
 * with its frame. The board cases build a field from text, replay presses and compare the outcome
 * with a drawing in the same row order. The scene and app cases look cells up in the live field
 * instead of naming coordinates, because nothing here fixes the deal. Long games are played by the
 * registered bot, whose first move presses the start button on the cover.
 */
#include "engine/audio/audio.h"
#include "engine/scene/input.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "minefield.h"
#include "sweeper_game.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::minesweeper {
namespace {

/// The board as the child sees it, the top row first: '#' covered, 'F' a flag, '*' a mine shown, '.' open with
/// no mine around, or the number shown.
std::vector<std::string> Shown(const Minefield& field) {
    std::vector<std::string> rows;
    // From the highest y down, the reverse of how `Minefield::Of` reads its rows, so a drawing of
    // the mines and a drawing of the result line up.
    for (int y = field.size().y - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < field.size().x; ++x) {
            const Cell& cell = field[{x, y}];
            // The look is asked before the count, because a mine carries a count of its neighbours
            // as well. A count is at most 8, so one digit is enough.
            row += cell.look == Look::Covered ? '#'
                   : cell.look == Look::Flag  ? 'F'
                   : cell.look == Look::Mine  ? '*'
                   : cell.count == 0          ? '.'
                                              : static_cast<char>('0' + cell.count);
        }
        rows.push_back(row);
    }
    return rows;
}

using State = Minefield::State;
/// A press: the primary button (open) or the secondary (flag), at (x, y) counted from the bottom left.
struct Press {
    bool open;
    Int2 cell;
};
// These two build entries for a list of presses; nothing is pressed until the loop over the cases
// runs them.
constexpr Press Open(int x, int y) { return {true, {x, y}}; }
constexpr Press Flag(int x, int y) { return {false, {x, y}}; }

TEST(Minefield, PressesOpenFlagAndEndAsTheRulesSay) {
    struct Case {
        const char* what;
        std::vector<std::string> mines;
        std::vector<Press> presses;
        std::vector<std::string> shown;
        State state;
        int points;
        // Cells that the last press made pulse. Most cases leave it out and so also check that
        // their last press pulses nothing.
        size_t pulsed = 0;
    };
    // Take the 2 with two flags, at (0, 2) and wrongly at (0, 0). The first column skips both
    // flags and opens (0, 1). The blank at (1, 0) floods and opens the flagged corner after all.
    // The last column then hits the mine at (2, 2). All 7 safe cells have scored by then, yet the
    // game is lost.
    const Case cases[] = {
        {"the very first press can find a mine, and shows them all",
         {"*..", "...", "..*"},
         {Open(0, 2)},
         {"*##", "###", "##*"},
         State::Lost,
         0},
        {"a cell without mines around opens its region and the numbers that border it, each for a point",
         {".....", ".....", "....*", "....."},
         {Open(0, 3)},
         {".....", "...11", "...1#", "...1#"},
         State::Playing,
         18},
        {"the region spreads through side neighbours only: a number cornerwise stays covered",
         {"*..", "...", "..*"},
         {Open(0, 0)},
         {"###", "1##", ".1#"},
         State::Playing,
         3},
        {"a flag protects nothing: a flagged mine is opened and lost",
         {"*.", ".."},
         {Flag(0, 1), Open(0, 1)},
         {"*#", "##"},
         State::Lost,
         0},
        {"a flagged safe cell is opened", {"*.", ".."}, {Flag(1, 1), Open(1, 1)}, {"#1", "##"}, State::Playing, 1},
        {"a second flag press takes the flag away",
         {"*.", ".."},
         {Flag(1, 0), Flag(1, 0)},
         {"##", "##"},
         State::Playing,
         0},
        {"flags are not limited, nor do numbers take them",
         {"*..", "...", "..."},
         {Open(1, 1), Flag(1, 1), Flag(0, 0), Flag(2, 2)},
         {"##F", "#1#", "F##"},
         State::Playing,
         1},
        {"a 2 with two flags, one of them wrong, opens the rest and loses on its mine; a flag in a region opens",
         {"*.*", "...", "..."},
         {Open(1, 1), Flag(0, 2), Flag(0, 0), Open(1, 1)},
         {"*2*", "121", "..."},
         State::Lost,
         7},
        {"a 3 with too few flags makes its covered neighbours pulse, and changes nothing",
         {"***", "...", "..."},
         {Open(1, 1), Flag(0, 2), Open(1, 1)},
         {"F##", "#3#", "###"},
         State::Playing,
         1,
         7},
        {"the secondary button on a satisfied number opens around it too",
         {"*..", "...", "..."},
         {Open(1, 1), Flag(0, 2), Flag(1, 1)},
         {"F1.", "11.", "..."},
         State::Won,
         8},
        {"opening every safe cell wins; a flag on a safe cell does not stand in the way",
         {"*.", ".."},
         {Flag(1, 0), Open(1, 1), Open(0, 0)},
         {"#1", "1F"},
         State::Won,
         2},
        {"a press on an open cell without mines around opens nothing new",
         {"*..*", "....", "...."},
         {Open(1, 0), Open(1, 0)},
         {"####", "1111", "...."},
         State::Playing,
         8},
        {"after the end nothing more opens",
         {"*..", "...", "..*"},
         {Open(0, 2), Open(1, 1), Flag(1, 2)},
         {"*##", "###", "##*"},
         State::Lost,
         0},
    };
    for (const Case& c : cases) {
        // A fresh field for each case, so that no flags, points or ended state carry over.
        Minefield field = Minefield::Of(c.mines);
        size_t pulsed = 0;
        for (const Press& press : c.presses)
            pulsed = (press.open ? field.Open(press.cell) : field.Flag(press.cell)).size();
        // The case's description is added to a failure, as the drawings alone would not tell which
        // case broke.
        EXPECT_EQ(Shown(field), c.shown) << c.what;
        EXPECT_EQ(field.state(), c.state) << c.what;
        EXPECT_EQ(field.opened(), c.points) << c.what;
        EXPECT_EQ(pulsed, c.pulsed) << c.what;
    }
}

TEST(Minefield, AroundANumberAMineEndsItsColumnOfTheBlockButTheOthersOpen) {
    // The 1 in the middle has its one flag on a safe cell. The column with the mine stops at it, so the cell above
    // the mine stays covered; the columns after it are opened all the same, the flag with them.
    Minefield field = Minefield::Of({"...", "*..", "..."});
    // Opens the middle alone: its count is 1, so the flood stops there.
    field.Open({1, 1});
    field.Flag({2, 2});
    // The same press now finds one flag for the 1 and opens the block, though that flag is on the
    // wrong cell.
    field.Open({1, 1});
    EXPECT_EQ(field.state(), State::Lost);
    EXPECT_EQ(Shown(field), (std::vector<std::string>{"#1.", "*1.", "11."}));
    // The board has 8 safe cells, and the one at (0, 2), above the mine, is never reached.
    EXPECT_EQ(field.opened(), 7);
}

TEST(Minefield, DealsHaveAMineInEveryFifthCellOnAverageAndCountThemRight) {
    int mines = 0, firstPressLost = 0;
    // Distinct numbers of mines, to show that the boards really differ from seed to seed.
    std::set<int> counts;
    constexpr int kSeeds = 300;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        // The seeds are fixed, so the averages below come out the same on each run and cannot fail
        // now and then by chance.
        RandomSource random(seed);
        const Minefield field = Minefield::Dealt(random);
        ASSERT_EQ(field.size(), (Int2{30, 20}));
        mines += field.mines();
        counts.insert(field.mines());
        for (int x = 0; x < 30; ++x)
            for (int y = 0; y < 20; ++y) {
                // Counted afresh without `BlockAround`, so that a mistake there would not hide
                // itself in both numbers.
                int around = 0;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        const Int2 near{x + dx, y + dy};
                        // A step of (0, 0) is the cell itself, which must not count towards its
                        // own number.
                        if ((dx || dy) && near.x >= 0 && near.y >= 0 && near.x < 30 && near.y < 20)
                            around += field[near].mine;
                    }
                ASSERT_EQ(field[Int2(x, y)].count, around);
                ASSERT_EQ(field[Int2(x, y)].look, Look::Covered);
            }
        // The first press is not made safe: on about one board in five it finds a mine.
        Minefield played = field;
        // Pressed on a copy, so the dealt field stays as it was for the comparison that follows.
        played.Open({15, 10});
        firstPressLost += played.state() == State::Lost;
        EXPECT_EQ(played.state() == State::Lost, field[Int2(15, 10)].mine);
    }
    // 300 boards of 600 cells make 180,000 draws, enough for a narrow margin. The first presses
    // are only 300 draws, hence their wider margin of 0.06.
    EXPECT_NEAR(mines / (kSeeds * 600.f), 0.2f, 0.005f);
    EXPECT_GT(counts.size(), 30u);
    EXPECT_NEAR(firstPressLost / float(kSeeds), 0.2f, 0.06f);
}

class MinesweeperRules : public GameWorldTest {
protected:
    static Saolei_GameManager& Game() { return *World::Find<Saolei_GameManager>(); }
    // The middle of the cell's node on the screen, so a tap goes the way of a real press instead
    // of calling the rules directly.
    static Vec2 PointOf(Int2 cell) { return ScreenRect(Game().CellNode(cell)).center(); }
    void OpenGame() {
        // The score slot is set before the game opens; the cover is then tapped away so that cells
        // can be reached.
        play.slots = {kit::Slot::Score};
        Open("minesweeper");
        Tap(Game().startPlay.Find("Start"));
    }
    // The first cell still covered, with or without a mine as asked, column by column from the
    // left. It is empty when none is left, and callers that dereference it count on there being
    // one.
    static std::optional<Int2> Find(bool mine) {
        const Minefield& field = Game().field();
        for (int x = 0; x < 30; ++x)
            for (int y = 0; y < 20; ++y)
                if (field[{x, y}].mine == mine && field[{x, y}].look == Look::Covered) return Int2{x, y};
        return std::nullopt;
    }
    // The board has 30 by 20 cells, so whatever is not a mine is worth a point.
    static int SafeCells() { return 600 - Game().field().mines(); }
};

TEST_F(MinesweeperRules, TheBoardWaitsForItsStartAndTheBotDigsEverySafeCellToAWin) {
    play.slots = {kit::Slot::Score};
    Open("minesweeper");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Game().board.childCount(), 600);
    // The cover lies over the board: a press on it opens nothing.
    Tap(PointOf(*Find(false)));
    EXPECT_EQ(Game().field().opened(), 0);
    const kit::Bot& bot = *kit::BotOf("minesweeper");
    // The first move goes to the start button. Each later one opens at least one new safe cell, so
    // 600 moves are a bound that a working game does not reach.
    for (int move = 0; move < 600 && !play.gameOvers; ++move) Tap(bot().value().from);
    ASSERT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Won);
    EXPECT_EQ(Game().field().state(), State::Won);
    // The result equals the number of safe cells, which also shows that no cell was skipped or
    // scored twice.
    EXPECT_EQ(play.result, SafeCells());
    EXPECT_EQ(Game().floatWin->node().Find("Panel/Message").Get<Text>().text, "您赢了");
    EXPECT_FALSE(Game().floatWin->node().Find("Panel/NextLevel").activeSelf());
    // With the game over the bot must offer no move, or whoever drives it would go on tapping.
    EXPECT_FALSE(bot());
}

TEST_F(MinesweeperRules, AMineLosesAndKeepsThePointsWhileFurtherPressesDoNothing) {
    OpenGame();
    // Both are chosen while the board is untouched. Opening the safe one cannot uncover the mine,
    // so that place still holds for the second tap.
    const Int2 safe = *Find(false), mine = *Find(true);
    Tap(PointOf(safe));
    const int points = Game().field().opened();
    // Not compared with 1, since a blank cell opens a whole region at once.
    EXPECT_GT(points, 0);
    EXPECT_EQ(play.result, points);
    Tap(PointOf(mine));
    EXPECT_EQ(Game().field().state(), State::Lost);
    EXPECT_EQ(Game().CellNode(mine).Get<Image>().sprite->name, "cell_bomb");
    // The mines stand uncovered before the card covers the board.
    RunSeconds(Saolei_GameManager::kMinesShownSeconds - 0.1f);
    // The state is already lost, but the end is not reported until the mines have been on view for
    // their time.
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_FALSE(Game().floatWin->node().activeSelf());
    Tap(PointOf(*Find(false)));
    EXPECT_EQ(play.result, points) << "nothing opens meanwhile";
    // 0.1 seconds were left, so this passes the moment at which the card comes.
    RunSeconds(0.2f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(Game().floatWin->node().Find("Panel/Message").Get<Text>().text, "您输了");
    // Pressed again with the card up: neither the points nor the number of reported ends may
    // change.
    Tap(PointOf(*Find(false)));
    EXPECT_EQ(play.result, points);
    EXPECT_EQ(play.gameOvers, 1);
}

TEST_F(MinesweeperRules, TheSecondaryButtonAndAFingerHeldStillSetAndTakeFlags) {
    OpenGame();
    // A mine is chosen on purpose. Were it opened by mistake, its look would turn to Mine, so each
    // check for Covered or Flag also shows that nothing was opened.
    const Int2 cell = *Find(true);
    const Vec2 at = PointOf(cell);
    const auto look = [cell] { return Game().field()[cell].look; };
    // Press and release are posted with a frame between them, so the game meets them as two
    // separate events.
    PostInput(input_event::MouseButton{1, true, at});
    RunFrames(1);
    PostInput(input_event::MouseButton{1, false, at});
    RunFrames(1);
    EXPECT_EQ(look(), Look::Flag);
    EXPECT_EQ(Game().CellNode(cell).Get<Image>().sprite->name, "cell_flag");
    // Held still for longer than a long press: the flag comes off, and letting go opens nothing.
    PostInput(input_event::Finger{input_event::Finger::Down, 0, at});
    RunSeconds(0.6f);
    EXPECT_EQ(look(), Look::Covered);
    PostInput(input_event::Finger{input_event::Finger::Up, 0, at});
    RunFrames(1);
    EXPECT_EQ(look(), Look::Covered);
    EXPECT_EQ(play.gameOvers, 0);
    // A quick tap opens.
    PostInput(input_event::Finger{input_event::Finger::Down, 0, at});
    // Two frames are far shorter than the hold above, so this counts as a tap and opens the mine.
    RunFrames(2);
    PostInput(input_event::Finger{input_event::Finger::Up, 0, at});
    RunFrames(1);
    EXPECT_EQ(Game().field().state(), State::Lost);
    RunSeconds(Saolei_GameManager::kMinesShownSeconds);
    EXPECT_EQ(play.gameOvers, 1);
}

TEST_F(MinesweeperRules, PressesThatStartOnAWindowOrComeWhileTimeStandsStillOpenNothing) {
    OpenGame();
    // The how-to-play window lies over the middle of the board; closing it must not open the cell below.
    Tap(Game().node().Find("Canvas/Illustrate"));
    const Node close = Game().node().Find("Canvas/HowToPlay/Panel/Close");
    ASSERT_TRUE(close);
    // Worked out while the window is still open, because the tap on this very point closes it.
    const Vec2 closeAt = ScreenRect(close).center();
    Tap(closeAt);
    EXPECT_FALSE(Game().illustrateWin->node().activeSelf());
    // The cover is gone by now, so a tap that passed through the window would have opened a cell
    // and scored.
    EXPECT_EQ(Game().field().opened(), 0);
    // A press held over the window's message and let go once it has closed.
    Tap(Game().node().Find("Canvas/Illustrate"));
    const Vec2 message = ScreenRect(Game().illustrateWin->node().Find("Panel/Message")).center();
    PostInput(input_event::MouseButton{0, true, message});
    RunFrames(1);
    // Hidden by code while the button is down, so the press begins on the window and its release
    // falls on the bare board.
    Game().illustrateWin->node().Hide();
    PostInput(input_event::MouseButton{0, false, message});
    RunFrames(1);
    EXPECT_EQ(Game().field().opened(), 0);

    // Time stands still, and the tap must be ignored. Once the scale is back at 1 a tap of the
    // same kind opens a cell, which proves that the stopped time was what held it back.
    Time::scale = 0;
    Tap(PointOf(*Find(false)));
    EXPECT_EQ(Game().field().opened(), 0);
    Time::scale = 1;
    Tap(PointOf(*Find(false)));
    EXPECT_GT(Game().field().opened(), 0);
}

/// The gold stars on the frame's game-over card.
int GoldStars() {
    int stars = 0;
    // Each star adds 1 when its gold part is active and 0 otherwise.
    for (const Node star : QZController::UI->GameOverPanel.Find("Panel/Stars").children())
        stars += star.Find("Gold").active();
    return stars;
}

class Minesweeper : public AppTest, public testing::WithParamInterface<int> {
protected:
    Minesweeper() {
        // The parameter holds two choices: odd values take the 4:3 screen, and values from 2 on
        // take English. So 3 is English at 4:3, and the order of `kScreens` has to follow this.
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(Minesweeper, ATapPlayedGameScoresEverySafeCellAndEndsInAWin) {
    // One run of the four, Chinese at 4:3, enters with 4 and then looks for the gratings; the
    // others enter with 3.
    Enter("minesweeper", GetParam() == 1 ? 4 : 3);
    Step(0.5f);
    SaveShot("minesweeper_start");
    if (GetParam() == 1) {
        // In visual stimulation the gratings move behind the board.
        EXPECT_TRUE(ShowsGratings(*this));
        SaveShot("minesweeper_gratings");
    }
    const kit::Bot& bot = *kit::BotOf("minesweeper");
    // The bot's first move is the start button, so the cover is gone before the rules window is
    // opened over the board.
    Tap(bot().value().from);
    Tap("Canvas/Illustrate");
    Step(0.5f);
    SaveShot("minesweeper_rules");
    Tap("HowToPlay/Panel/Close");
    ASSERT_FALSE(The<Saolei_GameManager>().illustrateWin->node().activeSelf());
    ASSERT_FALSE(The<Saolei_GameManager>().startPlay.activeSelf());
    int moves = 0;
    // The limit only keeps a stuck game from running on for ever, as there are at most 600 cells
    // to open.
    for (; moves < 700 && !The<Saolei_GameManager>().isGameOver(); ++moves) {
        if (moves == 12) {
            // A flag by the secondary button, as the mouse sets it.
            for (int x = 0; x < 30; ++x)
                for (int y = 0; y < 20; ++y)
                    if (const Cell& cell = The<Saolei_GameManager>().field()[{x, y}];
                        cell.mine && cell.look == Look::Covered && moves == 12) {
                        const Node node = The<Saolei_GameManager>().CellNode({x, y});
                        const Vec2 at = ScreenPointOf(node);
                        PointerDown(at, 1);
                        PointerUp(at, 1);
                        ASSERT_EQ(The<Saolei_GameManager>().field()[Int2(x, y)].look, Look::Flag);
                        // Raises the count to 13, which makes the condition above false for the
                        // remaining cells. One flag is set without having to break out of two
                        // loops.
                        ++moves;
                    }
            Step(0.3f);
            SaveShot("minesweeper_playing");
        }
        const auto next = bot();
        // Drops the sounds started so far, so the applause looked for after the loop must come
        // from the last move or later.
        Audio::TakeStarted();
        // When the bot has no move, time is stepped on instead, so the game can still reach its
        // end.
        next ? Tap(next->from) : Step(0.1f);
    }
    ASSERT_TRUE(The<Saolei_GameManager>().isGameOver());
    Step(0.5f);
    ExpectBesideTheFrameCard(World::Find("BesideCard/ResultWindow/Panel"));
    SaveShot("minesweeper_won");
    const bool english = GetParam() >= 2;
    EXPECT_TRUE(ShowsText(english ? "Game over" : "游戏结束"));
    EXPECT_TRUE(ShowsText(english ? "You won" : "您赢了"));
    // The frame's card praises the win, with all its stars and the applause.
    EXPECT_TRUE(ShowsText(english ? "Well done!" : "你真棒！"));
    EXPECT_EQ(GoldStars(), 3);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sfx/applause"));
    // The one flag set on the way stands on a mine, so it takes no safe cell from the score.
    const int safe = 600 - The<Saolei_GameManager>().field().mines();
    EXPECT_EQ(Score(), safe);
    EXPECT_FALSE(ClockRuns());
    Leave();
    // Read after leaving the game: one play must leave exactly one record.
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

class MinesweeperLost : public AppTest {};

TEST_F(MinesweeperLost, AMineEndsTheGameAndTheRecordKeepsThePointsReached) {
    Enter("minesweeper", 3);
    const kit::Bot& bot = *kit::BotOf("minesweeper");
    // The first of the four moves presses start and the other three open cells, so there are
    // points to keep when the mine is hit.
    for (int move = 0; move < 4; ++move) Tap(bot().value().from);
    const int points = Score();
    EXPECT_GT(points, 0);
    const Minefield& field = The<Saolei_GameManager>().field();
    for (int x = 0; x < 30 && !The<Saolei_GameManager>().isGameOver(); ++x)
        for (int y = 0; y < 20; ++y)
            if (field[Int2(x, y)].mine) {
                // Emptied just before the tap on the mine, so that sounds from the earlier moves
                // cannot blur the check for applause.
                Audio::TakeStarted();
                Tap(The<Saolei_GameManager>().CellNode({x, y}));
                // Leaves this column only; the condition of the outer loop ends the search once
                // the game is over.
                break;
            }
    ASSERT_EQ(field.state(), Minefield::State::Lost);
    Step(1);
    SaveShot("minesweeper_lost_mines");
    EXPECT_FALSE(ShowsText("游戏结束")) << "the mines show first";
    // Comes on top of the second already stepped, so the time for showing the mines has surely run
    // out.
    Step(Saolei_GameManager::kMinesShownSeconds);
    SaveShot("minesweeper_lost");
    EXPECT_TRUE(ShowsText("游戏结束"));
    ExpectBesideTheFrameCard(World::Find("BesideCard/ResultWindow/Panel"));
    EXPECT_TRUE(ShowsText("您输了"));
    // A loss with points is not celebrated: a kind word, one star, and no applause, however new the score.
    EXPECT_TRUE(ShowsText("差一点点，下次一定行！"));
    EXPECT_FALSE(ShowsText("你真棒"));
    EXPECT_FALSE(ShowsText("新纪录"));
    EXPECT_EQ(GoldStars(), 1);
    EXPECT_THAT(Audio::TakeStarted(), testing::Not(testing::Contains("sfx/applause")));
    // The points reached before the mine stay on the frame, neither cleared nor added to.
    EXPECT_EQ(Score(), points);
    Leave();
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

// Indexed by the test parameter, so the order must match what the constructor of `Minesweeper`
// makes of 0 to 3.
constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3"};
// The range leaves out its end and gives 0 to 3. The names may hold only letters, digits and
// underscores, which is why the screen shapes are written 16_9 and 4_3.
INSTANTIATE_TEST_SUITE_P(Screens, Minesweeper, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::minesweeper
