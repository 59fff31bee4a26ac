/*
 * Tests the game in three layers: the rules alone on boards written by hand, the scene in a test
 * world driven by drags and taps, and the whole app on four screens. The scene tests set the best
 * score before Open, because the board reads it when it starts. Moves reach the board as real
 * drags, from Swipe or from the bot, and take effect over later frames, so checks come after
 * frames have run. Tests that set Time::scale to 0 to stand for the game-over panel put it back to
 * 1 themselves.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/screen_space.h"
#include "game_core.h"
#include "games/kit/bot.h"
#include "mainscene/frame/ui_frame.h"
#include "menus.h"
#include "tests/support/app_test.h"
#include "tests/support/shows_gratings.h"
#include "tests/support/world_test.h"
#include "tiles_game.h"
#include "treatment/qz_controller.h"

namespace orvanta::tiles_2048 {
namespace {

using enum MoveDirection_2048;
using Row = std::array<int, 4>;

// The other three rows keep what a fresh core holds, so the expected lists name cells of the given
// row only.
GameCore_2048 WithRow(int r, Row row) {
    GameCore_2048 core;
    core.map()[r] = row;
    return core;
}

TEST(Tiles2048Core, AMoveSlidesJoinsOncePerTileFromTheEdgeAndRecordsItsSlidesAndJoins) {
    // Slides record only the first packing towards the edge, not the closing of gaps that joins
    // leave. Right on 2 2 2 0 first packs to 0 2 2 2, which gives three slides, then joins at
    // column 3, and the last 2 moves next to the 4 without a slide. So 2 2 2 2 to the left joins
    // twice and lists no slide at all.
    const struct {
        Row row;
        MoveDirection_2048 dir;
        Row after;
        int score;
        std::vector<MoveData_2048> slides;
        std::vector<Location_2048> joins;
    } cases[] = {
        {{2, 2, 2, 2}, Left, {4, 4, 0, 0}, 8, {}, {{1, 0}, {1, 1}}},
        {{2, 2, 4, 0}, Left, {4, 4, 0, 0}, 4, {}, {{1, 0}}},
        {{4, 4, 8, 0}, Left, {8, 8, 0, 0}, 8, {}, {{1, 0}}},
        {{0, 2, 0, 2}, Left, {4, 0, 0, 0}, 4, {{{1, 1}, {1, 0}}, {{1, 3}, {1, 1}}}, {{1, 0}}},
        {{2, 2, 2, 0}, Right, {0, 0, 2, 4}, 4, {{{1, 2}, {1, 3}}, {{1, 1}, {1, 2}}, {{1, 0}, {1, 1}}}, {{1, 3}}},
        {{2, 4, 8, 16}, Left, {2, 4, 8, 16}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        GameCore_2048 core = WithRow(1, c.row);
        core.Move(c.dir);
        EXPECT_EQ(core.map()[1], c.after);
        EXPECT_EQ(core.Score, c.score);
        EXPECT_EQ(core.MoveDataList(), c.slides);
        EXPECT_EQ(core.MergeLocationList(), c.joins);
        // A packed row without equal neighbours must leave IsChange false, as that flag is what
        // makes the board show a move and spawn a tile.
        EXPECT_EQ(core.IsChange, c.row != c.after);
    }
    // A column from the top, 2 0 0 2, moved down.
    GameCore_2048 column;
    // The upper 2 first slides from row 0 to row 2, against the one at row 3, and then joins it
    // there, so the slide ends one cell short of the join.
    column.map()[0][2] = column.map()[3][2] = 2;
    column.Move(Down);
    EXPECT_EQ(column.map()[3][2], 4);
    EXPECT_EQ(column.MoveDataList(), (std::vector<MoveData_2048>{{{0, 2}, {2, 2}}}));
    EXPECT_EQ(column.MergeLocationList(), (std::vector<Location_2048>{{3, 2}}));
}

TEST(Tiles2048Core, AFullBoardIsOverOnlyWithoutEqualNeighbours) {
    GameCore_2048 core;
    // Twos and fours alternate like a chessboard, so no cell equals the one beside, above or below
    // it.
    core.map() = {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}};
    core.CalculateEmpty();
    EXPECT_TRUE(core.IsOver());
    core.map()[3][3] = 4;  // one pair up and down
    EXPECT_FALSE(core.IsOver());
    core.map()[3][3] = 2;
    core.map()[0][0] = 0;
    EXPECT_TRUE(core.IsOver());  // the list of empty cells is the one last counted
    // After cells are written through map(), a new gap counts for IsOver only once the empty cells
    // are counted again.
    core.CalculateEmpty();
    EXPECT_FALSE(core.IsOver());
    core.ClearMap();
    EXPECT_EQ(core.map(), GameCore_2048::Map{});
}

TEST(Tiles2048Core, NewTilesFillEmptyCellsAndAboutOneInTenIsAFour) {
    int fours = 0, tiles = 0;
    // 200 seeds times 16 cells give 3200 tiles. At a chance of 0.1 the share of fours then strays
    // by about 0.005 as a rule, so the tolerance of 0.02 is wide, and the fixed seeds repeat the
    // same result on each run.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        RandomSource random(seed);
        GameCore_2048 core;
        std::optional<int> number;
        std::optional<Location_2048> loc;
        for (int k = 0; k < 16; ++k) {
            core.GenerateNumber(random, number, loc);
            ASSERT_TRUE(number && loc);
            EXPECT_EQ(core.map()[loc->RIndex][loc->CIndex], *number);
            // GenerateNumber takes the filled cell off the list itself: 15 cells are left after
            // the first tile and none after the sixteenth.
            EXPECT_EQ(core.EmptyLocations().size(), 15u - k);
            fours += *number == 4;
            ++tiles;
        }
        // Both optionals still hold the sixteenth tile here, so this also proves that a full board
        // empties them. SpawnOne relies on that to stop.
        core.GenerateNumber(random, number, loc);
        EXPECT_FALSE(number || loc);
    }
    EXPECT_NEAR(fours / float(tiles), 0.1f, 0.02f);
}

// Drives the real scene. The accessors look the components up in the world on each call and
// dereference the result, so Open must come first.
class Tiles2048Rules : public GameWorldTest {
protected:
    GameController_2048& Board() { return *World::Find<GameController_2048>(); }
    UIManager_2048& Screen() { return *World::Find<UIManager_2048>(); }
    // The board's children are the tiles and one Background, which the 1 takes off.
    int Tiles() { return std::ssize(Board().node().children()) - 1; }
    void Swipe(Vec2 by, int frames = 8) {
        const Vec2 middle = ScreenRect(Board().node()).center();
        Drag(middle, middle + by, frames);
        // A drag changes only the rules; the board shows the move in OnFrame, so one more frame
        // lets slides, joins and the new tile appear.
        RunFrames(1);
    }
    std::string Shown(const char* text) { return Screen().GetUIByName("PanelMain", text).Get<Text>().text; }
};

TEST_F(Tiles2048Rules, TwoTilesComeAfterAMomentAndASwipeBeyondFiftyPixelsMovesOnce) {
    Preferences::SetInt(kTopScoreKey, 120);
    Open("tiles_2048");
    EXPECT_EQ(play.shown.at(kit::Slot::Score), "0");
    EXPECT_EQ(Shown("TextRecord"), "120");
    EXPECT_EQ(Tiles(), 0);
    // The first tiles come 0.4 s after the start, so 0.45 s is just past it.
    RunSeconds(0.45f);
    EXPECT_EQ(Tiles(), 2);

    // Exactly 50 pixels, or as far sideways as up, makes no move.
    GameCore_2048 before = Board().core();
    Swipe({50, 0});
    // Both distances pass 50, but OnDrag also wants one of them to be strictly the larger.
    Swipe({60, 60});
    EXPECT_EQ(Board().core().map(), before.map());
    EXPECT_EQ(Tiles(), 2);
    // A long swipe makes one move, whichever way it goes on; one that changes nothing spawns nothing.
    for (int tries = 0; tries < 4 && Tiles() == 2; ++tries) {
        const Vec2 way[] = {{-300, 0}, {300, 0}, {0, 300}, {0, -300}};
        Swipe(way[tries]);
    }
    EXPECT_EQ(Tiles(), 3);
}

TEST_F(Tiles2048Rules, TheBotPlaysToTheEndWhichShowsTheResultWindowAndKeepsTheBest) {
    Preferences::SetInt(kTopScoreKey, 0);
    Open("tiles_2048");
    const kit::Bot& bot = *kit::BotOf("tiles_2048");
    // The cap of 6000 steps ends the loop if the bot gets stuck, and the assertion below then
    // fails instead of the test hanging.
    for (int step = 0; step < 6000 && !Screen().play().over(); ++step) {
        const auto move = bot();
        // When the bot has no move to give, one frame passes so that the game can go on.
        move ? Drag(move->from, move->to, 6) : RunFrames(1);
    }
    ASSERT_TRUE(Screen().play().over());
    EXPECT_EQ(play.gameOvers, 1);
    EXPECT_EQ(play.gameOverTitle, "游戏结束");
    EXPECT_EQ(play.gameOverOutcome, Outcome::Ended);
    const int score = Board().core().Score;
    EXPECT_GT(score, 200);
    EXPECT_EQ(play.result, score);
    EXPECT_EQ(Shown("TextScore"), std::to_string(score));
    EXPECT_EQ(Shown("TextRecord"), std::to_string(score));
    EXPECT_TRUE(Screen().floatWin.activeSelf());
    // The last tile grows although the game-over panel holds the time.
    Time::scale = 0;
    RunSeconds(0.5f);
    // The children include the Background, which must have a scale of 1 as well. Tiles reach it
    // only because their tweens ignore the time scale.
    for (const Node tile : Board().node().children()) EXPECT_EQ(tile.localScale().x, 1) << tile.name();

    // The window's restart button replays, and keeps the new best before the score goes.
    Tap(Screen().floatWin.Find("Panel/RestartBtn"));
    EXPECT_EQ(play.replays, 1);
    EXPECT_EQ(Preferences::GetInt(kTopScoreKey), score);
    EXPECT_FALSE(Screen().floatWin.activeSelf());
    EXPECT_EQ(Shown("TextScore"), "0");
    // Restarting does not touch this label: it already rose with the score during play.
    EXPECT_EQ(Shown("TextRecord"), std::to_string(score));
    Time::scale = 1;
}

TEST_F(Tiles2048Rules, TilesComeToRestOnTheirCellsShowingTheirNumbersAndTheScoreIsKeptOnLeaving) {
    Preferences::SetInt(kTopScoreKey, 0);
    Open("tiles_2048");
    const kit::Bot& bot = *kit::BotOf("tiles_2048");
    // Stops at 40 points, which leaves a board with some joins behind it while the game is
    // normally still going on.
    for (int step = 0; step < 600 && Board().core().Score < 40; ++step) {
        const auto move = bot();
        move ? Drag(move->from, move->to, 6) : RunFrames(1);
    }
    // Long enough for the grow of 0.3 s and the join of 0.4 s to finish.
    RunSeconds(0.5f);
    int tiles = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const int value = Board().core().map()[r][c];
            const Node tile = Board().TileAt({r, c});
            // Checked both ways: a number needs a tile, and an empty cell must not hold one. A
            // failure prints row and column.
            ASSERT_EQ(value != 0, static_cast<bool>(tile)) << r << c;
            if (!tile) continue;
            ++tiles;
            EXPECT_EQ(tile.Get<Image>().sprite->name, fmt::format("tile_{}", value));
            EXPECT_NEAR(glm::distance(Vec2(tile.position()), Vec2(Board().CellAt({r, c}).position())), 0, 1);
        }
    // Equal counts show that no tile is left on the board that no cell refers to.
    EXPECT_EQ(tiles, Tiles());
    const int score = Board().core().Score;
    EXPECT_GE(score, 40);
    // Destroying the world runs the board's OnDestroyed, which writes the score because it has
    // reached the shown record.
    World::Clear();
    EXPECT_EQ(Preferences::GetInt(kTopScoreKey), score);
}

TEST_F(Tiles2048Rules, TheWindowsQuitButtonLeaves) {
    Open("tiles_2048");
    // Opens the window directly, so no game has to be played out first.
    Screen().ShowResult();
    Tap(Screen().floatWin.Find("Panel/QuitBtn"));
    EXPECT_EQ(play.leaves, 1);
    EXPECT_EQ(play.replays, 0);
}

// Adds access to the pages that hang under the screen's node; like the board, they exist only
// after Open.
class Tiles2048Pages : public Tiles2048Rules {
protected:
    Menu_2048& Menu() { return *Screen().node().FindInTree<Menu_2048>(true); }
    RankingManager_2048& Ranking() { return *Screen().node().FindInTree<RankingManager_2048>(true); }
    UserHandler_2048& User() { return *Screen().node().FindInTree<UserHandler_2048>(true); }
    GameOverController_2048& Ending() { return *Screen().node().FindInTree<GameOverController_2048>(true); }
};

TEST_F(Tiles2048Pages, TheRankingListsItsTenNamesHighestFirstWithTiesInTheirOrderOfEntry) {
    // The second visit, in a fresh world, must list the same ten rows, so nothing may pile up from
    // the first.
    for (int visit = 0; visit < 2; ++visit) {
        Open("tiles_2048");
        Tap(Screen().node().Find("Canvas/PanelMain/Buttons/Rank"));
        RunSeconds(3.5f);
        EXPECT_NEAR(Ranking().node().localPosition().y, 0, 1);
        std::vector<std::string> shown;
        for (const Node row : Ranking().node().Find("Panel/PanelContent").children())
            shown.push_back(row.Find("TextNumber").Get<Text>().text + " " + row.Find("TextLoginId").Get<Text>().text +
                            " " + row.Find("TextScore").Get<Text>().text);
        // The tie is the two scores of 820 at ranks 9 and 10, whose order must not change in the
        // sort.
        EXPECT_THAT(shown, testing::ElementsAre("1 Quorvi 11500", "2 Oskabri 3200", "3 Zuvaro 2900", "4 Harbokk 2600",
                                                "5 Tashlen 1520", "6 Nemquas 1400", "7 Velsund 1120", "8 Lintrey 1000",
                                                "9 Pendrol 820", "10 Mirobek 820"));
        Tap(Ranking().node().Find("Panel/Close"));
        RunSeconds(1.2f);
        EXPECT_LT(Ranking().node().localPosition().y, -1000);
        World::Clear();
    }
}

TEST_F(Tiles2048Pages, AScoreIsOfferedOnceAndABlankNicknameIsRefused) {
    Open("tiles_2048");
    Screen().ShowResult();
    // Everything from here to the end runs with time held, so the panel, the dialog and the
    // messages must all move without scaled time.
    Time::scale = 0;
    Tap(Screen().floatWin.Find("SaveScore"));
    RunSeconds(1.2f);
    EXPECT_TRUE(Ending().saveOffered());
    EXPECT_NEAR(Ending().node().position().y, Ending().node().parent().position().y, 1);
    Tap(Ending().node().Find("Card/ButtonSave"));
    // One tap uses up the offer, which keeps the same score from being saved twice.
    EXPECT_FALSE(Ending().saveOffered());
    const Node dialog = Screen().GetPanel("PanelLogin");
    ASSERT_TRUE(dialog.active());
    RunSeconds(1.1f);
    EXPECT_EQ(dialog.localScale().x, 1);

    auto& field = dialog.Find("PanelDialog/InputName").Get<InputField>();
    const Text& message = dialog.Find("PanelDialog/TextMessage").Get<Text>();
    // Spaces alone are not an empty string, so the check must look at the name after trimming.
    field.text = "   ";
    Tap(dialog.Find("PanelDialog/Login"));
    EXPECT_EQ(message.text, "请输入昵称");
    EXPECT_EQ(message.color, Color(1, 0, 0, 1));
    EXPECT_TRUE(dialog.active());
    // Only the outer spaces go; the one inside the name stays.
    field.text = "  Lin Lin ";
    Tap(dialog.Find("PanelDialog/Login"));
    EXPECT_EQ(User().userName(), "Lin Lin");
    EXPECT_EQ(message.text, "登陆成功");
    EXPECT_EQ(message.color, Color(0, 0, 1, 1));
    // Hidden half a second later, though the game-over panel holds the time.
    RunSeconds(0.4f);
    EXPECT_TRUE(dialog.active());
    // The dialog is still there after 0.4 s and gone after 0.6 s, which brackets the half second.
    RunSeconds(0.2f);
    EXPECT_FALSE(dialog.active());
    Time::scale = 1;
}

TEST_F(Tiles2048Pages, TheNicknameDialogIsDraggedByItsHandleAndStaysInItsPanel) {
    Open("tiles_2048");
    User().DisplayLogin("12");
    RunSeconds(1.1f);
    const Node dialog = Screen().GetPanel("PanelLogin").Find("PanelDialog");
    const Vec2 handle = ScreenRect(dialog.Find("Handle")).center();
    // The expected offsets equal the drag, so here one screen pixel moves the dialog one canvas
    // unit, starting from an anchored position of 0.
    Drag(handle, handle + Vec2{100, -50});
    EXPECT_NEAR(dialog.anchoredPosition().x, 100, 2);
    EXPECT_NEAR(dialog.anchoredPosition().y, -50, 2);
    // The second argument is a point, not a distance: it lies far outside the panel, so the dialog
    // has to stop at the edge.
    Drag(ScreenRect(dialog.Find("Handle")).center(), {5000, 5000});
    EXPECT_TRUE(ScreenRect(Screen().GetPanel("PanelLogin")).Encloses(ScreenRect(dialog)));
}

TEST_F(Tiles2048Pages, TheMenuShowsOnePageAtATimeAndItsRulesSlideByFlicksAndArrows) {
    Open("tiles_2048");
    Tap(Screen().node().Find("Canvas/PanelMain/Buttons/Menu"));
    // Gives page numbers from 1, as SetShowPage takes them, though pages() counts from 0.
    const auto shownPages = [this] {
        std::vector<int> shown;
        for (int i = 0; i < 5; ++i)
            if (Menu().pages()[i].activeSelf()) shown.push_back(i + 1);
        return shown;
    };
    EXPECT_THAT(shownPages(), testing::ElementsAre(1));
    // 0 and 6 lie just outside the pages 1 to 5 and must leave the shown page as it is.
    Menu().SetShowPage(0);
    Menu().SetShowPage(6);
    EXPECT_THAT(shownPages(), testing::ElementsAre(1));
    Tap(Menu().pages()[0].Find("Rules"));
    EXPECT_THAT(shownPages(), testing::ElementsAre(2));

    auto& slider = *Menu().node().FindInTree<SilderPanel_2048>();
    const auto& dots = Menu().node().FindInTree<PageNumberManager_2048>()->dots();
    const Vec2 middle = ScreenRect(slider.node().parent()).center();
    // A slow short drag goes back; a flick turns the page, but not past the last.
    Drag(middle, middle - Vec2{20, 0}, 30, 10);
    RunSeconds(1);
    EXPECT_EQ(slider.currentIndex, 0);
    // Four flicks on three slides, numbered 0 to 2: two turn a page and the others must stay at
    // the end. The second after each lets the slide come to rest.
    for (int flick = 0; flick < 4; ++flick) {
        Drag(middle, middle - Vec2{200, 0}, 4);
        RunSeconds(1);
    }
    EXPECT_EQ(slider.currentIndex, 2);
    EXPECT_FALSE(slider.homing());
    // At rest, the chosen slide is centred in the frame that holds the slider.
    EXPECT_NEAR(slider.node().parent().position().x, slider.node().Find("Slide2").position().x, 1);
    EXPECT_EQ(dots[2]->color, Color(1, 0, 0, 1));
    EXPECT_EQ(dots[0]->color, Color(0, 0, 1, 1));
    // Four taps from slide 2 are two more than needed, so the arrow must stop at 0 too.
    for (int i = 0; i < 4; ++i) Tap(Menu().pages()[1].Find("Previous"));
    EXPECT_EQ(slider.currentIndex, 0);
    Tap(Menu().pages()[1].Find("BackToMenu"));
    Tap(Menu().pages()[0].Find("Continue"));
    EXPECT_FALSE(Menu().node().activeSelf());
}

// Runs the whole app. An odd parameter picks the 4:3 screen, and 2 or more picks English; kScreens
// names the cases in this same order.
class Tiles2048 : public AppTest, public testing::WithParamInterface<int> {
protected:
    Tiles2048() {
        options.size = GetParam() % 2 ? Int2{1440, 1080} : Int2{1920, 1080};
        if (GetParam() >= 2) UseEnglish();
    }
};

TEST_P(Tiles2048, SwipesPlayToAScoreAndToTheEndAndTheRecordCarriesIt) {
    Enter("tiles_2048", GetParam() == 1 ? 4 : 3);
    Step(1);
    SaveShot("tiles_2048_start");
    if (GetParam() == 1) {
        EXPECT_TRUE(ShowsGratings(*this));
    }
    Tap("Canvas/PanelMain/Buttons/Illustrate");
    Step(0.5f);
    SaveShot("tiles_2048_rules");
    Tap("HowToPlay/Panel/Close");
    Tap("Canvas/PanelMain/Buttons/Menu");
    Step(0.5f);
    SaveShot("tiles_2048_menu");
    Tap("PanelMenu/Panel/Pages/Page01/Rules");
    Step(0.3f);
    SaveShot("tiles_2048_menu_rules");
    // Each page is left before the next button is tapped, since the menu shows one page at a time.
    Tap("PanelMenu/Panel/Pages/Page02/BackToMenu");
    Tap("PanelMenu/Panel/Pages/Page01/Ladder");
    Step(0.3f);
    SaveShot("tiles_2048_menu_ladder");
    Tap("PanelMenu/Panel/Pages/Page03/BackToMenu");
    Tap("PanelMenu/Panel/Pages/Page01/Continue");
    Tap("Canvas/PanelMain/Buttons/Rank");
    Step(3.5f);
    SaveShot("tiles_2048_ranking");
    Tap("Ranking/Panel/Close");
    Step(1.2f);
    const kit::Bot& bot = *kit::BotOf("tiles_2048");
    for (int step = 0; step < 6000 && !The<UIManager_2048>().play().over(); ++step) {
        // By step 300 the board should have filled enough to make a useful picture.
        if (step == 300) SaveShot("tiles_2048_playing");
        const auto move = bot();
        move ? Drag(move->from, move->to) : Step(1 / 60.f);
    }
    ASSERT_TRUE(The<UIManager_2048>().play().over());
    Step(0.6f);
    SaveShot("tiles_2048_over");
    // The game passes the Chinese title in both languages, so the English cases also check that it
    // is translated on its way to the screen.
    EXPECT_TRUE(ShowsText(GetParam() >= 2 ? "Game over" : "游戏结束"));
    // Beside the card, whose buttons replay and leave, the window keeps only its own ranking and the saved score.
    const Node window = World::Find("FloatCanvas/FloatHolder/EndMenu/Panel");
    const Rect card = ScreenRect(QZController::UI->GameOverPanel.Find("Panel"));
    EXPECT_FALSE(card.Overlaps(ScreenRect(window)));
    EXPECT_FALSE(card.Overlaps(ScreenRect(World::Find("FloatCanvas/FloatHolder/EndMenu/SaveScore"))));
    // These two are hidden because QZController::UI exists in the full app, unlike in the world
    // tests above.
    EXPECT_FALSE(window.Find("RestartBtn").active());
    EXPECT_FALSE(window.Find("QuitBtn").active());
    EXPECT_TRUE(window.Find("RankBtn").active());
    const int score = The<GameController_2048>().core().Score;
    EXPECT_GT(score, 0);
    // The score that the app keeps must agree with the one in the rules.
    EXPECT_EQ(Score(), score);
    EXPECT_FALSE(ClockRuns());
    Tap("FloatCanvas/FloatHolder/EndMenu/SaveScore");
    Step(1.2f);
    SaveShot("tiles_2048_panel_over");
    Tap("PanelOver/Card/ButtonSave");
    Step(1.2f);
    SaveShot("tiles_2048_nickname");
    Tap("PanelLogin/PanelDialog/Cancel");
    Leave();
    // Cancelling the nickname does not cost the game its record, and ending and then leaving must
    // not make two.
    ASSERT_EQ(server().GameRecords().size(), 1u);
}

constexpr const char* kScreens[] = {"chinese_16_9", "chinese_4_3", "english_16_9", "english_4_3"};
// Range leaves out its end, so the parameters are 0 to 3, one for each name.
INSTANTIATE_TEST_SUITE_P(Screens, Tiles2048, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kScreens[info.param]); });

}  // namespace
}  // namespace orvanta::tiles_2048
