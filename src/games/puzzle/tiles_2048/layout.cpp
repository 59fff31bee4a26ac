/*
 * Builds the whole game screen and wires its parts together. Scene lays the shop, swipe area,
 * score cards, buttons and board on one canvas, and puts the end panels and the ranking on a
 * second canvas above the frame. Presses on the swipe area go to the board's GameController_2048,
 * while the buttons call the UIManager_2048 in screen or open panels. The handlers hold references
 * to these components, so they count on the scene's nodes living as long as they do.
 */
#include "engine/ui/pointer_events.h"
#include "games/kit/end_menu.h"
#include "games/kit/scenery.h"
#include "menu_layout.h"
#include "menus.h"
#include "tiles_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::tiles_2048 {
namespace {

// The board spans x from -220 to 600 and the score cards from -710 to -410, so the two columns
// stay apart.
constexpr float kBoardSide = 820, kBoardX = 190, kBoardY = -20;
constexpr float kColumnX = -560, kCardWidth = 300;

constexpr std::string_view kRules =
    "在棋盘上滑动手指，所有的数字方块会一起往那个方向移动。\n"
    "两个相同的数字碰到一起，就会合成一个它们的和：2和2变成4，4和4变成8……\n"
    "每合成一次，就得到新数字那么多的分数。每滑一步，空格里会冒出一个新的2或4。\n"
    "格子满了又不能再合成时，游戏结束。试试能不能拼出2048！";

Node ScoreCard(Node parent, std::string name, std::string_view title, float y, std::string textName, Color color) {
    const Node card = widgets::Panel(parent, std::move(name), {kColumnX, y, kCardWidth, 150}, color);
    widgets::Label(card, "Title", title, {0, 34, 260, 50}, {.size = 34, .color = palette::kWhite});
    widgets::Label(card, std::move(textName), "0", {0, -26, 260, 70}, {.size = 56, .color = palette::kWhite});
    return card;
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "candy_shop").node());
    auto& screen = root.Add<UIManager_2048>();
    screen.canvas = canvas.Get<Canvas>();

    // Swipes anywhere over the shop move the tiles, as long as no control lies under the finger.
    const Node swipe = widgets::Group(canvas, "SwipeArea");
    // Fully transparent, so it draws nothing, but it gives the area a surface for presses to land
    // on.
    swipe.Add<Image>(nullptr, Color{1, 1, 1, 0});
    auto& swipes = swipe.Add<PointerEvents>();

    const Node main = widgets::Group(canvas, "PanelMain");
    widgets::Label(main, "Logo", "2048", {kColumnX, 330, 360, 130},
                   {.size = 110, .color = palette::kOrange, .outline = palette::kWhite});
    ScoreCard(main, "ScoreCard", "分数", 170, "TextScore", Color::Hex(0xE07A3F));
    ScoreCard(main, "RecordCard", "最高分", 0, "TextRecord", Color::Hex(0x8C6BD1));

    const Node buttons = widgets::Group(main, "Buttons", {kColumnX, -200, 360, 240});
    const auto button = [&](const char* name, const char* icon, float x, float y, Color color) {
        // Made without an action: the handlers are added further down, once the panels they open
        // are built.
        return widgets::IconButton(buttons, name, icon, {x, y, 110, 110}, {}, color).node();
    };
    const Node help = button("Illustrate", "icons/help", -120, 60, palette::kBlue);
    const Node menu = button("Menu", "icons/list", 0, 60, palette::kGreen);
    const Node rank = button("Rank", "icons/rank", 120, 60, palette::kYellow);
    const Node restart = button("Restart", "icons/replay", -60, -70, palette::kOrange);
    const Node back = button("Back", "icons/home", 60, -70, palette::kRed);

    Image& plate = widgets::Picture(canvas, "Board", "board", {kBoardX, kBoardY, kBoardSide, kBoardSide});
    plate.type = Image::Type::Sliced;
    // The board lies over the swipe area; taking no presses itself, it lets a swipe that starts on
    // it through.
    plate.raycastTarget = false;
    auto& board = plate.node().Add<GameController_2048>();
    widgets::Group(plate.node(), "Background");
    screen.gameController = board;
    swipes.onDown.Add([&board](const PointerEvent& event) { board.OnPress(event.position); });
    swipes.onDrag.Add([&board](const PointerEvent& event) { board.OnDrag(event.position); });

    screen.illustrateWin = kit::HowToPlayWindow::Add(canvas, kRules);
    help.Get<Button>().onClick.Add([&screen] {
        kit::PlayEffect("sfx/click");
        screen.illustrateWin->Open();
    });
    back.Get<Button>().onClick.Add([&screen] { screen.BackEvt(); });
    restart.Get<Button>().onClick.Add([&screen] { screen.Restart(); });

    // Over the shade of the frame's game-over card, beside it.
    const Node over = widgets::ShellCanvas(root, "FloatCanvas", widgets::order::kFrame + 1);
    const Node holder = widgets::Group(over, "FloatHolder", {0, 0, 0, 0});
    // Built before the menu, whose ranking choice needs this node.
    const Node ranking = BuildRanking(over);
    const auto showRanking = [&screen, ranking] {
        screen.RankEvt();
        ranking.Get<RankingManager_2048>().DisplayRanking();
    };
    rank.Get<Button>().onClick.Add(showRanking);
    const Node menuPanel = BuildMenu(canvas, ranking);
    menu.Get<Button>().onClick.Add([menuPanel] {
        kit::PlayEffect("sfx/click");
        menuPanel.Get<Menu_2048>().DisplayMenu();
    });
    // The end panel's closing button shows screen.floatWin, which is set only just below; that
    // works because the handler reads it at the click.
    const Node panelOver = BuildEndPanels(holder, screen);
    screen.floatWin = kit::EndMenu(holder, {.rankEvt = showRanking,
                                            .restart = [&screen] { screen.Restart(); },
                                            .quitEvt = [&screen] { screen.BackEvt(); }});

    // Below the result window: the score offered for the ranking, on the game's own end panel.
    widgets::TextButton(
        screen.floatWin, "SaveScore", "记录成绩", {0, -300, 320, 110},
        [&screen, panelOver] {
            // The result window makes way for the end panel, whose closing button brings it back.
            screen.floatWin.Hide();
            panelOver.Get<GameOverController_2048>().Display();
        },
        palette::kYellow);

    const Node fader = widgets::Shade(canvas, "PanelScreenFaderImage", Color{0, 0, 0, 1});
    // The fader covers the canvas, so it must not take the presses meant for the controls under
    // it.
    fader.Get<Image>().raycastTarget = false;
    // BuildEndPanels has already added its two panels, so this insert puts canvas and main ahead
    // of PanelOver and PanelLogin.
    screen.panelAll.insert(screen.panelAll.begin(), {canvas, main});
    screen.bg = kit::AddMusic(root, "music/candy_steps");
}

const RegisterScene kScene("tiles_2048", Scene);

}  // namespace
}  // namespace orvanta::tiles_2048
