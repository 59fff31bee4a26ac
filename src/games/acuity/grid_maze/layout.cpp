/*
 * Builds the scene registered as "maze": the board and marker in the world, with the controls on a
 * canvas. The choice of difficulty is shown first and the buttons are hidden; `ShowSelectPanel`
 * later swaps the two. The board stays empty until a difficulty is chosen.
 */
#include "maze_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::grid_maze {
namespace {

using namespace widgets;

Node SelectPanel(Node canvas, MazeGameManager& game) {
    const Node panel = Dialog(canvas, "Select", "选择难度", {700, 640});
    TextButton(panel, "Easy", "简单", {0, 130, 440, 120}, [&game] { game.GameStart(1); });
    TextButton(
        panel, "Normal", "普通", {0, -20, 440, 120}, [&game] { game.GameStart(2); }, palette::kBlue);
    TextButton(
        panel, "Hard", "困难", {0, -170, 440, 120}, [&game] { game.GameStart(3); }, palette::kPurple);
    // The parent is returned because the game switches the dialog as a whole.
    return panel.parent().Show();
}

Node ButtonPanel(Node canvas, MazeGameManager& game) {
    const Node panel = Group(canvas, "Buttons");
    kit::ArrowPad(panel, [&game](kit::Direction way) { game.TryMove(way); }, {-10, -120, 310, 310, anchor::kRight});
    // The countdown is not stopped, so choosing again costs time until a new game starts.
    TextButton(panel, "Reselect", "重选难度", {30, 70, 270, 100, anchor::kLeft},
               [&game] { game.ShowSelectPanel(true); });
    TextButton(
        panel, "Restart", "回到起点", {30, -70, 270, 100, anchor::kLeft}, [&game] { game.ResetPlayer(); },
        palette::kOrange);
    return panel.Hide();
}

void Scene(Node root) {
    kit::AddMusic(root, "music/garden");
    auto& game = root.Add<MazeGameManager>();
    game.countdown = &root.Add<kit::Countdown>();
    game.mazeBgPanel = AddSprite(root.Child("Backdrop"), "backdrops/meadow").node();
    game.board = root.Child("Board");
    // Hidden until `MoveTo` first gives it a cell.
    game.marker = root.Child("Marker").Hide();
    // The marker gets 4, above the 1, 2 and 3 given to the floor, the tiles and the cheese.
    AddSprite(game.marker.SetScale(1.5f), "marker", 4);

    const Node canvas = ScreenCanvas(root, "Canvas", 10);
    game.gameCanvas = &canvas.Get<Canvas>();
    game.buttonPanel = ButtonPanel(canvas, game);
    game.selectPanel = SelectPanel(canvas, game);
}

const RegisterScene kScene("maze", Scene);

}  // namespace
}  // namespace orvanta::grid_maze
