/*
 * Tests the letter game at three depths. The rules tests call the pure functions for counts,
 * points, deals and curves; the world tests open the scene alone and drag letters in it; the app
 * tests enter the game through the whole program, at two screen shapes and in two languages. The
 * longer runs let the registered bot choose the drags, so they also check that it finds a winning
 * move. Since curves are laid shortly after the letters, helpers wait for them before the first
 * drag.
 */
#include <set>

#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "games/kit/bot.h"
#include "letter_game.h"
#include "rules.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::letter_lines {
namespace {

TEST(LetterLinesRules, LettersSegmentsAndPointsGrowByTheLevel) {
    // Indexed by the level counted from zero. The count falls back from 6 to 5 at the fifth level
    // and first reaches ten at index 14.
    const int letters[] = {3, 4, 5, 6, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 10, 10, 10};
    for (int level = 0; level < std::ssize(letters); ++level) {
        EXPECT_EQ(LetterCount(level), letters[level]) << level;
        EXPECT_EQ(SegmentCount(level), level / 2 + 3) << level;
    }
    // Far beyond the table the letters stay at ten, while the segments go on growing: 60 / 2 + 3 =
    // 33.
    EXPECT_EQ(LetterCount(60), 10);
    EXPECT_EQ(SegmentCount(60), 33);
    // The pairs sit on both sides of each step: only a full 90 seconds gives 4 points, 60 to 89
    // give 3, 30 to 59 give 2 and less gives 1.
    for (const auto& [seconds, points] : {std::pair{90, 4}, {89, 3}, {60, 3}, {59, 2}, {30, 2}, {29, 1}, {0, 1}})
        EXPECT_EQ(WinPoints(seconds), points) << seconds;
}

TEST(LetterLinesRules, EveryDealHasDistinctLettersBelowInAnotherOrderAndEachCurveItsOwnEnd) {
    std::set<std::vector<std::string>> tops;
    // Keeps the different top rows over all counts and seeds, to show that the seed really changes
    // the deal.
    for (const int count : {3, 6, 10})
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            RandomSource random(seed);
            const Deal deal = Deal::Of(count, random);
            ASSERT_EQ(std::ssize(deal.top), count);
            const std::set<std::string> letters(deal.top.begin(), deal.top.end());
            EXPECT_EQ(std::ssize(letters), count);
            for (const std::string& letter : deal.top)
                EXPECT_TRUE(letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z');
            EXPECT_EQ(std::set<std::string>(deal.bottom.begin(), deal.bottom.end()), letters);
            // Once sorted, the ends must read 0, 1, 2 and so on, which proves that no two curves
            // share an end and none is left free.
            std::vector ends = deal.endOfCurve;
            std::ranges::sort(ends);
            for (int i = 0; i < count; ++i) EXPECT_EQ(ends[i], i);
            tops.insert(deal.top);
        }
    // Three counts by 300 seeds make 900 deals, so up to 49 repeated rows are accepted.
    EXPECT_GT(tops.size(), 850u);
}

TEST(LetterLinesRules, ACurveRunsThroughItsControlPointsAndStopsAStepShortOfItsEnd) {
    RandomSource random(3);
    const Vec3 from{-2, 3, 0}, to{0, 0, 0};
    const std::vector<Vec3> points = ControlPoints(from, to, 4, random);
    // Four segments need five control points, both ends included.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front(), from);
    EXPECT_EQ(points.back(), to);
    for (int i = 1; i < 4; ++i) {
        // The inner points are spaced evenly in height and may stray only sideways, by at most one
        // unit.
        const Vec3 straight = from + (to - from) * (i / 4.f);
        EXPECT_FLOAT_EQ(points[i].y, straight.y);
        EXPECT_LE(std::abs(points[i].x - straight.x), 1.f);
    }
    EXPECT_FLOAT_EQ(points[3].x, -0.5f);  // the last inner point keeps to the straight way

    const std::vector<Vec3> curve = Curve(points, 89);
    // Each segment gives its start but not its end, so a joint is not doubled and the last control
    // point is left out.
    ASSERT_EQ(curve.size(), 4u * kStepsPerSegment);
    for (int s = 0; s < 4; ++s) {
        EXPECT_FLOAT_EQ(curve[s * kStepsPerSegment].x, points[s].x);
        EXPECT_FLOAT_EQ(curve[s * kStepsPerSegment].y, points[s].y);
    }
    EXPECT_EQ(curve.back().z, 89);
    // The second argument only sets the depth; the last sample still stops short of the end in the
    // plane.
    EXPECT_NE(curve.back(), Vec3(to.x, to.y, 89));
    // A single control point makes no segment, so there is nothing to draw.
    EXPECT_TRUE(Curve({from}, 0).empty());
    // The segment's formula at its ends and at its middle, on a straight line.
    const Vec3 a{0, 0, 0}, b{1, 0, 0}, c{2, 0, 0}, d{3, 0, 0};
    // The segment runs from the second point to the third; the outer two only shape it.
    EXPECT_EQ(CurvePoint(a, b, c, d, 0), b);
    EXPECT_EQ(CurvePoint(a, b, c, d, 1), c);
    EXPECT_FLOAT_EQ(CurvePoint(a, b, c, d, 0.5f).x, 1.5f);
}

class LetterLinesWorld : public GameWorldTest {
protected:
    static ConnectionCharacterGameManager& Game() { return *World::Find<ConnectionCharacterGameManager>(); }
    static Vec2 Middle(Node node) { return ScreenRect(node).center(); }
    void OpenGame() {
        // The best score is kept on the device, so one left by an earlier test would show up in
        // the messages.
        Preferences::DeleteKey(kTopScoreKey);
        Open("007ConnectionCharaterGamePrefab");
        // The curves are laid after a delay and drawn late in a frame, so lines() is empty until
        // some frames have run.
        RunFrames(3);
    }
    /// Drops a bottom letter on the end of the curve `curve`.
    static void DropOn(ConnectionCharacterDragItem& letter, Node end) { Drag(Middle(letter.node()), Middle(end)); }
    // Searches by end point because the bottom row is shuffled: the letter for curve 0 can stand
    // anywhere in it.
    static ConnectionCharacterDragItem& LetterOf(int curve) {
        for (const auto& letter : Game().bottomLetters())
            if (letter->target() == Game().lines()[curve]->pointDown) return *letter;
        throw std::runtime_error("no letter for that curve");
    }
    void WinLevel() {
        // Also finishes a level that is partly solved: a settled letter takes no presses, so
        // dragging it again changes nothing.
        for (int k = 0; k < std::ssize(Game().lines()); ++k) DropOn(LetterOf(k), Game().lines()[k]->pointDown);
    }
};

TEST_F(LetterLinesWorld, TheFirstLevelHasThreeColouredLettersAboveAndTheSameBelowWithTheirCurves) {
    OpenGame();
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "90");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    ASSERT_EQ(Game().topLetters().size(), 3u);
    // Multisets compare the two rows without regard to their order, yet would still show a letter
    // that was doubled.
    std::multiset<std::string> top, bottom;
    for (int i = 0; i < 3; ++i) {
        const Text& text = Game().topLetters()[i].Find("Text").Get<Text>();
        EXPECT_EQ(text.color, kLetterColours[i]);
        top.insert(text.text);
        bottom.insert(std::string(Game().bottomLetters()[i]->letter()));
    }
    EXPECT_EQ(top, bottom);
    ASSERT_EQ(Game().lines().size(), 3u);
    for (const auto& line : Game().lines()) {
        EXPECT_EQ(line->numSegments, 3);
        EXPECT_EQ(line->node().Get<LineRenderer>().points.size(), 3u * kStepsPerSegment);
        // It comes down just above its end point, wherever that was dealt.
        const Vec3 end = line->pointDown.position() + Vec3{0, kEndLift, 0};
        // The tolerance of half a unit allows for the drawn curve stopping a step before its end.
        EXPECT_NEAR(glm::distance(Vec2(line->node().Get<LineRenderer>().points.back()), Vec2(end)), 0, 0.5f);
    }
    // A top letter cannot be dragged.
    const Node first = Game().topLetters()[0];
    const Vec2 at = first.anchoredPosition();
    Drag(Middle(first), Middle(first) - Vec2{0, 300});
    EXPECT_EQ(first.anchoredPosition(), at);
    EXPECT_FALSE(play.levelPanel);
}

TEST_F(LetterLinesWorld, RightDropsStayAndTheLastWinsPointsForTheTimeLeftAndALargerLevel) {
    OpenGame();
    // Drops the sounds started so far, so that the check below sees only those of the drop.
    Audio::TakeStarted();
    ConnectionCharacterDragItem& letter = LetterOf(0);
    DropOn(letter, Game().lines()[0]->pointDown);
    EXPECT_TRUE(letter.settled());
    EXPECT_EQ(Game().successCount(), 1);
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sfx/correct"));
    EXPECT_NEAR(glm::distance(Vec2(letter.node().position()), Vec2(Game().lines()[0]->pointDown.position())), 0, 0.01f);
    // A matched letter cannot be dragged again.
    Drag(Middle(letter.node()), Middle(letter.node()) + Vec2{200, 200});
    EXPECT_TRUE(letter.settled());
    EXPECT_FALSE(play.levelPanel);

    // Takes the clock off the full 90, where the win would give 4 points instead of 3.
    RunSeconds(2);
    WinLevel();
    ASSERT_TRUE(play.levelPanel);
    EXPECT_TRUE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->button, "闯下一关");
    EXPECT_EQ(play.levelPanel->message, "第1关，恭喜闯关成功!\n分数:3 最高分:3");  // 88 seconds left
    EXPECT_EQ(play.result, 3);
    EXPECT_EQ(kit::Play::Best(kTopScoreKey), 3);
    // The clock stands still under the panel.
    RunSeconds(3);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "88");

    play.PressPanelButton();
    RunFrames(3);
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "90");
    EXPECT_EQ(Game().bottomLetters().size(), 4u);
    EXPECT_EQ(Game().lines().size(), 4u);
    WinLevel();
    // The first level's 3 points stay in the score: 3 + 4 = 7.
    EXPECT_EQ(play.result, 7);  // 90 seconds left: 4 more
}

TEST_F(LetterLinesWorld, OneWrongDropFailsTheLevelEvenOnTheLastLetterAndTheButtonReplays) {
    OpenGame();
    // Two right drops come first, to show that earlier successes do not soften a mistake on the
    // last letter.
    DropOn(LetterOf(0), Game().lines()[0]->pointDown);
    DropOn(LetterOf(1), Game().lines()[1]->pointDown);
    Audio::TakeStarted();
    ConnectionCharacterDragItem& last = LetterOf(2);
    const Vec2 home = last.node().anchoredPosition();
    // That end already holds a settled letter, which takes no hits, so the end itself is found and
    // is not this letter's target.
    DropOn(last, Game().lines()[0]->pointDown);  // another curve's end
    EXPECT_THAT(Audio::TakeStarted(), testing::Contains("sfx/wrong"));
    EXPECT_EQ(last.node().anchoredPosition(), home);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_FALSE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->button, "重玩");
    EXPECT_EQ(play.levelPanel->message, "第1关，闯关失败!\n分数:0 最高分:0");
    EXPECT_FALSE(Game().playing());
    play.PressPanelButton();
    // The replay is reported only once the button is pressed, not when the level is lost.
    EXPECT_EQ(play.replays, 1);
}

TEST_F(LetterLinesWorld, ADropOnEmptySpaceFails) {
    OpenGame();
    ConnectionCharacterDragItem& letter = LetterOf(1);
    Drag(Middle(letter.node()), Middle(letter.node()) + Vec2{0, 150});
    ASSERT_TRUE(play.levelPanel);
    EXPECT_FALSE(play.levelPanel->won);
}

TEST_F(LetterLinesWorld, TheEndOfTheNinetySecondsFailsTheLevel) {
    OpenGame();
    // Half a second is left and the clock still reads 1, so the time shown is rounded up.
    RunSeconds(89.5f);
    EXPECT_FALSE(play.levelPanel);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "1");
    // Brings the total to 90.1 seconds, just over the limit.
    RunSeconds(0.6f);
    ASSERT_TRUE(play.levelPanel);
    EXPECT_EQ(play.levelPanel->message, "第1关，闯关失败!\n分数:0 最高分:0");
}

TEST_F(LetterLinesWorld, TheBotWinsTwentyLevelsUpToTenLettersOnTheScreen) {
    OpenGame();
    const kit::Bot& bot = *kit::BotOf("letter_lines");
    for (int level = 1; level <= 20; ++level) {
        // Ten letters need ten drags; the limit of twelve makes a stuck bot fail the check below
        // instead of looping on.
        for (int move = 0; move < 12 && !play.levelPanel; ++move) {
            const kit::BotMove next = bot().value();
            Drag(next.from, next.to);
        }
        ASSERT_TRUE(play.levelPanel) << "level " << level;
        ASSERT_TRUE(play.levelPanel->won) << "level " << level;
        for (const auto& letter : Game().bottomLetters()) {
            const Rect rect = ScreenRect(letter->node());
            EXPECT_TRUE(rect.min.x >= 0 && rect.min.x + rect.size.x <= 1920) << level;
        }
        play.PressPanelButton();
        RunFrames(3);
    }
    EXPECT_EQ(Game().bottomLetters().size(), 10u);
    // No replay in twenty levels means that no drop of the bot was judged wrong.
    EXPECT_EQ(play.replays, 0);
}

class LetterLines : public AppTest {
protected:
    static ConnectionCharacterGameManager& Game() { return The<ConnectionCharacterGameManager>(); }
    void WinByDrags() {
        const kit::Bot& bot = *kit::BotOf("letter_lines");
        // Before the curves exist the letters have no targets and the bot returns no move, so
        // value() would throw.
        ASSERT_TRUE(StepUntil([] { return !Game().lines().empty(); }, 1));
        for (int move = 0; move < 12 && Game().playing(); ++move) {
            const kit::BotMove next = bot().value();
            Drag(next.from, next.to, 0.2f);
        }
        Step(0.3f);
    }
};

TEST_F(LetterLines, TwoLevelsAreWonByDragsAndAWrongDropEndsTheGameWithItsRecord) {
    Enter("letter_lines", 3);
    Step(0.5f);
    SaveShot("letter_lines_start");
    // An ASSERT inside the helper only leaves the helper; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(WinByDrags());
    EXPECT_TRUE(ShowsText("恭喜闯关成功"));
    EXPECT_EQ(Score(), 3);  // 88 seconds left
    SaveShot("letter_lines_won");
    PressLevelButton();
    ASSERT_NO_FATAL_FAILURE(WinByDrags());
    EXPECT_EQ(Score(), 7);  // all 90 left
    PressLevelButton();
    Step(0.5f);
    ConnectionCharacterDragItem& letter = *Game().bottomLetters()[0];
    Drag(ScreenRect(letter.node()).center(), ScreenRect(letter.node()).center() + Vec2{0, -150}, 0.2f);
    Step(0.3f);
    EXPECT_TRUE(ShowsText("闯关失败"));
    SaveShot("letter_lines_failed");
    PressLevelButton();
    // The record reaches the server some time after the button is pressed. Exactly one is
    // expected, so the two levels won before it made none of their own.
    ASSERT_TRUE(StepUntil([this] { return server().GameRecords().size() == 1; }, 5));
    // The failed level takes nothing away: the record holds the 7 points of the two wins. The
    // default of -1 would show a missing score.
    EXPECT_EQ(server().GameRecords().back()["score"].Int(-1), 7);
}

class LetterLinesNarrow : public LetterLines {
protected:
    // Set in the constructor, so the size is in place before the fixture's set-up runs.
    LetterLinesNarrow() { options.size = Int2{1440, 1080}; }
};

TEST_F(LetterLinesNarrow, TenLettersAndTheirStringsFitA43Screen) {
    Enter("letter_lines", 3);
    // Sixteen wins lead to level index 16, with ten letters and curves of 16 / 2 + 3 = 11
    // segments.
    for (int level = 0; level < 16; ++level) {
        ASSERT_NO_FATAL_FAILURE(WinByDrags());
        PressLevelButton();
    }
    ASSERT_TRUE(StepUntil([] { return !Game().lines().empty(); }, 1));
    Step(0.3f);
    ASSERT_EQ(Game().bottomLetters().size(), 10u);
    for (const Node top : Game().topLetters()) {
        const Rect rect = ScreenRect(top);
        EXPECT_GE(rect.min.x, 0);
        EXPECT_LE(rect.max().x, 1440);
    }
    for (const auto& line : Game().lines())
        for (const Vec3& point : line->node().Get<LineRenderer>().points) {
            // Curve points are in world units and have to be projected first. Only the sideways
            // range is checked, as that is where a narrow screen cuts off.
            const Vec2 onScreen = ScreenPointOf(point);
            EXPECT_TRUE(onScreen.x >= 0 && onScreen.x <= 1440);
        }
    SaveShot("letter_lines_ten");
}

class LetterLinesScreens : public LetterLines, public testing::WithParamInterface<int> {
protected:
    LetterLinesScreens() {
        // The parameter holds two choices: odd values take the 4:3 screen, and values from 2 up
        // take English.
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(LetterLinesScreens, TheRowsAndEndsAreOnScreenAndALetterFollowsTheFinger) {
    // Case 3 alone enters with 4 instead of 3, and it is also the one that looks for gratings at
    // the end.
    Enter("letter_lines", GetParam() == 3 ? 4 : 3);
    ASSERT_TRUE(StepUntil([] { return !Game().lines().empty(); }, 1));
    Step(0.3f);
    const Vec2 screen = Vec2(options.size.value());
    for (const auto& letter : Game().bottomLetters()) {
        const Rect rect = ScreenRect(letter->node());
        EXPECT_GE(rect.min.x, 0);
        EXPECT_LE(rect.min.x + rect.size.x, screen.x);
        const Rect end = ScreenRect(letter->target());
        EXPECT_GE(end.min.y, 0);
    }
    ConnectionCharacterDragItem& letter = *Game().bottomLetters()[0];
    PointerDown(ScreenRect(letter.node()).center());
    // Stops a little off the target so that the picture shows a letter in mid-drag; only the place
    // of the release below is judged.
    PointerMove(ScreenRect(letter.target()).center() + Vec2{40, -60});
    Step(0.1f);
    SaveShot("letter_lines_drag");
    PointerUp(ScreenRect(letter.target()).center());
    Step(0.2f);
    EXPECT_TRUE(letter.settled());
    if (GetParam() == 3) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
}

// Indexed by the parameter, so the order has to follow the choices made in the fixture's
// constructor.
constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3_stimulation"};
INSTANTIATE_TEST_SUITE_P(Screens, LetterLinesScreens, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::letter_lines
