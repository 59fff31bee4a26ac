#include "core/settings/edata.h"
#include "games/kit/scenery.h"
#include "games/kit/single_instance.h"
#include "sweeper_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::minesweeper {
namespace {

/// From one cell's middle to the next: the whole board stays clear of the frame at 16:9.
constexpr float kPitch = 41, kRim = 14;
constexpr Vec2 kBoardSize{Minefield::kColumns * kPitch + 2 * kRim, Minefield::kRows* kPitch + 2 * kRim};
/// The board's own buttons, down the left side.
constexpr float kButtonsX = 160, kButtonSide = 110;

constexpr std::string_view kRules =
    "点一点草地，翻开一格。格子里的数字告诉你，它周围的八格里藏着几颗炸弹。\n"
    "觉得哪里有炸弹，就用右键点它，或者按住它不放，插上小红旗。\n"
    "一个数字周围的红旗插够了，点这个数字，就能翻开它周围剩下的格子。\n"
    "翻开一格安全的格子得1分，翻开所有安全的格子就赢了；点到炸弹，游戏结束。";

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "garden_field").node());

    auto& game = root.Add<Saolei_GameManager>();
    game.canvas = canvas.Get<Canvas>();
    Image& frame = widgets::Picture(canvas, "Board", "board", {0, -4, kBoardSize.x, kBoardSize.y});
    frame.type = Image::Type::Sliced;
    game.board = widgets::Group(frame.node(), "Cells", {0, 0, kBoardSize.x - 2 * kRim, kBoardSize.y - 2 * kRim});
    // Cell (0, 0) at the bottom left, later rows higher up.
    game.layout = kit::CellLayout::Centred({Minefield::kColumns, Minefield::kRows}, {kPitch, kPitch});

    widgets::IconButton(
        canvas, "Illustrate", "icons/help", {kButtonsX, 80, kButtonSide, kButtonSide, anchor::kLeft},
        [&game] { game.illustrateWin->Open(); }, palette::kBlue);
    widgets::IconButton(canvas, "Back", "icons/home", {kButtonsX, -80, kButtonSide, kButtonSide, anchor::kLeft},
                        FrameActions::BackMainGame, palette::kOrange);

    const Node cover = widgets::Panel(canvas, "StartPlay", {0, -4, 900, 520});
    widgets::Picture(cover, "Flag", "emoji/triangular-flag", {-300, 120, 170, 170});
    widgets::Picture(cover, "Bomb", "emoji/bomb", {300, 120, 170, 170});
    widgets::Label(cover, "Title", "小心炸弹", {0, 130, 400, 110}, {.size = 72, .color = palette::kOrange});
    widgets::Label(cover, "Line", "翻开安全的草地，给炸弹插上红旗。", {0, -10, 800, 80}, {.size = 40, .bold = false});
    widgets::TextButton(cover, "Start", "开始游戏", {0, -160, 360, 120});
    game.startPlay = cover;

    game.illustrateWin = kit::HowToPlayWindow::Add(canvas, kRules);
    game.floatWin = kit::ResultWindow::Add(canvas, kit::ResultWindow::Sequel::GameOverPanel);
    // The music player of the games' toolkit plays on this source, at the volume of the music.
    auto& music = root.Add<AudioSource>();
    music.volume = Edata::VolBGM();
    root.Add<kit::MainAudio>();
    game.audioBg = music;
}

const RegisterScene kScene("minesweeper", Scene);

}  // namespace
}  // namespace orvanta::minesweeper
