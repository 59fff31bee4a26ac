/*
 * Builds the game's scene and registers it under the name by which it is opened. `Scene` adds the
 * game component first, then fills its references while it lays out the board, the cards, the
 * check button and the bar. The order in which the cards are added is the order of the game's
 * candidates.
 */
#include "figure_game.h"
#include "games/kit/frame_button.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::figure_parts {
namespace {

/// The figure on the left, its candidates in two rows of three on the right, the check button below them.
constexpr widgets::Place kBoard{-430, 10, 620, 620}, kTask{0, 440, 760, 84};
// The gap runs from middle to middle, so cards of 200 stand 30 apart.
constexpr float kCardSide = 200, kCardsX = 330, kCardsY = 120, kCardGap = 230, kBarY = -488;
constexpr int kCards = 6;

// Index 4, for example, is the middle of the lower row: x = 330 + (1 - 1) * 230 = 330 and y = 120
// - 230 = -110.
TuXingFenJieImage& Candidate(Node parent, int index) {
    const float x = kCardsX + (index % 3 - 1) * kCardGap, y = kCardsY - (index / 3) * kCardGap;
    Image& card = widgets::Card(parent, "Candidate", {x, y, kCardSide, kCardSide}, palette::kWhite);
    card.raycastTarget = true;
    const Node node = card.node();
    auto& toggle = node.Add<Toggle>();
    toggle.target = card;
    Image& ring = widgets::Picture(node, "Ring", "ring", {0, 0, kCardSide + 16, kCardSide + 16});
    // The tick is a child of the ring, so it comes and goes with it as the toggle switches.
    toggle.checkmark = ring.node();
    auto& candidate = node.Add<TuXingFenJieImage>();
    candidate.tglT = toggle;
    candidate.imgC = widgets::Picture(node, "Shape", "shape_square", {0, 0, 150, 150});
    widgets::Picture(ring.node(), "Tick", "ui/tick", {70, 70, 64, 64});
    // The ring was added before the shape; as the last child it is drawn over it, along with the
    // tick, which overlaps the shape's corner.
    ring.node().MoveToLast();
    return candidate;
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "shape_table").node()).eyeBrightness = 0.25f;

    auto& game = root.Add<LevelManager>();
    game.canvas = canvas.Get<Canvas>();
    game.bgmPlayer = kit::AddMusic(root, "music/shape_steps");

    const Node task = widgets::Pill(canvas, "Task", kTask, palette::kPaper).node();
    widgets::Label(task, "Text", "这个图形是由哪几块拼成的？", {0, 0, kTask.width - 60, 70}, {.size = 42});
    widgets::Card(canvas, "Board", kBoard, palette::kPaper);
    // A point without size at the board's middle, from which the parts are measured. The board's
    // side of 620 is twice kHalfBoard and has to stay so, since rows are checked against that.
    game.figure = widgets::Group(canvas, "Figure", {kBoard.x, kBoard.y, 0, 0});
    const Node cards = widgets::Group(canvas, "Candidates");
    for (int i = 0; i < kCards; ++i) game.candidates.push_back(&Candidate(cards, i));
    widgets::TextButton(canvas, "Check", "检查", {kCardsX, kCardsY - 2 * kCardGap - 20, 300, 110},
                        [&game] { game.OnCheck(); });

    const Node info = kit::GameBar(canvas, kBarY);
    const widgets::TextStyle small{.size = 34, .color = palette::kInk};
    game.m_HudTimeText = widgets::Label(info, "Time", "", {-130, 0, 250, 60}, small);
    game.m_HudLevelText = widgets::Label(info, "Score", "", {130, 0, 250, 60}, small);
    for (const Node& node : {canvas.Find("Task"), canvas.Find("Board"), game.figure, cards, canvas.Find("Check"), info})
        kit::InOwnColors(node);
}

const RegisterScene kScene("figure_parts", Scene);

}  // namespace
}  // namespace orvanta::figure_parts
