/*
 * Builds the scene of the spelling game in code and registers it by name. Scene makes the canvas
 * and backdrop and adds LevelManager to the root, then the helpers create the labels and panels
 * and store them in its fields, so the component must exist before they run. No tile or slot is
 * placed here: the game receives a template for each, along with two empty groups.
 */
#include "engine/ui/canvas_group.h"
#include "games/kit/frame_button.h"
#include "games/kit/scenery.h"
#include "spell_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::spell_words {
namespace {

// A tile centred on a slot leaves 6 units of it in view on each side. Twelve slots, the most a
// word may need, take 12 * 124 = 1488 units before any gap.
constexpr float kTileSide = 112, kSlotSide = 124;
/// The word under the frame's top bar, its slots below it, the game's own bar between the frame's lower corners.
constexpr widgets::Place kWord{0, 430, 560, 96};
constexpr float kSlotsY = 300, kBarY = -488;

Template Tile() {
    return {"Tile", [](Node tile) {
                tile.Size(Vec2{kTileSide}).Add<Image>("tile");
                tile.Add<CanvasGroup>();
                auto& item = tile.Add<ImageItem>();
                // The label starts empty, since one template serves all letters; the same holds
                // for the slot.
                item.letterText =
                    widgets::Label(tile, "Letter", "", {0, 4, 84, 84}, {.size = 72, .color = palette::kWhite});
            }};
}

Template Slot() {
    return {"Slot", [](Node slot) {
                slot.Size(Vec2{kSlotSide}).Add<Image>("slot");
                auto& place = slot.Add<ImageSlot>();
                place.letterText =
                    widgets::Label(slot, "Letter", "", {0, 0, 90, 90}, {.size = 64, .color = palette::kGrey});
            }};
}

void WordAndBar(Node canvas, LevelManager& game) {
    const Node word = widgets::Pill(canvas, "Word", kWord, palette::kPaper).node();
    // The text is 500 units wide, which keeps 30 clear at either end of the pill.
    game.wordText = widgets::Label(word, "Text", "", {0, 0, kWord.width - 60, 80}, {.size = 64});
    kit::InOwnColors(word);

    const Node info = kit::GameBar(canvas, kBarY);
    const widgets::TextStyle small{.size = 34, .color = palette::kInk};
    game.timeText = widgets::Label(info, "Time", "", {-130, 0, 250, 60}, small);
    // This label's node is named Score, though the field that holds it is levelText.
    game.levelText = widgets::Label(info, "Score", "", {130, 0, 250, 60}, small);
    kit::InOwnColors(info);
}

void RightPanel(Node canvas, LevelManager& game) {
    const Node panel = widgets::Group(canvas, "Right", {0, -60, 600, 300});
    widgets::Card(panel, "Card", {0, 0, 600, 300}, palette::kPaper);
    game.rightLevelText = widgets::Label(panel, "Level", "", {0, 95, 500, 60}, {.size = 40, .color = palette::kOrange});
    widgets::Picture(panel, "Star", "emoji/glowing-star", {-200, -20, 110, 110});
    game.fanyiText = widgets::Label(panel, "Fanyi", "", {40, -20, 380, 120}, {.size = 80});
    kit::InOwnColors(panel);
    game.rightPanel = panel;
    // Hidden from the start; the game keeps the node in rightPanel.
    panel.Hide();
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "letter_garden").node()).eyeBrightness = 0.25f;

    auto& game = root.Add<LevelManager>();
    game.canvas = canvas.Get<Canvas>();
    game.bgmPlayer = kit::AddMusic(root, "music/letter_kites");
    WordAndBar(canvas, game);
    game.letterSlotContent = widgets::Group(canvas, "Slots", {0, kSlotsY, 0, 0});
    kit::InOwnColors(game.letterSlotContent);
    game.letterItemContent = widgets::Group(canvas, "Tiles");
    kit::InOwnColors(game.letterItemContent);
    game.letterItemTemplete = Tile();
    game.letterSlotTemplete = Slot();
    RightPanel(canvas, game);
}

// Registered during static initialisation, under the same name that the game's bot uses.
const RegisterScene kScene("spell_words", Scene);

}  // namespace
}  // namespace orvanta::spell_words
