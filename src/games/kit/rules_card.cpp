#include "games/kit/rules_card.h"

#include "games/kit/game.h"

namespace orvanta::kit {

void AddRulesCard(Node canvas, std::function<void(bool)> onToggle) {
    const Node card = widgets::Panel(canvas, "RulesCard", {140, -130, 760, 340, anchor::kTopLeft}).Hide();
    const Ref<Text> text = widgets::Label(card, "Text", "", {0, 6, 660, 250}, {.align = widgets::Align::Left});
    const auto show = [card, text, onToggle](bool shown) {
        text->text = TipsController::TipsText();
        card.SetActive(shown);
        if (onToggle) onToggle(shown);
    };
    widgets::IconButton(
        canvas, "Rules", "icons/bulb", {24, -130, 100, 100, anchor::kTopLeft},
        [card, show] { show(!card.activeSelf()); }, palette::kPurple);
    // The card would lie over the frame's panels, so it gives way to them, before they stop or start the time.
    if (QZController::UI)
        QZController::UI->PanelOpening.Add(*text, [card, show] {
            if (card.activeSelf()) show(false);
        });
}

}  // namespace orvanta::kit
