/*
 * Builds the gomoku screen as a tree of nodes and registers the builder under the name "gomoku".
 * The game component is added to the root first, and its fields are then filled with the nodes,
 * labels, buttons and stone templates as they are made, so the game works on this tree through
 * those fields. The board, its stones and the marker sit together in one holder and are sized in
 * world units, while the cards, the start panel and the tools use canvas units.
 */
#include "games/kit/scenery.h"
#include "gomoku_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::gomoku {
namespace {

/// In world units: the board's picture, its lines 1.32 apart with a unit of wood around them; a stone; the marker,
/// which pulses between half and seven tenths of its size.
constexpr float kBoardSide = 20.48f, kStoneSide = 1.24f, kMarkerSide = 2.5f;
// The width is shared by the side cards, the tools group and the mode card, so changing it moves
// the whole left column together.
constexpr float kPanelWidth = 260, kPanelHeight = 230;

// The literals join into one string with a line break after each rule but the last. The text names
// thirty minutes a side and a better score for fewer stones, so it has to change together with
// those rules.
constexpr std::string_view kRules =
    "你执黑棋，电脑执白棋，轮流在棋盘的交叉点上放一颗棋子。\n"
    "谁先把五颗或更多同色的棋子连成一条线（横、竖、斜都可以），谁就赢了。\n"
    "每一方都有30分钟，只在轮到自己时计时；时间用完就输了。\n"
    "开始时可以选择自己先下，或者让电脑在中间先下。你赢的时候，用的棋子越少，得分越高。";

// The sprite's name is captured by value, because the builder runs after this function has
// returned.
Template Stone(std::string name, std::string sprite) {
    return {std::move(name), [sprite](Node stone) {
                stone.Size(Vec2{kStoneSide});
                // A stone takes no pointer hits, so a press on an occupied point still reaches the
                // board beneath it.
                stone.Add<Image>(sprite).raycastTarget = false;
            }};
}

/// A side's card: its stone, which blinks while the side is to move, its name and its clock.
Node SidePanel(Node canvas, std::string name, std::string_view who, const char* stone, Node& icon, Ref<Text>& clock) {
    const Node panel = widgets::Panel(canvas, std::move(name), {0, 0, kPanelWidth, kPanelHeight, anchor::kLeft});
    // With the pivot on the left as well as the anchor, the card's left edge, not its middle, lies
    // on the anchor point.
    panel.SetPivot(anchor::kLeft);
    // The icon and the clock go back through the reference parameters, straight into the game's
    // fields.
    icon = widgets::Picture(panel, "Icon", stone, {0, 52, 96, 96}).node();
    widgets::Label(panel, "Who", who, {0, -18, 230, 50}, {.size = 36});
    widgets::Pill(panel, "ClockPlate", {0, -76, 220, 58}, palette::kNight);
    clock = widgets::Label(panel, "Clock", "", {0, -76, 210, 52}, {.size = 34, .color = palette::kWhite});
    return panel;
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "tea_garden").node());

    // The help button's callback keeps this reference, so the component has to live as long as
    // that button.
    auto& game = root.Add<Wuziqi_Control>();
    game.canvas = canvas.Get<Canvas>();
    const Node holder = widgets::Group(canvas, "BoardHolder", {0, 0, 0, 0});
    game.board = widgets::Picture(holder, "Board", "board", {0, 0, kBoardSide, kBoardSide}).node();
    game.board.Get<Image>().raycastTarget = true;
    game.stones = widgets::Group(holder, "Stones", {0, 0, 0, 0});
    game.BlackChess = Stone("BlackChess", "stone_black");
    game.WhiteChess = Stone("WhiteChess", "stone_white");
    game.Frame = widgets::Picture(game.stones, "Frame", "marker", {0, 0, kMarkerSide, kMarkerSide}).node();
    // Starts hidden at 0.6, the middle of its pulse: 2.5 * 0.6 = 1.5 units, a little wider than a
    // stone's 1.24.
    game.Frame.SetScale(0.6f).Hide().Get<Image>().raycastTarget = false;

    game.BlackUI = SidePanel(canvas, "BlackUI", "你", "stone_black", game.BlackIcon, game.BlackTime);
    game.WhiteUI = SidePanel(canvas, "WhiteUI", "电脑", "stone_white", game.WhiteIcon, game.WhiteTime);

    const Node cover = widgets::Panel(canvas, "StartPlay", {0, 0, 760, 460});
    widgets::Picture(cover, "Black", "stone_black", {-250, 120, 110, 110});
    widgets::Picture(cover, "White", "stone_white", {250, 120, 110, 110});
    widgets::Label(cover, "Title", "五子棋", {0, 120, 320, 100}, {.size = 72, .color = palette::kOrange});
    widgets::Label(cover, "Line", "谁先下？", {0, 10, 640, 70}, {.size = 42, .bold = false});
    game.StartButton = widgets::TextButton(cover, "StartButton", "我先下", {-170, -120, 300, 120}).node();
    game.StartButton1 =
        widgets::TextButton(cover, "StartButton1", "电脑先下", {170, -120, 300, 120}, {}, palette::kBlue).node();

    game.tools = widgets::Group(canvas, "Tools", {0, 0, kPanelWidth, 330, anchor::kLeft});
    const Node tools = game.tools.SetPivot(anchor::kLeft);
    // The window is made further down; the callback reads the field when pressed, so it is set by
    // then.
    widgets::IconButton(
        tools, "Illustrate", "icons/help", {-60, 100, 110, 110}, [&game] { game.illustrateWin->Open(); },
        palette::kBlue);
    widgets::IconButton(tools, "Back", "icons/home", {60, 100, 110, 110}, FrameActions::BackMainGame, palette::kOrange);
    const Node modeCard = widgets::Panel(tools, "ModeCard", {0, -70, kPanelWidth, 130});
    game.Mode = widgets::CheckBox(modeCard, "Mode", "多想几步", {0, 0, 230, 90});

    game.illustrateWin = kit::HowToPlayWindow::Add(canvas, kRules);

    // Beside the frame's game-over card, over its shade.
    const Node over = widgets::ShellCanvas(root, "FloatCanvas", widgets::order::kFrame + 1);
    game.Float = widgets::Panel(over, "Float", {0, 0, 520, 300});
    widgets::Box(game.Float, "Plate", {0, 0, 440, 200}, palette::kNight);
    game.Message = widgets::Label(game.Float, "Message", "", {0, 0, 400, 160}, {.size = 80});
    game.bgSource = kit::AddMusic(root, "music/stone_garden");
}

const RegisterScene kScene("gomoku", Scene);

}  // namespace
}  // namespace orvanta::gomoku
