#include "games/kit/frame_button.h"
#include "games/kit/scenery.h"
#include "games/kit/tip_line.h"
#include "treatment/scene_manager.h"
#include "vernier_game.h"

namespace orvanta::line_up {
namespace {

using Game = UIManager;

/// Each segment's length, and the gap between the two.
constexpr float kSegmentLength = 220, kGap = 30;
constexpr float kPairY = 50, kButtonsY = -400, kHintY = -285;
/// Dark enough that its white words stand out for each eye through either glass.
const Color kHintColor = Color::Hex(0x6E1A28);

void Pair(Node canvas, Game& game) {
    using namespace widgets;
    Card(canvas, "Board", {0, kPairY, 900, 560}, palette::kPaper);
    game.uiPar = Group(canvas, "Pair", {0, kPairY, 900, 900});
    const float x = (kSegmentLength + kGap) / 2;
    game.lefImg = Box(game.uiPar, "Upper", {-x, Vernier::kFirstOffset, kSegmentLength, 20}, palette::kInk).node();
    game.rigImg = Box(game.uiPar, "Lower", {x, -Vernier::kFirstOffset, kSegmentLength, 20}, palette::kInk).node();
    const Node hint = Pill(canvas, "Hint", {0, kHintY, 620, 84}, kHintColor).node();
    Label(hint, "Text", "还没对齐，再试一次！", {0, 0, 580, 80}, {.size = 44, .color = palette::kWhite});
    game.tipsText = hint;
}

void Buttons(Node canvas, Game& game) {
    using namespace widgets;
    game.rigBtn = TextButton(canvas, "Move", "靠近一点", {-250, kButtonsY, 420, 130}, [&game] { game.rigBtnMethod(); });
    game.lefBtn =
        TextButton(canvas, "Confirm", "对齐了！", {250, kButtonsY, 420, 130}, [&game] { game.lefBtnMethod(); });
    IconButton(canvas, "Replay", "icons/replay", {-820, kButtonsY + 150, 112, 112}, {}, palette::kGreen)
        .node()
        .Add<kit::GameGlobalBtn>(kit::GameGlobalBtn::Btn_Type::RePlay);
}

void Scene(Node root) {
    auto& game = root.Add<Game>();
    game.bgaudio = kit::AddMusic(root, "music/fine_lines");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "workbench").node());
    const Node play = widgets::Group(canvas, "Play").Stretch();
    Pair(play, game);
    Buttons(play, game);
    kit::TipLine(play, "按“靠近一点”让两条线靠拢，两条线连成一条直线时按“对齐了！”");
    // Drawn alike for both eyes: the game gives its lines no eye side and no disparity, so no binocular stage lists it.
    kit::InOwnColors(play);
}

const RegisterScene kScene("line_up", Scene);

}  // namespace
}  // namespace orvanta::line_up
