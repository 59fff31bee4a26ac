#include "core/look/widgets.h"
#include "engine/platform/files.h"
#include "engine/ui/screen_space.h"
#include "games/kit/bot.h"
#include "ink.h"
#include "line_game.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"

namespace orvanta::line_copy {
namespace {

TEST(LineCopyRules, ACopyIsRightOnlyWithTheFiguresOwnLines) {
    const std::vector<Segment> figure{{0, 1}, {2, 3}};
    EXPECT_TRUE(SameFigure({{3, 2}, {0, 1}}, figure));  // in any order, either way round
    EXPECT_FALSE(SameFigure({{0, 1}}, figure));
    EXPECT_FALSE(SameFigure({{0, 1}, {2, 3}, {1, 2}}, figure));
    // Every dot is an end as often, but the lines are others.
    EXPECT_FALSE(SameFigure({{0, 2}, {1, 3}}, figure));
}

TEST(LineCopyRules, AFigureNeverFollowsItselfUnlessItIsTheOnlyOne) {
    RandomSource random(5);
    // No index equals -1, so the first pick is free to be any of the four.
    int last = -1;
    std::vector<int> seen(4);
    for (int pick = 0; pick < 400; ++pick) {
        const int next = PickFigure(4, last, random);
        ASSERT_NE(next, last);
        ASSERT_GE(next, 0);
        ASSERT_LT(next, 4);
        ++seen[next];
        last = next;
    }
    // An even spread would give about 100 picks each; 50 leaves room for chance, and the fixed
    // seed makes the run repeatable.
    EXPECT_THAT(seen, testing::Each(testing::Gt(50)));
    EXPECT_EQ(PickFigure(1, 0, random), 0);
    EXPECT_EQ(PickFigure(0, -1, random), 0);
}

TEST(LineCopyRules, TheLevelFileIsCheckedAsItIsRead) {
    struct Case {
        std::string_view json, problem;
    };
    // Faults are told apart by a part of their text. Among them, 0 to 2 skips a dot within a row,
    // 4 to 5 jumps from the end of one row to the start of the next, and 24 to 25 leaves the grid,
    // which is reported before neighbours are looked at.
    const Case cases[] = {
        {R"({"mapDatas":[{"Level":0,"lineDatas":[{"startPointerId":0,"endPointerId":6}]},
             {"Level":1,"lineDatas":[{"startPointerId":1,"endPointerId":2}]}]})",
         ""},
        {R"({"mapDatas":[{"Level":0,"lineDatas":[{"startPointerId":0,"endPointerId":2}]}]})", "not neighbours"},
        {R"({"mapDatas":[{"Level":0,"lineDatas":[{"startPointerId":4,"endPointerId":5}]}]})", "not neighbours"},
        {R"({"mapDatas":[{"Level":0,"lineDatas":[{"startPointerId":1,"endPointerId":0},
             {"startPointerId":0,"endPointerId":1}]}]})",
         "twice"},
        {R"({"mapDatas":[{"Level":1,"lineDatas":[{"startPointerId":0,"endPointerId":1}]}]})", "numbered"},
        {R"({"mapDatas":[{"Level":0,"lineDatas":[]}]})", "no line"},
        {R"({"mapDatas":[{"Level":0,"lineDatas":[{"startPointerId":24,"endPointerId":25}]}]})", "two dots"},
        {"[1, 2]", "not a JSON object"},
    };
    for (const Case& c : cases) {
        const ReadMaps read = ReadMapsData(c.json);
        EXPECT_EQ(read.maps.has_value(), c.problem.empty()) << c.json;
        EXPECT_THAT(read.problem, testing::HasSubstr(c.problem)) << c.json;
    }
}

class LineCopyGame : public GameWorldTest {
protected:
    LevelManager& game() const { return *LevelManager::Instance; }
    Vec2 Dot(int id) const { return ScreenRect(game().right->pointers[id]->node()).center(); }
    Vec2 FigureDot(int id) const { return ScreenRect(game().left->pointers[id]->node()).center(); }
    // The pairs are taken as `GetResult` gives them. The expectations below put the smaller dot
    // first, even for lines drawn from the larger one.
    std::set<Segment> Copy() const {
        std::set<Segment> lines;
        for (const LineData& line : game().right->GetResult()) lines.insert({line.startPointerId, line.endPointerId});
        return lines;
    }
    void Press(std::string_view button) { Tap(game().node().Find("Canvas/" + std::string(button))); }
    // The bot needs one drag for each missing line and a tap on the check button, so 60 moves
    // cover a figure of up to 59 lines. If it has no move, `value()` throws and the test fails.
    // The final assertion leaves just this helper, so callers wrap it in `ASSERT_NO_FATAL_FAILURE`
    // to stop as well.
    void CopyByBot() {
        const kit::Bot& bot = *kit::BotOf("line_copy");
        for (int move = 0; move < 60 && !play.levelPanel; ++move) {
            const kit::BotMove next = bot().value();
            if (next.kind == kit::BotMove::Kind::Tap)
                Tap(next.from);
            else
                Drag(next.from, next.to);
        }
        ASSERT_TRUE(play.levelPanel);
    }
};

TEST_F(LineCopyGame, TheFigureComesAfterATenthOfASecondAndTheTimeResetsToWhatWasLeftThen) {
    Open("line_copy");
    EXPECT_FALSE(game().figure());
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "60");
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "1");
    RunSeconds(0.12f);
    ASSERT_TRUE(game().figure());
    EXPECT_FALSE(game().left->GetResult().empty());
    // The figure appears after about 0.1 of the 60 seconds, and the time left then becomes the
    // value to which later resets return.
    EXPECT_NEAR(game().originTimes, 59.9f, 0.03f);
    EXPECT_LT(game().originTimes, 60);

    // A wrong check leaves the time running; a right one sets it back.
    Press("Check");
    ASSERT_TRUE(play.levelPanel);
    EXPECT_FALSE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->message, "仔细观察，再试一下吧~");
    EXPECT_EQ(play.levelPanel->button, "再试一下");
    play.PressPanelButton();
    RunSeconds(2);
    // Two seconds of waiting and a little for the presses have gone; the failed check gave none of
    // it back.
    EXPECT_NEAR(game().times, game().originTimes - 2.1f, 0.1f);
    // Kept before the copy is made, to show at the end that the next level brings another figure.
    const int shown = game().lastMapIndex;
    ASSERT_NO_FATAL_FAILURE(CopyByBot());
    EXPECT_TRUE(play.levelPanel->won);
    EXPECT_EQ(play.levelPanel->message, "你真棒！");
    EXPECT_NEAR(game().times, game().originTimes, 0.05f);
    EXPECT_EQ(play.result, 10);
    EXPECT_EQ(game().levelText->text, "10");
    // A right copy is cleared while its panel is still open, whereas a wrong one stays until the
    // button is pressed.
    EXPECT_TRUE(Copy().empty());
    play.PressPanelButton();
    EXPECT_EQ(play.shown.at(kit::Slot::Level), "2");
    EXPECT_NE(game().lastMapIndex, shown);
}

TEST_F(LineCopyGame, ADragAcrossDotsInARowLaysALineBetweenEachPairAndNoneTwice) {
    Open("line_copy");
    RunSeconds(0.12f);
    // The way from 0 to 3 runs over dots 1 and 2, so one drag lays three lines.
    Drag(Dot(0), Dot(3));
    EXPECT_EQ(Copy(), (std::set<Segment>{{0, 1}, {1, 2}, {2, 3}}));
    Drag(Dot(0), Dot(3));
    // The same lines backwards: 3 to 1 covers 2-3 and 1-2, which must count as already drawn.
    Drag(Dot(3), Dot(1));
    // Counts the grid's own list, since the set from `Copy` would hide a doubled line.
    EXPECT_EQ(game().right->GetResult().size(), 3u);
    // Along a diagonal, past the dots beside it.
    Drag(Dot(24), Dot(12));
    EXPECT_EQ(Copy(), (std::set<Segment>{{0, 1}, {1, 2}, {2, 3}, {12, 18}, {18, 24}}));
    // Off the dots, or back onto the first, nothing.
    Drag(Dot(5), Dot(5) + Vec2{30, 60});
    Drag(Dot(5), Dot(5));
    EXPECT_EQ(Copy().size(), 5u);

    game().Undo();
    EXPECT_EQ(Copy().size(), 4u);
    EXPECT_FALSE(Copy().contains({12, 18}));  // the newest, laid last on the way from 24
    Press("Restart");
    EXPECT_TRUE(Copy().empty());
    EXPECT_TRUE(game().lines.empty());
    game().Undo();  // nothing left to undo
}

TEST_F(LineCopyGame, TheFiguresGridTakesNoLinesNeitherFromItsDotsNorFromADragThatEndsOnIt) {
    Open("line_copy");
    RunSeconds(0.12f);
    const size_t figure = game().left->GetResult().size();
    Drag(FigureDot(0), FigureDot(4));
    // Dot 0 of the right grid and dot 4 of the left one face each other across the gap in the same
    // row, so the drag meets no other dot on its way.
    Drag(Dot(0), FigureDot(4));
    EXPECT_EQ(game().left->GetResult().size(), figure);
    EXPECT_TRUE(Copy().empty());
}

TEST_F(LineCopyGame, LinesThatEndAsOftenAtEachDotAreNoCopyOfOthers) {
    Open("line_copy");
    RunSeconds(0.12f);
    // The figure has 0-1 and 5-6, the copy below 0-5 and 1-6. Each of the four dots is an end once
    // in both, so counting ends per dot would wrongly accept the copy.
    game().left->DrawMap(&game().mapsData.mapDatas.emplace_back(MapData{99, {{0, 1}, {5, 6}}}));
    Drag(Dot(0), Dot(5));
    Drag(Dot(1), Dot(6));
    Press("Check");
    ASSERT_TRUE(play.levelPanel);
    EXPECT_FALSE(play.levelPanel->won);
    // The copy stays until the panel's button clears it.
    EXPECT_EQ(Copy().size(), 2u);
    play.PressPanelButton();
    EXPECT_TRUE(Copy().empty());
}

TEST_F(LineCopyGame, TheTimeRunsUnderThePanelAndItsEndIsTheGamesEnd) {
    Open("line_copy");
    RunSeconds(0.12f);
    Press("Check");
    ASSERT_TRUE(play.levelPanel);
    // With the 0.12 seconds before, at least 59.82 have passed: less than 0.2 is left, which is
    // shown as 0 though the game is not over. The next 0.3 seconds cross the end.
    RunSeconds(59.7f);
    EXPECT_EQ(play.gameOvers, 0);
    EXPECT_EQ(play.shown.at(kit::Slot::Time), "0");
    RunSeconds(0.3f);
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverOutcome, Outcome::Lost);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_TRUE(game().gameOver);
    // The end of the game sets the time back too, as a right copy does.
    EXPECT_EQ(game().times, game().originTimes);
}

TEST_F(LineCopyGame, TheLevelEditorSavesWritesLoadsAndClearsFigures) {
    Open("line_copy");
    RunSeconds(0.12f);
    const Node canvas = game().node().Find("Canvas");
    // Over the patient's grid, whose lines it saves.
    auto& editor = game().right->node().Add<SaveMap>();
    editor.inputField = widgets::Field(canvas, "Number", "", {-600, 420, 200, 80});
    float x = -350;
    // The step comes before each use of `x`, so the buttons stand at -190, -30, 130 and 290.
    for (Ref<Button>* button : {&editor.load, &editor.save, &editor.write, &editor.clear})
        *button = widgets::TextButton(canvas, "Edit", "", {x += 160, 420, 140, 80});
    RunFrames(1);

    // Without the shipped figures, the written file holds just the two saved below.
    game().mapsData = {};
    editor.inputField->SetText("0");
    Drag(Dot(0), Dot(2));
    Tap(editor.save->node());
    editor.inputField->SetText("1");
    Tap(editor.clear->node());
    // Clearing must empty both grids, or figure 1 would take over the lines of figure 0.
    EXPECT_TRUE(Copy().empty());
    EXPECT_TRUE(game().left->GetResult().empty());
    Drag(Dot(6), Dot(12));
    Tap(editor.save->node());
    editor.inputField->SetText("figure");
    Tap(editor.save->node());  // no number, no figure
    Tap(editor.write->node());

    // Reading the file back through `ReadMapsData` puts the editor's output through the same
    // checks as a level file, including the numbering from 0.
    const ReadMaps written = ReadMapsData(ReadFile(SaveMap::GetPath()).value_or(""));
    ASSERT_TRUE(written.maps) << written.problem;
    ASSERT_EQ(written.maps->mapDatas.size(), 2u);
    EXPECT_EQ(SegmentsOf(*written.maps->Find(0)), (std::set<Segment>{{0, 1}, {1, 2}}));
    EXPECT_EQ(SegmentsOf(*written.maps->Find(1)), (std::set<Segment>{{6, 12}}));
    // Goes through `EditedFile`, so it also shows that the editor writes where the game looks.
    EXPECT_EQ(LoadFigures(true).mapDatas.size(), 2u);

    editor.inputField->SetText("0");
    Tap(editor.load->node());
    // Loading draws the figure on the left grid, although the editor sits on the right one.
    ASSERT_EQ(game().left->GetResult().size(), 2u);
}

TEST_F(LineCopyGame, AnInkSheetLaysStrokesAlongTheDragAndIsWipedBeyondItsMostStrokes) {
    Open("line_copy");
    const Node canvas = game().node().Find("Canvas");
    auto& ink = widgets::Group(canvas, "Ink", {0, 0, 1920, 1080}).Add<DrawLine>();
    ink.LineMaxNum = 2;
    const Vec2 middle = ScreenRect(ink.node()).center();
    Drag(middle, middle + Vec2{300, 0});
    ASSERT_EQ(ink.strokes().size(), 1u);
    ASSERT_FALSE(ink.strokes()[0].quads.empty());
    // The stroke's width on each side of the way, from its start onwards.
    const DrawLine::Quad& first = ink.strokes()[0].quads[0];
    // Corners 0 and 1 are the two sides at the start of the quad, 2 and 3 those at its end. The
    // width counts to each side, so the default of 4 gives 8 across.
    EXPECT_NEAR(std::abs(first.corners[0].y - first.corners[1].y), 2 * ink.lineWidth, 0.01f);
    EXPECT_GT(first.corners[2].x, first.corners[1].x);

    // Moves shorter than ten units lay nothing.
    Drag(middle, middle + Vec2{2, 0}, 2);
    // The press alone opens a stroke, so the count rises even though no quad follows.
    EXPECT_EQ(ink.strokes().size(), 2u);
    EXPECT_TRUE(ink.strokes()[1].quads.empty());
    Tap(middle);
    // Three strokes stand although the limit is 2, because the limit is tested at a press, before
    // its stroke is added.
    EXPECT_EQ(ink.strokes().size(), 3u);
    Drag(middle, middle + Vec2{300, 0});  // more than two strokes: wiped, and this press draws nothing
    EXPECT_TRUE(ink.strokes().empty());
}

TEST_F(LineCopyGame, TheBotCopiesEveryFigure) {
    Open("line_copy");
    RunSeconds(0.12f);
    // A set, since a figure may come again after others have been shown.
    std::set<int> copied;
    for (int figure = 0; figure < 80 && copied.size() < game().mapsData.mapDatas.size(); ++figure) {
        // Noted before the copy, as the panel's button moves on to another figure.
        copied.insert(game().lastMapIndex);
        ASSERT_NO_FATAL_FAILURE(CopyByBot()) << "figure " << game().lastMapIndex;
        ASSERT_TRUE(play.levelPanel->won) << "figure " << game().lastMapIndex;
        play.PressPanelButton();
    }
    // Tied to the number of figures shipped, so it must change when figures are added or removed.
    EXPECT_EQ(copied.size(), 25u);
}

class LineCopy : public AppTest {
protected:
    static LevelManager& Game() { return The<LevelManager>(); }
    // Like the helper above, but the whole app has no recorded panel to ask, so the praise on the
    // screen tells that the copy was accepted.
    void CopyByBot() {
        const kit::Bot& bot = *kit::BotOf("line_copy");
        for (int move = 0; move < 60 && !ShowsText("你真棒！"); ++move) {
            const kit::BotMove next = bot().value();
            if (next.kind == kit::BotMove::Kind::Tap)
                Tap(next.from);
            else
                Drag(next.from, next.to);
        }
        ASSERT_TRUE(ShowsText("你真棒！"));
    }
};

TEST_F(LineCopy, TwoFiguresAreCopiedForTwentyPointsAndTheTimeEndsTheGame) {
    Enter("line_copy", 3);
    Step(0.5f);
    SaveShot("line_copy_start");
    ASSERT_NO_FATAL_FAILURE(CopyByBot());
    SaveShot("line_copy_right");
    EXPECT_EQ(Score(), 10);
    // Behind the panel the check button takes no press.
    Tap(Game().node().Find("Canvas/Check"));
    EXPECT_EQ(Score(), 10);
    PressLevelButton();
    // Gives the next figure time to appear; before that the bot has no move and `value()` would
    // throw.
    Step(0.3f);
    ASSERT_NO_FATAL_FAILURE(CopyByBot());
    EXPECT_EQ(Score(), 20);
    PressLevelButton();
    Step(0.3f);
    // Lays two lines through dot 7 and leaves them unchecked, so the score must stay at 20 when
    // the time runs out.
    Drag(ScreenRect(Game().right->pointers[6]->node()).center(),
         ScreenRect(Game().right->pointers[8]->node()).center());
    SaveShot("line_copy_drawing");
    // A right copy sets the clock back to just under 60 seconds, so 62 are enough to reach the
    // end.
    ASSERT_TRUE(StepUntil([] { return ShowsText("游戏结束"); }, 62));
    EXPECT_EQ(Score(), 20);
    Leave();
    // The record is looked up after leaving the game and must carry the final score.
    EXPECT_EQ(server().GameRecords().back()["score"].Int(), 20);
}

class LineCopyInEnglish : public LineCopy {
protected:
    // A narrower screen of four by three, to see that the boards and English texts fit.
    LineCopyInEnglish() { options.size = Int2{1440, 1080}; }
};

TEST_F(LineCopyInEnglish, ReadsInEnglishAtFourByThree) {
    UseEnglish();
    Enter("line_copy", 4);
    Step(0.5f);
    const Vec2 from = ScreenRect(Game().right->pointers[0]->node()).center(),
               to = ScreenRect(Game().right->pointers[12]->node()).center();
    // Along the diagonal through dot 6, which leaves two finished lines beside the one stretched
    // next.
    Drag(from, to);
    // A drag in progress stretches a line from its dot to the pointer.
    PointerDown(ScreenRect(Game().right->pointers[4]->node()).center());
    PointerMove(to + Vec2{60, -90});
    PointerMove(to + Vec2{120, -180});
    SaveShot("line_copy_en");
    PointerUp(to + Vec2{120, -180});
    EXPECT_TRUE(ShowsText("Draw the same"));
    // Under visual stimulation the gratings move behind the boards.
    EXPECT_TRUE(ShowsGratings(*this));
}

}  // namespace
}  // namespace orvanta::line_copy
