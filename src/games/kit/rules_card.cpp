#include "games/kit/rules_card.h"

#include "games/kit/game.h"

namespace orvanta::kit {

void AddRulesCard(Node canvas, std::function<void(bool)> onToggle, Vec2 corner) {
    constexpr float kButton = 100, kGap = 16;
    const Node card =
        widgets::Panel(canvas, "RulesCard", {corner.x + kButton + kGap, corner.y, 760, 340, anchor::kTopLeft}).Hide();
    const Ref<Text> text = widgets::Label(card, "Text", "", {0, 6, 660, 250}, {.align = widgets::Align::Left});
    const auto show = [card, text, onToggle](bool shown) {
        text->text = TipsController::TipsText();
        card.SetActive(shown);
        if (onToggle) onToggle(shown);
    };
    widgets::IconButton(
        canvas, "Rules", "icons/bulb", {corner.x, corner.y, kButton, kButton, anchor::kTopLeft},
        [card, show] { show(!card.activeSelf()); }, palette::kPurple);
    // The card would lie over the frame's panels, so it gives way to them, before they stop or start the time.
    if (QZController::UI)
        QZController::UI->PanelOpening.Add(*text, [card, show] {
            if (card.activeSelf()) show(false);
        });
}

}  // namespace orvanta::kit
