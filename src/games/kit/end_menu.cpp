/*
 * Builds the end-of-play menu and fits a game's own windows around the frame's panels.
 * StandBesideFrameCard asks the frame for room, moves the account to a canvas of its own and hands
 * that canvas to StepAsideForFramePanels, which hides and shows it as panels open and close.
 * Without QZController::UI both do nothing.
 */
#include "games/kit/end_menu.h"

#include "core/look/filter_safe.h"
#include "engine/scene/world.h"
#include "games/kit/scenery.h"
#include "mainscene/frame/ui_frame.h"
#include "treatment/qz_controller.h"

namespace orvanta::kit {

Node EndMenu(Node canvas, EndMenuActions actions) {
    const Node panel = widgets::Dialog(canvas, "EndMenu", "游戏结束", {760, 380});
    const Node menu = panel.parent().Hide();
    // The menu hides first, so an action that shows it again has the last word. The ranking button
    // is not wrapped and leaves the menu up.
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

void StepAsideForFramePanels(Component& owner, Node window) {
    if (!QZController::UI) return;
    const auto giveWay = [window](bool) {
        // Either object may be gone by the end of the frame. Both panels are read afresh, so
        // closing one while the other is open keeps the window hidden.
        World::AtEndOfFrame([window] {
            if (window && QZController::UI)
                window.SetActive(!QZController::UI->RankPanel.active() && !QZController::UI->TipsPanel.active());
        });
    };
    QZController::UI->ShowRankPanelAction.Add(owner, giveWay);
    QZController::UI->ShowTipPanelAction.Add(owner, giveWay);
}

void StandBesideFrameCard(Component& owner, Node account) {
    constexpr std::string_view kCanvas = "BesideCard";
    if (!QZController::UI) return;
    const Rect room = FrameActions::MakeRoomBesideGameover();
    // A second call finds the account already on this canvas and adds no further canvas or
    // listeners.
    if (account.parent().name() != kCanvas) {
        Node root = owner.node();
        while (root.parent()) root = root.parent();
        const Node canvas = widgets::ShellCanvas(root, std::string(kCanvas), widgets::order::kFrame + 1);
        account.SetParent(canvas, Keep::Local);
        StepAsideForFramePanels(owner, canvas);
    }
    // Measured before its anchors change: one that fills its parent becomes the room.
    const Vec2 size = account.size();
    account.Anchor(anchor::kCenter)
        .At(room.center())
        .Size(std::min(size.x, room.size.x), std::min(size.y, room.size.y));
}

}  // namespace orvanta::kit
