#include "engine/ui/layout.h"
#include "games/kit/scenery.h"
#include "spelling_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::picture_spelling {
namespace {

/// From the top: the picture on its card between the hint button and the bubble, the row of slots, and the two rows
/// of six letter buttons. All stays within the middle 1440 units, so that a 4:3 screen shows it whole.
constexpr widgets::Place kCard{0, 250, kCardWidth, kCardHeight}, kHint{-430, 245, 170, 120},
    kBubble{430, 260, 300, 210};
constexpr float kAnswerY = 35, kGridY = -300;
constexpr Vec2 kButtonCell{150, 150}, kButtonGap{22, 22};
/// The row measures each slot at its template's width, 200, but shows it at half: the spacing takes the rest back,
/// leaving 12 units between slots.
constexpr float kSlotSpacing = -100 + 12;

void Scene(Node root) {
    auto& game = root.Add<FluentAndWittyGameManager>();
    game.bgmSound = kit::AddMusic(root, "music/alphabet_steps");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "study").node());

    widgets::Picture(canvas, "Card", "picture_card", kCard);
    game.animalIcon = widgets::Picture(canvas, "Picture", {}, {kCard.x, kCard.y, kPictureSide, kPictureSide});
    widgets::TextButton(
        canvas, "Hint", "提示", kHint, [&game] { game.OnHintBtnClick(); }, palette::kOrange);

    const Node bubble = widgets::Picture(canvas, "Bubble", "bubble", kBubble).node();
    game.resultText = widgets::Label(bubble, "Result", "", {12, 8, 250, 150}, {.size = 84, .bold = true});
    bubble.Hide();

    game.answerRow = widgets::Group(canvas, "Answer", {0, kAnswerY, 1400, 130});
    auto& row = game.answerRow.Add<RowLayout>();
    row.spacing = kSlotSpacing;
    row.alignment = anchor::kCenter;
    game.answerItem = {"Slot", LetterTile::BuildSlot};

    game.letterGrid = widgets::Group(canvas, "Letters", {0, kGridY, 1000, 330});
    auto& grid = game.letterGrid.Add<GridLayout>();
    grid.cellSize = kButtonCell;
    grid.spacing = kButtonGap;
    grid.columns = 6;
    grid.alignment = anchor::kCenter;
    game.letterItem = {"Letter", LetterTile::BuildButton};
}

const RegisterScene kScene("picture_spelling", Scene);

}  // namespace
}  // namespace orvanta::picture_spelling
