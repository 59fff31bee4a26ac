#include "games/kit/end_menu.h"

#include "core/look/filter_safe.h"
#include "games/kit/scenery.h"

namespace orvanta::kit {

Node EndMenu(Node canvas, EndMenuActions actions) {
    const Node panel = widgets::Dialog(canvas, "EndMenu", "游戏结束", {760, 380});
    const Node menu = panel.parent().Hide();
    const auto hideThen = [menu](widgets::Action action) {
        return [=] {
            menu.Hide();
            if (action) action();
        };
    };
    const auto button = [panel](const char* name, const char* icon, float x, Color crayon, widgets::Action action) {
        widgets::FilterSafe(widgets::IconButton(panel, name, icon, {x, -20, 170, 170}, std::move(action)).node(),
                            crayon);
    };
    button("RankBtn", "icons/rank", -210, palette::kYellow, actions.rankEvt);
    button("RestartBtn", "icons/replay", 0, palette::kGreen, hideThen(actions.restart));
    button("QuitBtn", "icons/home", 210, palette::kBlue, hideThen(actions.quitEvt));
    return InOwnColors(menu);
}

}  // namespace orvanta::kit
