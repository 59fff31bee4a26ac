/*
 * Builds the rules window from a standard dialog and reports when its button closes it.
 */
#include "games/kit/how_to_play_window.h"

#include "games/kit/game.h"
#include "games/kit/scenery.h"

namespace orvanta::kit {

HowToPlayWindow& HowToPlayWindow::Add(Node canvas, std::string_view rules) {
    const Node panel = widgets::Dialog(canvas, "HowToPlay", "玩法说明", {1040, 620}, [] {});
    // The component sits on the panel's parent, so showing or hiding its node takes the whole
    // dialog along.
    auto& window = panel.parent().Hide().Add<HowToPlayWindow>();
    window.message_ = widgets::Label(panel, "Message", "", {0, -20, 880, 420}, {.size = 44, .bold = false});
    window.SetMessage(rules);
    panel.Find("Close").Get<Button>().onClick.Add([&window] {
        // Hiding comes first, so listeners find the window already hidden.
        window.node().Hide();
        window.onClosed();
    });
    InOwnColors(window.node());
    return window;
}

void HowToPlayWindow::SetMessage(std::string_view text) { message_->text = Tr(text); }

}  // namespace orvanta::kit
