/*
 * Drives the kit's windows, buttons and tool shelf inside the running app, with taps and stepped
 * frames. The fixture enters a real game scene, and each test hangs its own canvas on the current
 * game. Results are read where a player or the server would see them: texts and controls on
 * screen, saved preferences, game records and the scene's name. After a replay the old game is
 * gone, so whatever comes next needs a new canvas.
 */
#include "engine/platform/preferences.h"
#include "games/kit/end_menu.h"
#include "games/kit/frame_button.h"
#include "games/kit/game.h"
#include "games/kit/how_to_play_window.h"
#include "games/kit/result_window.h"
#include "games/kit/tool_shelf.h"
#include "games/kit/volume_follower.h"
#include "tests/support/app_test.h"
#include "treatment/scene_manager.h"

namespace orvanta::kit {
namespace {

using enum GameGlobalBtn::Btn_Type;
using Sequel = ResultWindow::Sequel;

class GameWindows : public AppTest {
protected:
    // Set in the constructor, before `SetUp` enters the scene.
    GameWindows() { options.size = Int2{960, 540}; }

    /// Any scene in the frame will do as the host, and this one is in every build.
    void SetUp() override { Enter("video_simultaneous"); }

    // Asks for the current game at each call, so it also works after a replay has replaced the
    // game.
    static Node NewCanvas() { return widgets::ScreenCanvas(SceneManager::game_curr, "Own", 100); }

    // A bare component on the game serves as the owner that the call asks for.
    static void StepAside(Node window) { StepAsideForFramePanels(SceneManager::game_curr.Add<Component>(), window); }

    void Show(Node window) {
        window.Show();
        // Gives the window half a second before a test looks at it or taps.
        Step(0.5f);
    }

    void TapButtonFor(GameGlobalBtn::Btn_Type action) {
        const Node button = widgets::TextButton(NewCanvas(), "Button", "", {0, 0, 200, 100}).node();
        button.Add<GameGlobalBtn>(action);
        StepFrames(2);
        Tap(button);
        Settle();
    }
};

TEST_F(GameWindows, OwnButtonsActOnTheFrame) {
    // Kept to see the replay destroy it: the handle turns false.
    const Node game = SceneManager::game_curr;
    QZController::UI->EnableRankPanel = false;
    TapButtonFor(Regulation);
    EXPECT_FALSE(FindControl("RankTipsBtn"));
    TapButtonFor(Rank);
    EXPECT_TRUE(FindControl("RankTipsBtn"));
    // With the rank panel disabled, the button brings up the tips instead.
    EXPECT_FALSE(QZController::UI->RankPanel.activeSelf());
    TapButtonFor(RePlay);
    EXPECT_FALSE(game);
    EXPECT_EQ(server().GameRecords().size(), 1u);
    TapButtonFor(Quit);
    EXPECT_EQ(SceneName(), "mainscene");
}

TEST_F(GameWindows, TheGameBarReplaysAndLeaves) {
    const Node info = GameBar(NewCanvas(), -200);
    EXPECT_EQ(info.layer(), layers::kCanvas2d);
    StepFrames(2);
    Tap("Own/Bar/Replay");
    Settle();
    EXPECT_EQ(server().GameRecords().size(), 1u);
    // The first bar went with the replayed game.
    GameBar(NewCanvas(), -200);
    StepFrames(2);
    Tap("Own/Bar/Quit");
    Settle();
    EXPECT_EQ(SceneName(), "mainscene");
}

TEST_F(GameWindows, AToolShelfFillsItsRowsAndMarksTheToolPressedLastInAGroup) {
    ToolShelf shelf(NewCanvas(), "Shelf", {0, 0}, 2, 100, 90);
    // Shared by A, B and C, so that choosing one clears another.
    const auto tools = ToolShelf::NewGroup();
    int presses = 0;
    for (const char* name : {"A", "B", "C"})
        shelf.Add(name, "icons/star", 60, palette::kInk, tools, [&] { ++presses; });
    // Neither group nor action: a tap on it must not count, nor take the mark from C.
    shelf.Add("Plain", "icons/star", 60, palette::kInk, {}, {});
    // Two columns 100 apart stand at -50 and 50; the third card starts the next row, 100 lower.
    EXPECT_EQ(shelf.node().Find("B").anchoredPosition(), (Vec2{50, 0}));
    EXPECT_EQ(shelf.node().Find("C").anchoredPosition(), (Vec2{-50, -100}));
    StepFrames(2);
    const auto color = [&](const char* name) { return shelf.node().Find(name).Get<Image>().color; };
    Tap("Own/Shelf/A");
    Tap("Own/Shelf/C");
    Tap("Own/Shelf/Plain");
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(color("A"), palette::kPaper);
    EXPECT_EQ(color("C"), palette::kYellow);
    EXPECT_EQ(color("Plain"), palette::kPaper);
}

TEST_F(GameWindows, ResultWindowLeadsToTheNextLevelAndAfterTheLastToTheFirst) {
    auto& window = ResultWindow::Add(NewCanvas());
    window.progressKey = "level";
    // No level has this number, so a callback that never came cannot pass for level 0.
    int shown = -1;
    window.onNextLevel.Add([&shown](int level) { shown = level; });
    // Level 4 is the last, so its win has a message of its own and leads back to 0.
    for (const auto& [level, message, next] : {std::tuple{3, "您赢了", 4}, {4, "您通关了", 0}}) {
        window.Init(level);
        window.SetState(true);
        Show(window.node());
        EXPECT_TRUE(ShowsText(message));
        SaveShot("result_window");
        Tap("NextLevel");
        EXPECT_EQ(shown, next);
        // The default of -1 tells a saved 0 from nothing saved.
        EXPECT_EQ(Preferences::GetInt("level", -1), next);
    }

    // The same window, used again after two wins, must drop its button for the next level.
    window.SetState(false);
    Show(window.node());
    EXPECT_TRUE(ShowsText("您输了"));
    EXPECT_FALSE(FindControl("NextLevel"));
    const Node game = SceneManager::game_curr;
    Tap("ResultWindow/Panel/Restart");
    Settle();
    EXPECT_FALSE(game);
}

TEST_F(GameWindows, ResultWindowCanHandOverToTheFrame) {
    auto& window = ResultWindow::Add(NewCanvas(), Sequel::LevelCompletePanel);
    window.progressKey = "level";
    window.SetState(true);
    Step(0.5f);
    // The frame's own button moves the level on here, and the progress is still saved under the
    // window's key.
    PressLevelButton();
    EXPECT_EQ(Preferences::GetInt("level"), 1);

    // No `Show` and no step: setting the state is enough to open the frame's panel.
    ResultWindow::Add(NewCanvas(), Sequel::GameOverPanel).SetState(true);
    EXPECT_TRUE(QZController::UI->GameOverPanel.activeSelf());
}

TEST_F(GameWindows, RulesAndEndMenuCloseByTheirButtons) {
    auto& rules = HowToPlayWindow::Add(NewCanvas(), "Find the pairs.");
    Show(rules.node());
    EXPECT_TRUE(ShowsText("Find the pairs."));
    Tap("HowToPlay/Panel/Close");
    EXPECT_FALSE(rules.node().active());

    int restarts = 0;
    const Node menu = EndMenu(NewCanvas(), {.restart = [&restarts] { ++restarts; }});
    Show(menu);
    SaveShot("end_menu");
    // Goes before the restart, which closes the menu.
    Tap("EndMenu/Panel/RankBtn");
    Tap("RestartBtn");
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(menu.active());
}

TEST_F(GameWindows, AWindowBesideTheGameOverCardTakesPressesAndStepsAsideForTheFramesPanels) {
    // One above the order of the frame's panels, so that the open card does not take its presses.
    const Node canvas = widgets::ShellCanvas(SceneManager::game_curr, "Beside", widgets::order::kPanels + 1);
    int presses = 0;
    const Node button = widgets::TextButton(canvas, "Again", "", {400, 0, 200, 100}, [&presses] { ++presses; }).node();
    StepAside(canvas);
    FrameActions::OpenGameoverPanel();
    Step(0.5f);
    Tap(button);
    EXPECT_EQ(presses, 1);
    FrameActions::OpenHelpTips();
    StepFrames(2);
    EXPECT_FALSE(canvas.activeSelf());
    // The same call closes the help that it opened, and the canvas comes back.
    FrameActions::OpenHelpTips();
    StepFrames(2);
    EXPECT_TRUE(canvas.activeSelf());
}

TEST_F(GameWindows, SourcesFollowTheirOwnVolumeSetting) {
    // The source goes on before the follower, which looks for it on its own node.
    const Node music = NewCanvas().With<AudioSource>().With<AudioColum>(true);
    const Node effect = NewCanvas().With<AudioSource>().With<AudioColum>(false);
    Edata::SetData("Sound_BG", "0");
    Edata::_VolBGM = -1;  // as the settings page does
    // The followers copy the setting in their frame step, so a change shows only after a frame.
    StepFrames(2);
    EXPECT_EQ(music.Get<AudioSource>().volume, 0);
    // Muting the music must leave the effects alone.
    EXPECT_GT(effect.Get<AudioSource>().volume, 0);
}

}  // namespace
}  // namespace orvanta::kit
