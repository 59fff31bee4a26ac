/*
 * Builds the scene of the number grid and registers it under its name. Scene adds the MainAction
 * first, and the helpers then create the widgets and store them in its fields, which the game
 * reads once it starts. Panels that wait for an event are created hidden, and the game shows them
 * later. The game also finds some nodes by name, so those names are part of the contract between
 * the two.
 */
#include "games/kit/frame_button.h"
#include "games/kit/scenery.h"
#include "grid_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::number_grid {
namespace {

constexpr float kGridY = -10, kBarY = -486;
/// The digit panel stands right of the grid, the score and time below it.
constexpr widgets::Place kDigits{700, kGridY, 400, 520};

void DigitPanel(Node canvas, MainAction& game) {
    game.chooseImg = widgets::Panel(canvas, "ChooseImg", kDigits);
    widgets::Label(game.chooseImg, "Title", "选一个数字", {0, 200, 340, 60}, {.size = 38});
    // ClickCeil and the bot look the buttons up by the path "Digits/Digit" and a number, so both
    // names must stay as they are.
    const Node digits = widgets::Group(game.chooseImg, "Digits", {0, -30, 360, 360});
    for (int digit = 1; digit <= 9; ++digit) {
        // Three to a row from the top left: digit 1 lands at (-120, 120) and digit 6 at (120, 0).
        const Vec2 at{((digit - 1) % 3 - 1) * 120.f, (1 - (digit - 1) / 3) * 120.f};
        widgets::TextButton(
            digits, "Digit" + std::to_string(digit), std::to_string(digit), {at.x, at.y, 108, 108},
            [&game, digit] { game.ChooseNums(digit); }, palette::kCrayons[(digit - 1) % std::size(palette::kCrayons)]);
    }
    kit::InOwnColors(game.chooseImg);
    game.chooseImg.Hide();
}

void Bar(Node canvas, MainAction& game) {
    const Node bar = kit::GameBar(canvas, kBarY);
    const widgets::TextStyle style{.size = 38, .color = palette::kInk};
    widgets::Picture(bar, "Star", "emoji/star", {-200, 0, 56, 56});
    game.scoreText = widgets::Label(bar, "Score", "0", {-110, 0, 120, 60}, style);
    widgets::Picture(bar, "Clock", "emoji/stopwatch", {70, 0, 56, 56});
    game.gametimeText = widgets::Label(bar, "Time", "60", {160, 0, 120, 60}, style);
    kit::InOwnColors(bar);
}

void Pictures(Node canvas, MainAction& game) {
    // Beside the grid, where the level-complete panel leaves it in view.
    game.winOverImg = widgets::Panel(canvas, "WinOverImg", kDigits);
    widgets::Picture(game.winOverImg, "Trophy", "emoji/trophy", {0, 110, 200, 200});
    widgets::Label(game.winOverImg, "Title", "八关全部完成！", {0, -50, 360, 70}, {.size = 42});
    game.overText =
        widgets::Label(game.winOverImg, "OverText", "", {0, -160, 300, 90}, {.size = 60, .color = palette::kOrange});
    kit::InOwnColors(game.winOverImg);
    game.winOverImg.Hide();

    game.nextImg = widgets::Group(canvas, "NextImg", {700, -330, 300, 110});
    game.nextBtn = widgets::TextButton(game.nextImg, "NextBtn", "下一关", {0, 0, 280, 100});
    kit::InOwnColors(game.nextImg);
    game.nextImg.Hide();
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "blackboard").node());

    // The component has to exist before the helpers run, because they take it by reference and
    // their button handlers keep that reference.
    auto& game = root.Add<MainAction>();
    game.canvas = canvas.Get<Canvas>();
    const Node board = widgets::Box(canvas, "Board", {0, kGridY, 850, 850}, Color::Hex(0x8D5B34)).node();
    // A group of its own inside the board: ShowGrid destroys everything under it at each load, and
    // the brown board behind must survive that.
    game.game = widgets::Group(board, "Game");
    kit::InOwnColors(board);
    kit::AddMusic(root, "music/counting_stars");
    DigitPanel(canvas, game);
    Bar(canvas, game);
    Pictures(canvas, game);
}

const RegisterScene kScene("number_grid", Scene);

}  // namespace
}  // namespace orvanta::number_grid
