/*
 * Builds the scene: a sign with the target above, a tray with the value or the expression below,
 * and an arrow button on either side. Scene adds the game component first, then fills its fields
 * with the nodes as it makes them, and the buttons call back into OnClickArrow. The layout places
 * everything that a question may need, and the game decides what shows.
 */
#include "games/kit/scenery.h"
#include "quiz_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::bigger_or_smaller {
namespace {

/// Cell sides of the digit pictures, for one digit and for two.
const std::vector<float> kDigitSides{100, 86};
// Tray and arrows share kCardY to stay level. At 650 an arrow 250 wide begins at 525, which leaves
// 75 beside the tray's half width of 450.
constexpr float kCardY = -190, kArrowX = 650;
constexpr Color kDigitInk = palette::kInk;

kit::DigitNumber& Number(Node parent, std::string name, float x, float scale) {
    kit::DigitNumber& number = kit::DigitNumber::Add(parent, std::move(name), {x, 0, 200, 100}, kDigitSides, kDigitInk);
    // The scale multiplies the cell sides: at 2.2 a single digit is 220 wide, and at 1.6 each of
    // two digits is about 138.
    number.node().SetScale(scale);
    return number;
}

/// A big round button with its arrow, and its word below.
Node Arrow(Node canvas, const char* name, const char* icon, const char* word, float x, Color color,
           std::function<void()> onClick) {
    Button& button = widgets::IconButton(canvas, name, icon, {x, kCardY + 20, 250, 250}, std::move(onClick), color);
    // The word is a child of the button and so moves and scales with it. Centred at -165 and 80
    // high, it begins at -125, just where the button ends.
    widgets::Label(button.node(), "Word", word, {0, -165, 300, 80},
                   {.size = 56, .color = palette::kWhite, .outline = palette::Darker(color, 0.3f)});
    return button.node();
}

void Scene(Node root) {
    auto& game = root.Add<BiDaXaioManager>();
    game.bgmSound = kit::AddMusic(root, "music/market");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "market").node());

    const Node sign = widgets::Picture(canvas, "Sign", "sign", {0, 250, 560, 440}).node();
    game.targetNum = Number(sign, "Target", 0, 2.2f);
    game.targetNum->node().At(0, -50);

    const Node tray = widgets::Picture(canvas, "Tray", "tray", {0, kCardY, 900, 340}).node();
    game.shuZiNum = Number(tray, "Number", 0, 2.2f);
    // Lies over the single number in the middle of the tray, as a group so that the whole
    // expression can be shown or hidden at once.
    game.suanShuObj = widgets::Group(tray, "Sum", {0, 0, 820, 260});
    game.suanShuNum1 = Number(game.suanShuObj, "First", -250, 1.6f);
    game.suanShuNum2 = Number(game.suanShuObj, "Second", 250, 1.6f);
    // Plus and minus share one place between the operands, so one of them has to be hidden
    // whenever the expression shows.
    game.jiaHaoObj = widgets::Picture(game.suanShuObj, "Plus", "icons/plus", {0, 0, 150, 150}, palette::kOrange).node();
    game.jianHaoObj =
        widgets::Picture(game.suanShuObj, "Minus", "icons/minus", {0, 0, 150, 150}, palette::kBlue).node();

    game.smallerArrow = Arrow(canvas, "Smaller", "icons/arrow_down", "更小", -kArrowX, palette::kBlue,
                              [&game] { game.OnClickArrow(Question::kSmaller); });
    game.greaterArrow = Arrow(canvas, "Greater", "icons/arrow_up", "更大", kArrowX, palette::kOrange,
                              [&game] { game.OnClickArrow(Question::kGreater); });

    constexpr float kScoreY = 10;
    Text& change = widgets::Label(canvas, "Change", "", {360, kScoreY, 240, 120},
                                  {.size = 96, .color = palette::kWhite, .outline = palette::kNight});
    auto& ani = change.node().Add<BiDaXiaoScoreTextAni>();
    // The same height as the label's own, so that the animation starts where the label was placed.
    ani.startPosY = kScoreY;
    game.biDaXiaoScoreTextAni = ani;
    // Hidden until there is a change of score to show.
    change.node().Hide();
}

const RegisterScene kScene("bigger_or_smaller", Scene);

}  // namespace
}  // namespace orvanta::bigger_or_smaller
