/*
 * Tests the number game from the inside out. The plain rules of turns.h (growth, mixing, scoring,
 * grid) run on seeded random sources without a scene. The `LineUpNumbersRules` tests open the
 * scene and watch what it reports to the recorded `play`, and the last two fixtures play it
 * through the app's frame. The scene tests find their buttons with `InOrder`, which reads the
 * manager's current turn, so they must wait for a turn to be dealt before tapping.
 */
#include "engine/platform/preferences.h"
#include "games/kit/bot.h"
#include "sorting_game.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::line_up_numbers {
namespace {

TEST(LineUpNumbersTurns, EveryOtherTurnFromTheThirdBringsANumberAWiderRangeAndThirtySeconds) {
    struct Case {
        int turn, count, top, bonus;
    };
    // Growth comes at turns 3, 5, 7 and so on. By turn 13 it has come six times: 3 + 6 = 9
    // numbers, and a top of 10 * (4 + 6) = 100, held to 99.
    const Case cases[] = {{1, 3, 40, 0}, {2, 3, 40, 0},  {3, 4, 50, 30},  {4, 4, 50, 0},  {5, 5, 60, 30},
                          {6, 5, 60, 0}, {12, 8, 90, 0}, {13, 9, 99, 30}, {14, 9, 99, 0}, {15, 10, 99, 30}};
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        RandomSource random(seed);
        Turns turns;
        std::set<bool> directions;
        // Every turn is drawn, also those without a case, because `Turns` carries its counters
        // from one to the next.
        for (int turn = 1, at = 0; at < std::ssize(cases); ++turn) {
            // A value that `Next` never gives, so a turn without a bonus must write the 0 itself.
            int bonus = -1;
            const Turn next = turns.Next(random, bonus);
            directions.insert(next.descending);
            if (cases[at].turn != turn) continue;
            const Case& c = cases[at++];
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", turn " << turn);
            EXPECT_EQ(std::ssize(next.numList), c.count);
            EXPECT_EQ(bonus, c.bonus);
            EXPECT_EQ(std::set(next.numList.begin(), next.numList.end()).size(), next.numList.size());
            std::vector sorted = next.numList;
            std::ranges::sort(sorted);
            if (next.descending) std::ranges::reverse(sorted);
            EXPECT_EQ(next.numList, sorted);
            EXPECT_GE(*std::ranges::min_element(next.numList), 0);
            EXPECT_LT(*std::ranges::max_element(next.numList), c.top);
        }
        // Fifteen turns of one seed must have gone both ways.
        EXPECT_EQ(directions.size(), 2u) << seed;
    }
}

TEST(LineUpNumbersTurns, ATurnNeverAsksForMoreNumbersThanTheRangeHolds) {
    RandomSource random(3);
    // The top is min(10 * 20, 99) = 99, so the pool holds 0 to 98 and runs dry before the 150
    // draws are done. All 99 numbers are then in the turn, which starts at 98 or at 0.
    Turns turns{.startCount = 150, .zengZhangXiShu = 20};
    int bonus = 0;
    const Turn turn = turns.Next(random, bonus);
    EXPECT_EQ(turn.numList.size(), 99u);
    EXPECT_EQ(turn.numList.front(), turn.descending ? 98 : 0);
}

TEST(LineUpNumbersPlaces, MixingMovesEveryButtonToAnyPlace) {
    for (const int count : {1, 3, 9}) {
        // Pairs of a button and the place it came to. With nine buttons there are 81, and 400
        // seeds are enough for each to turn up.
        std::set<std::pair<int, int>> seen;
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            RandomSource random(seed);
            std::vector places = MixPlaces(count, random);
            for (int place = 0; place < count; ++place) seen.insert({places[place], place});
            std::ranges::sort(places);
            // Sorted, the places must give 0 to count - 1 again: no button is lost or doubled.
            EXPECT_EQ(places, [count] {
                std::vector<int> all(count);
                std::iota(all.begin(), all.end(), 0);
                return all;
            }());
        }
        EXPECT_EQ(std::ssize(seen), count * count);
    }
}

TEST(LineUpNumbersClicks, AWrongClickTakesAPointButNotTheNumberAndACleredTurnAsksNothing) {
    Turn turn{.descending = true, .numList = {30, 12, 4}};
    Clicks clicks;
    using V = Clicks::Verdict;
    struct Step {
        int number;
        V verdict;
        int score;
        size_t left;
    };
    // The first wrong click finds the score at 0 and leaves it there; the second, on the 30 just
    // taken, brings it from 1 to 0. Once the list is empty, neither an old number nor a new one
    // changes anything.
    const Step steps[] = {{12, V::Wrong, 0, 3}, {30, V::Right, 1, 2},  {30, V::Wrong, 0, 2}, {12, V::Right, 1, 1},
                          {4, V::Right, 2, 0},  {4, V::Ignored, 2, 0}, {7, V::Ignored, 2, 0}};
    for (const Step& step : steps) {
        EXPECT_EQ(clicks.Take(turn, step.number), step.verdict) << step.number;
        EXPECT_EQ(clicks.score, step.score);
        EXPECT_EQ(turn.numList.size(), step.left);
    }
}

TEST(LineUpNumbersGrid, ButtonsFillTheAreaAsLargeAsTheyMayAndStayInIt) {
    struct Case {
        int count, columns, rows;
    };
    // On equal pitch fewer rows win: five buttons reach the largest pitch, 256, with three columns
    // already, but five columns need one row only. For 20, seven columns give min(1560 / 7, 720 /
    // 3), about 223, more than six or eight would.
    for (const Case& c : {Case{3, 3, 1}, {5, 5, 1}, {8, 4, 2}, {12, 6, 2}, {20, 7, 3}, {99, 15, 7}}) {
        const Grid grid = Grid::For(c.count, 1560, 720, 256);
        EXPECT_EQ(grid.columns, c.columns) << c.count;
        EXPECT_EQ(grid.rows, c.rows) << c.count;
        for (int place = 0; place < c.count; ++place) {
            const auto [x, y] = grid.At(place, c.count);
            // Half the area's width, and below half its height, each with half a unit to spare for
            // rounding.
            EXPECT_LE(std::abs(x) + grid.pitch / 2, 780.5f);
            EXPECT_LE(std::abs(y) + grid.pitch / 2, 360.5f);
        }
    }
    EXPECT_GT(Grid::For(99, 1560, 720, 256).pitch, 100);  // still larger than the smallest control
}

/// The turn's buttons, in the order in which they are to be taken.
std::vector<BianBieLiNum*> InOrder() {
    // The scene must be open, as the manager is not checked for null.
    const BianBieLiManager& game = *World::Find<BianBieLiManager>();
    std::vector<BianBieLiNum*> buttons;
    // `numList` holds only what is still to be taken, so the result shrinks with each right tap
    // and is empty between turns.
    for (int number : game.turn().numList)
        for (BianBieLiNum* button : World::FindAll<BianBieLiNum>())
            if (button->Num == number && !button->taken) buttons.push_back(button);
    return buttons;
}

class LineUpNumbersRules : public GameWorldTest {
protected:
    LineUpNumbersRules() { play.slots = {kit::Slot::Time, kit::Slot::Score}; }
};

TEST_F(LineUpNumbersRules, TakenButtonsGoAndTheNextTurnComesASecondAfterTheLast) {
    Open("line_up_numbers");
    // The clock starts at 60 and its first tick comes at once, so 59 is the first time shown.
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "59");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    std::vector buttons = InOrder();
    ASSERT_EQ(buttons.size(), 3u);
    const std::string sprite = World::Find<BianBieLiManager>()->turn().descending ? "descending" : "ascending";
    for (const BianBieLiNum* button : buttons) EXPECT_EQ(button->node().Get<Image>().sprite->name, sprite);

    // Out of order at a score of 0, so nothing is taken off.
    Tap(buttons[1]->node());
    EXPECT_EQ(play.result, 0);
    Tap(buttons[0]->node());
    EXPECT_EQ(play.result, 1);
    Tap(buttons[0]->node());  // taken already
    Tap(buttons[2]->node());  // wrong
    EXPECT_EQ(play.result, 0);
    Tap(buttons[1]->node());
    Tap(buttons[2]->node());
    // The turn is cleared by now, so this tap neither costs a point nor calls for a second new
    // turn.
    Tap(buttons[2]->node());
    EXPECT_EQ(play.result, 2);
    // Longer than the 0.2 s in which a taken button shrinks away, but short of the second before
    // the next turn.
    RunSeconds(0.5f);
    EXPECT_TRUE(World::FindAll<BianBieLiNum>().empty());
    RunSeconds(0.6f);
    EXPECT_EQ(InOrder().size(), 3u);
    // One tick since the start, as just over a second has been run.
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "58");
}

TEST_F(LineUpNumbersRules, TheBotClearsTurnsThatGrowWhileTheBonusesKeepTheClockGoing) {
    // An older best below the coming score, which the end of the game must replace.
    Preferences::SetInt("BBL_Hight_Score", 5);
    Open("line_up_numbers");
    const kit::Bot& bot = *kit::BotOf("line_up_numbers");
    // The first eleven turns hold 58 numbers, so sixty taps reach into the twelfth.
    int taps = 0;
    while (taps < 60) {
        if (const auto move = bot()) {
            Tap(move->from);
            ++taps;
        }
        // Time must pass even when the bot has no move: between turns it finds none, and the next
        // turn would never come.
        RunFrames(1);
    }
    EXPECT_EQ(play.result, 60);
    const int secondsLeft = World::Find<BianBieLiManager>()->gameTime();
    EXPECT_GT(secondsLeft, 60);  // turns 3, 5, 7 and 9 each brought 30 s
    while (play.shown.at(kit::Slot::Time) != "0") RunFrames(1);
    RunSeconds(0.95f);
    EXPECT_EQ(play.gameOvers, 0);  // the 0 shows for its whole second
    RunSeconds(0.1f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    EXPECT_EQ(kit::Play::Best("BBL_Hight_Score"), 60);
}

class LineUpNumbers : public AppTest {};

TEST_F(LineUpNumbers, NumbersTakenInOrderScoreThroughTheFrameUntilTheTimeIsUp) {
    Enter("line_up_numbers", 3);
    EXPECT_TRUE(ClockRuns());
    for (int turn = 1; turn <= 6; ++turn) {
        ASSERT_TRUE(StepUntil([] { return !InOrder().empty(); }, 2));
        if (turn == 6) {
            Step(0.4f);
            SaveShot("line_up_numbers");
        }
        // The last in order is a wrong tap while others are left. The score is at least 3 here, so
        // the point really comes off.
        if (turn == 2) Tap(InOrder().back()->node());
        for (const BianBieLiNum* button : InOrder()) Tap(button->node());
    }
    // The sizes of the six turns, less the one wrong tap: 23, which the end screen must show too.
    EXPECT_EQ(Score(), 3 + 3 + 4 + 4 + 5 + 5 - 1);
    // Clearing the sixth turn brings the seventh, so the clock gets 30 s three times: 60 + 90 =
    // 150 s at most, within the 160 allowed.
    ASSERT_TRUE(StepUntil([] { return Time::scale == 0; }, 160));
    ExpectTheEnd("游戏结束", "line_up_numbers_end", 23);
}

class LineUpNumbersLooks : public OnScreens {};

TEST_P(LineUpNumbersLooks, ManyButtonsFitInBothLanguagesAndShapes) {
    // The backdrop in Chinese, the gratings in English.
    Enter("line_up_numbers", GetParam().stage);
    EXPECT_TRUE(!GetParam().english || ShowsGratings(*this));
    for (int turn = 1; turn <= 14; ++turn) {
        ASSERT_TRUE(StepUntil([] { return !InOrder().empty(); }, 2));
        for (const BianBieLiNum* button : InOrder()) Tap(button->node());
    }
    ASSERT_TRUE(StepUntil([] { return !InOrder().empty(); }, 2));
    // Lets the buttons finish popping up, which takes 0.25 s, before the picture is taken.
    Step(0.4f);
    // The fifteenth turn: three numbers and seven growths.
    EXPECT_EQ(InOrder().size(), 10u);
    SaveShot("line_up_numbers");
    EXPECT_TRUE(ShowsText(GetParam().english ? "Time" : "时间"));
}

INSTANTIATE_TEST_SUITE_P(Screens, LineUpNumbersLooks, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::line_up_numbers
