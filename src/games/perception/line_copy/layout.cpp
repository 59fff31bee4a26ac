/*
 * Builds the scene: two boards with a grid of dots each, three buttons between them and an info
 * bar. The left grid shows the figure and takes no links; the right one takes the copy. Both grids
 * and the bar's labels are handed to the `LevelManager` on the root, whose methods the buttons
 * call.
 */
#include "engine/physics/collider_2d.h"
#include "games/kit/frame_button.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "line_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::line_copy {
namespace {

/// Between neighbouring dots, in canvas units. A dot's collider is less than half of it, so that a ray along a
/// diagonal passes the dots beside it.
constexpr float kSpacing = 120, kDot = 46, kCollider = 56;
constexpr float kBoardX = 500, kBoardY = 0, kGridY = -30;
const Color kFigureInk = Color::Hex(0x2f5fd0), kCopyInk = Color::Hex(0xf04a3e);

PointerGroup& Grid(Node canvas, std::string name, float x, std::string_view title, bool canLink) {
    const Node board = widgets::Card(canvas, name + "Board", {x, kBoardY, 640, 700}).node();
    widgets::Label(board, "Title", title, {0, 300, 560, 70}, {.size = 44, .color = canLink ? kCopyInk : kFigureInk});
    const Node grid = widgets::Group(board, name, {0, kGridY - kBoardY, 0, 0});
    // Figures refer to dots by their order in the grid, so the dots must be created in rising
    // number.
    for (int dot = 0; dot < kDots; ++dot) {
        // Centres the grid on its node, with rows running downwards: dot 0 lands at (-240, 240),
        // dot 12 at (0, 0) and dot 24 at (240, -240).
        const Vec2 at = (Vec2{dot % kSide, -(dot / kSide)} - Vec2{kSide - 1, -(kSide - 1)} / 2.f) * kSpacing;
        const Node node = widgets::Picture(grid, "Dot" + std::to_string(dot), "ui/circle", {at.x, at.y, kDot, kDot},
                                           Color::Hex(0x8a94b8))
                              .node();
        node.Get<Image>().raycastTarget = true;
        // A diagonal from dot 0 to dot 6 passes dots 1 and 5 at about 85 units, while a corner of
        // this box reaches about 40 from its centre.
        AddBoxCollider(node, {kCollider, kCollider});
        auto& pointer = node.Add<Pointer>();
        pointer.IsCanLink = canLink;
        pointer.lineColor = canLink ? kCopyInk : kFigureInk;
    }
    return grid.Add<PointerGroup>();
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "chalk_room").node());
    auto& game = root.Add<LevelManager>();
    game.canvas = canvas.Get<Canvas>();
    kit::AddMusic(root, "music/dot_to_dot");

    game.left = Grid(canvas, "Left", -kBoardX, "看一看", false);
    game.right = Grid(canvas, "Right", kBoardX, "照样子画", true);

    // The buttons hold `game` by reference, so the manager must live as long as they do; both
    // belong to the tree under `root`.
    widgets::TextButton(
        canvas, "Check", "检查", {0, 130, 300, 120}, [&game] { game.CheckResult(); }, palette::kGreen);
    widgets::TextButton(
        canvas, "Undo", "撤销", {0, -20, 300, 110}, [&game] { game.Undo(); }, palette::kOrange);
    widgets::TextButton(
        canvas, "Restart", "重画", {0, -160, 300, 110}, [&game] { game.Restart(); }, palette::kBlue);

    const Node info = kit::GameBar(canvas, -462);
    const widgets::TextStyle small{.size = 34, .color = palette::kInk};
    widgets::Picture(info, "Clock", "icons/clock", {-200, 0, 50, 50}, palette::kInk);
    game.timeText = widgets::Label(info, "Time", "60", {-110, 0, 130, 60}, small);
    widgets::Picture(info, "Star", "icons/star", {40, 0, 50, 50}, palette::kOrange);
    // In spite of its name, `levelText` shows the score, beside the star.
    game.levelText = widgets::Label(info, "Score", "0", {130, 0, 130, 60}, small);
    kit::InOwnColors(info);
}

const RegisterScene kScene("line_copy", Scene);

}  // namespace
}  // namespace orvanta::line_copy
