/*
 * Checks the shape-choosing game from its bare rules up to play on whole screens. The first tests
 * call the comparison, the row reader and the clock directly. The next ones run the scene in a
 * test world, where cards and the check button are tapped and the results are read from the game
 * and from the recorded `play`. The last test plays by taps on screens that differ in stage and
 * language. World tests must open the scene before they look for the game, and the cards have to
 * be chosen before the check is tapped.
 */
#include <set>

#include "figure_game.h"
#include "games/kit/bot.h"
#include "rules.h"
#include "tests/support/app_test.h"
#include "tests/support/screens.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::figure_parts {
namespace {

// A name that kShapes lacks gives 12, one past its last index, rather than an error, so a misspelt
// name shows up as a shape that no card has.
int ShapeOf(std::string_view name) { return static_cast<int>(std::ranges::find(kShapes, name) - kShapes.begin()); }

// Both lists are sorted before they are compared, so order is ignored but the number of copies
// counts. That is why {tri, tri} fails against {tri, square} although both hold two entries.
TEST(FigurePartsRules, OnlyExactlyTheFiguresShapesAreRight) {
    const int tri = ShapeOf("triangle"), square = ShapeOf("square"), circle = ShapeOf("circle");
    struct Case {
        std::vector<int> selected, icons;
        bool right;
    };
    for (const Case& c : {
             Case{{tri, square}, {tri, square}, true},
             Case{{square, tri}, {tri, square}, true},           // in any order
             Case{{tri, square, circle}, {tri, square}, false},  // one shape too many
             Case{{tri}, {tri, square}, false},                  // one missing
             Case{{tri, tri}, {tri, square}, false},             // two copies are not two parts
             Case{{tri, tri}, {tri, tri}, true},                 // unless the figure holds it twice
             Case{{circle, square}, {tri, square}, false},
             Case{{}, {}, true},
             Case{{}, {tri}, false},
         }) {
        EXPECT_EQ(ChechSelectTrue(c.selected, c.icons), c.right) << testing::PrintToString(c.selected);
    }
}

// A row gives its parts as shape, x, y, width, height and turn, then a semicolon and the
// candidates. The four rows past the board each reach 350 where 310 is the limit: the bar turned
// by 90 degrees at x 200 has its height of 300 lying across, so it ends at 200 + 150.
TEST(FigurePartsRules, AFigureFileThatAllowsNoSingleAnswerDoesNotRead) {
    struct Case {
        std::string_view row, problem;
    };
    for (const Case& c : {
             Case{"square 0 0 10 10 0; square square circle", "twice"},
             Case{"square 0 0 10 10 0, square 0 1 10 10 0; square circle", "once"},
             Case{"square 0 0 10 10 0; circle star", "no candidate"},
             Case{"square 0 0 10 10 0; square", "not its shapes"},
             Case{"square 0 0 10 10 0 circle", "\";\""},
             Case{"square 250 0 200 100 0; square circle", "past the board"},
             Case{"square 0 -250 100 200 0; square circle", "past the board"},
             Case{"bar 100 0 500 40 0; bar circle", "past the board"},
             Case{"bar 200 0 40 300 90; bar circle", "past the board"},
         }) {
        // The row that must read, after the loop, touches the limit exactly: 210 + 100 is 310, and
        // only more than that is refused. Its bar of height 600 would reach 100 + 300 upright, but
        // turned it takes 300 to each side and 120 upwards.
        try {
            kit::ReadLevelText("levels/figures", c.row, ReadFigure);
            // Reached when the row was read without an error. It records the failure without
            // leaving the test, so the remaining rows are still tried.
            ADD_FAILURE() << c.row;
        } catch (const kit::LevelError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.problem));
        }
    }
    // Right up to the board's edges, and turned so that it fits.
    EXPECT_EQ(kit::ReadLevelText("levels/figures", "square 210 -210 200 200 0, bar 0 100 40 600 90; bar square circle",
                                 ReadFigure)
                  .size(),
              1u);
}

TEST(FigurePartsRules, TheClockRestartsOnlyWhenAskedAndEndsOnceAfter120Seconds) {
    AnswerClock clock;
    EXPECT_TRUE(clock.Advance(0.02f));
    // 120 - 0.02 is 119.98, which rounds down to 119.
    EXPECT_EQ(clock.secondsLeft(), 119);
    // Starts at 1 because the step above has already been counted by the clock.
    int steps = 1;
    while (clock.Advance(0.02f)) {
        // The restart comes after 60 s, and the count of steps goes on: 3000 before it and 120 /
        // 0.02 = 6000 after it make 9000. The tolerance below allows for the rounding of the
        // summed floats.
        if (++steps == 3000) clock.Restart();
        // Keeps a clock that never runs out from looping forever.
        ASSERT_LT(steps, 20000);
    }
    EXPECT_NEAR(steps, 9000, 3);
    EXPECT_TRUE(clock.over());
    // Once over, a step returns true again, so a caller that ends the game on false ends it once.
    EXPECT_TRUE(clock.Advance(0.02f));
}

// Finds the game and its cards in the opened scene and plays by taps on them.
class FigurePartsGame : public GameWorldTest {
protected:
    static LevelManager& Game() { return *World::Find<LevelManager>(); }
    static TuXingFenJieImage& CardOf(int shape) {
        // Cards that the figure does not use are inactive, but their sprite still holds a number,
        // by default 0, which is the triangle. Without the check for active nodes such a card
        // could be taken for the real one.
        for (TuXingFenJieImage* candidate : Game().candidates)
            if (candidate->node().active() && candidate->sprite == shape) return *candidate;
        throw std::runtime_error("no card of that shape");
    }
    // A tap flips a card, so the cards are expected to be off beforehand and a shape should be
    // listed once.
    static void Select(const std::vector<int>& shapes) {
        for (const int shape : shapes) Tap(CardOf(shape).node());
    }
    static void Check() { Tap(Game().node().Find("Canvas/Check")); }
};

// Tries each subset of the candidates against the figure, so a figure with no right choice or with
// two would show up here.
TEST_F(FigurePartsGame, EveryFigureHasExactlyOneRightChoiceAmongItsCandidates) {
    Open("figure_parts");
    const std::vector<Figure>& figures = Game().figures();
    ASSERT_GE(figures.size(), 10u);
    for (const Figure& figure : figures) {
        int right = 0;
        const int count = static_cast<int>(figure.candidates.size());
        // Each bit of the mask stands for one candidate: with four of them the masks run from 0 to
        // 15, and mask 5 selects candidates 0 and 2.
        for (int mask = 0; mask < 1 << count; ++mask) {
            std::vector<int> selected;
            for (int i = 0; i < count; ++i)
                if (mask & 1 << i) selected.push_back(figure.candidates[i]);
            // A right selection adds 1, a wrong one 0.
            right += ChechSelectTrue(selected, figure.icons());
        }
        EXPECT_EQ(right, 1);
        // A set drops duplicates, so equal sizes mean that no shape is offered twice.
        EXPECT_EQ(std::set<int>(figure.candidates.begin(), figure.candidates.end()).size(), figure.candidates.size());
    }
}

TEST_F(FigurePartsGame, ARightChoiceScoresRestartsTheClockAndLeadsOnAWrongOneOffersARetry) {
    Open("figure_parts");
    EXPECT_TRUE(play.trainingClock);
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    // This game shows a score in place of a level.
    EXPECT_FALSE(play.shown.contains(kit::Slot::Level));
    const int tri = ShapeOf("triangle"), square = ShapeOf("square"), circle = ShapeOf("circle");
    std::vector<int> shown;
    for (const TuXingFenJieImage* candidate : Game().candidates)
        if (candidate->node().active()) shown.push_back(candidate->sprite);
    // The first figure uses four of the six cards, in the order of its row; the triangle and the
    // square are its parts.
    EXPECT_EQ(shown, (std::vector<int>{circle, tri, ShapeOf("star"), square}));
    EXPECT_EQ(Game().figure.childCount(), 2);
    RunSeconds(0.5f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "119");
    EXPECT_EQ(Game().m_HudTimeText->text, "时间：119");

    RunSeconds(30);
    Select({tri, square, circle});  // one too many
    EXPECT_TRUE(CardOf(circle).IsSelect);
    Check();
    // The check switches the cards off even when the answer is wrong, so the next choice starts
    // from none.
    for (const TuXingFenJieImage* candidate : Game().candidates) EXPECT_FALSE(candidate->IsSelect);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_FALSE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->button, "再试一下");
    EXPECT_EQ(play.levelPanel->message, "仔细观察，再试一下吧~");
    play.PressPanelButton();
    EXPECT_EQ(Game().level(), 0);
    // Some 30.5 s have passed, which leaves 89.5, shown as 89. A restarted clock would show 119.
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "89");  // a wrong answer does not delay the end

    Select({square, tri});
    Check();
    ASSERT_TRUE(play.levelPanel);
    EXPECT_TRUE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->button, "下一关");
    EXPECT_EQ(play.levelPanel->message, "你真棒！");
    EXPECT_EQ(play.result, 1);
    EXPECT_EQ(Game().m_HudLevelText->text, "得分：1");
    // Lets the restarted clock take a few steps: with none taken it would have 120 s left, not
    // 119.
    RunSeconds(0.1f);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "119");
    play.PressPanelButton();
    EXPECT_EQ(Game().level(), 1);
    for (const TuXingFenJieImage* candidate : Game().candidates) EXPECT_FALSE(candidate->IsSelect);
}

// The wrong answer at 100 s must not restart the clock, or the game would run on to 220 s. The two
// runs that follow bring the time to 119.8 s and then to 120.2 s, one on each side of the end.
TEST_F(FigurePartsGame, TwoMinutesWithoutARightAnswerEndTheGame) {
    Open("figure_parts");
    RunSeconds(100);
    Check();  // nothing chosen: wrong
    play.PressPanelButton();
    RunSeconds(19.8f);
    EXPECT_EQ(play.gameOvers, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_FALSE(play.trainingClock);
}

TEST_F(FigurePartsGame, TheBotSolvesEveryFigureAndTheFirstComesAgainAfterTheLast) {
    // Just after a press has loaded the game, it has not started and has no figure yet.
    Open("figure_parts", 0);
    const kit::Bot& bot = *kit::BotOf("figure_parts");
    EXPECT_FALSE(bot().has_value());
    // The first frame starts the game, after which the figures can be counted.
    RunFrames(1);
    const int figures = std::ssize(Game().figures());
    // One answer more than there are figures, to see the return to the first: with 10 figures,
    // answer 10 expects level 0. The bot gives one tap at a time and is asked again until a panel
    // appears.
    for (int answer = 0; answer < figures + 1; ++answer) {
        ASSERT_EQ(Game().level(), answer % figures);
        while (!play.levelPanel) Tap(bot().value().from);
        ASSERT_TRUE(play.levelPanel->won) << "figure " << answer;
        play.PressPanelButton();
    }
    // The score keeps counting when the figures begin again.
    EXPECT_EQ(play.result, figures + 1);
    EXPECT_EQ(play.gameOvers, 0);
}

class FigureParts : public OnScreens {
protected:
    static LevelManager& Game() { return The<LevelManager>(); }
    void GoOn() {
        Step(0.4f);
        PressLevelButton();
        Step(0.2f);
    }
    // Asks the bot for one tap after another until the praise shows. Eight taps cover the six
    // cards and the check button with one to spare, and the limit stops a bot that gets nowhere.
    void Solve() {
        const kit::Bot& bot = *kit::BotOf("figure_parts");
        for (int tap = 0; tap < 8 && !ShowsText(GetParam().english ? "Well done!" : "你真棒！"); ++tap) {
            Tap(bot().value().from);
            Step(0.1f);
        }
    }
};

TEST_P(FigureParts, IsPlayedByTapsToAScoreAndEndsAfterTwoMinutesWithoutARightAnswer) {
    Enter("figure_parts", GetParam().stage);
    if (GetParam().stage == 4) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    Step(0.5f);
    // The first card of the first figure is the circle, which is not one of its parts, so the
    // check that follows is wrong.
    Tap(Game().candidates[0]->node());
    Step(0.2f);
    SaveShot("figure_parts_chosen");
    Tap("Check");
    Step(0.5f);
    EXPECT_TRUE(ShowsText(GetParam().english ? "Look carefully and try again~" : "仔细观察，再试一下吧~"));
    GoOn();
    Solve();
    EXPECT_EQ(Score(), 1);
    SaveShot("figure_parts_right");
    // Behind the panel the check button takes no taps.
    Tap(ScreenPointOf(Game().node().Find("Canvas/Check")));
    Step(0.2f);
    // A second check that got through would have changed the score or the panel.
    EXPECT_EQ(Score(), 1);
    GoOn();
    EXPECT_EQ(Game().level(), 1);
    Step(0.3f);
    SaveShot("figure_parts_second");
    std::vector<Node> ours{Game().node().Find("Canvas/Task"), Game().node().Find("Canvas/Board"),
                           Game().node().Find("Canvas/Check"), Game().node().Find("Canvas/Bar")};
    // All six cards are added, also those that the second figure leaves unused.
    for (const TuXingFenJieImage* candidate : Game().candidates) ours.push_back(candidate->node());
    ExpectClearOfTheFrame(ours);
    const char* over = GetParam().english ? "Game over" : "游戏结束";
    // The clock last restarted at the right answer, so the end comes within 120 s; 122 leaves some
    // slack.
    ASSERT_TRUE(StepUntil([over] { return ShowsText(over); }, 122));
    EXPECT_EQ(Score(), 1);
    EXPECT_FALSE(ClockRuns());
    Leave();
    // Running out of time does not lose the score: the record still carries the 1.
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, FigureParts, ScreensOf(3, 4), NameOfScreen);

}  // namespace
}  // namespace orvanta::figure_parts
