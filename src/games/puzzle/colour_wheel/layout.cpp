/*
 * Builds the wheel game's scene and registers it under "colour_wheel". Scene creates the canvas,
 * wheel, ball templates, previews and tip card, and hands them to GameController through its
 * public fields, from which the game runs. Templates, previews and segments share one index, so
 * the same number means the same colour everywhere. The landing height and the spawn point are
 * both derived from the wheel's size and position.
 */
#include "engine/ui/pointer_events.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"
#include "wheel_game.h"

namespace orvanta::FengKuangXuanZhuan {
namespace {

/// The segments' colours, in the order they go round the wheel from the top, counterclockwise.
constexpr const char* kColours[] = {"red", "yellow", "green", "blue"};
// Must keep the order of kColours: the index that picks a template also picks its sprite and its
// preview, and a ball's name is what gets compared with the colour it lands on.
constexpr const char* kBallNames[] = {"redBall", "yellowBall", "greenBall", "blueBall"};
constexpr float kWheelY = -170, kWheelSide = 440, kBallSide = 100, kPreviewSide = 84;
/// The fall is short: a world unit and a half from the spawn point down to the wheel's top.
constexpr float kFall = 1.5f * GameController::kUnit;

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "spin_room").node());
    auto& game = root.Add<GameController>();
    game.canvas = canvas.Get<Canvas>();

    // With these sizes this is -170 + 220 - 20 = 30, so balls land 20 units inside the wheel's
    // upper edge.
    const float top = kWheelY + kWheelSide / 2 - 20;
    widgets::Picture(canvas, "Chute", "chute", {0, top + kFall / 2 + 60, 160, kFall + 160}).raycastTarget = false;
    Image& rim = widgets::Picture(canvas, "Rim", "rim", {0, kWheelY, kWheelSide + 40, kWheelSide + 40});
    game.wheel = widgets::Group(canvas, "Wheel", {0, kWheelY, kWheelSide, kWheelSide});
    game.wheel.Add<Image>().sprite = "ui/circle";
    game.wheel.Get<Image>().color = Color{1, 1, 1, 0};
    // Presses are taken by the wheel itself, through a fully clear image; the rim, segments and
    // hub turn their raycastTarget off so that they don't take them instead.
    game.wheel.Add<PointerEvents>();
    rim.raycastTarget = false;
    for (int i = 0; i < colour_wheel::kSegments; ++i) {
        Image& segment = widgets::Picture(game.wheel, fmt::format("Segment{}", i),
                                          fmt::format("segment_{}", kColours[i]), {0, 0, kWheelSide, kWheelSide});
        segment.raycastTarget = false;
        segment.node().SetAngle(90.f * i);
        // The mark is a child of its segment and turns with it, 220 - 118 = 102 units out from the
        // centre; Land shows its verdict there.
        widgets::Group(segment.node(), "Mark", {0, kWheelSide / 2 - 118 * kWheelSide / 440, 60, 60});
    }
    widgets::Picture(canvas, "Hub", "hub", {0, kWheelY, 120, 120}).raycastTarget = false;

    game.landY = top;
    // Adding half the ball's side makes its lower edge, not its centre, start kFall above landY:
    // 30 + 162 + 50 = 242.
    game.SpawnPoint = {0, top + kFall + kBallSide / 2};
    game.balls = widgets::Group(canvas, "Balls");
    for (int i = 0; i < colour_wheel::kSegments; ++i) {
        const std::string sprite = fmt::format("ball_{}", kColours[i]);
        // The sprite name is captured by value, so the builder doesn't depend on a string that
        // ends with this pass of the loop.
        game.Balls[i] = Template(kBallNames[i], [sprite](Node ball) {
            ball.Size(Vec2{kBallSide});
            ball.Add<Image>().sprite = sprite;
            ball.Get<Image>().raycastTarget = false;
        });
    }
    const Node next = widgets::Panel(canvas, "Next", {-560, 300, 300, 240});
    widgets::Label(next, "Title", "下一个", {0, 70, 260, 70}, {.size = 44});
    for (int i = 0; i < colour_wheel::kSegments; ++i)
        game.NextBalls[i] = widgets::Picture(next, fmt::format("Next{}", i), fmt::format("ball_{}", kColours[i]),
                                             {0, -30, kPreviewSide, kPreviewSide})
                                .node()
                                .Hide();
    // Below the wheel, clear of the frame's slots and buttons, on a card that stays legible over the gratings.
    const Node tip = widgets::Panel(canvas, "TipCard", {0, -478, 1000, 84});
    widgets::Label(tip, "Tip", "点一点转盘，把和小球一样的颜色转到上面！", {0, 0, 960, 70},
                   {.size = 38, .bold = false});
    game.bg = kit::AddMusic(root, "music/wheel_spin");
}

const RegisterScene kScene("colour_wheel", Scene);

}  // namespace
}  // namespace orvanta::FengKuangXuanZhuan
