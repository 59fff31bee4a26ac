#include "games/kit/rules_card.h"

#include "games/kit/game.h"

namespace orvanta::kit {

void AddRulesCard(Node canvas, std::function<void(bool)> onToggle) {
    const Node card = widgets::Panel(canvas, "RulesCard", {140, -130, 760, 340, anchor::kTopLeft}).Hide();
    const Ref<Text> text = widgets::Label(card, "Text", "", {0, 6, 660, 250}, {.align = widgets::Align::Left});
    const auto toggle = [card, text, onToggle] {
        text->text = TipsController::TipsText();
        card.SetActive(!card.activeSelf());
        if (onToggle) onToggle(card.activeSelf());
    };
    widgets::IconButton(canvas, "Rules", "icons/bulb", {24, -130, 100, 100, anchor::kTopLeft}, toggle,
                        palette::kPurple);
}

}  // namespace orvanta::kit
