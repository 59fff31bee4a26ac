/*
 * Connects a game's own buttons with the frame around it. A click on a button that carries the
 * component runs `Act`, which picks the frame's action by `bt`; the bar is built from two such
 * buttons, while the help and back buttons run what the caller hands in.
 */
#include "games/kit/frame_button.h"

#include "core/look/filter_safe.h"
#include "core/look/widgets.h"
#include "engine/ui/button.h"
#include "games/kit/scenery.h"
#include "treatment/qz_controller.h"

namespace orvanta::kit {

void GameGlobalBtn::OnStarted() {
    node().Get<Button>().onClick.Add(*this, [this] { Act(); });
}

void GameGlobalBtn::Act() const {
    // Without the frame's UI a click does nothing, and the rank case below relies on this check
    // before it uses the pointer.
    if (!QZController::UI) return;
    switch (bt) {
        case Btn_Type::Quit: FrameActions::BackMainGame(); break;
        case Btn_Type::RePlay: FrameActions::ReplayGame(); break;
        case Btn_Type::Rank: QZController::UI->EnableRankPanel = true; break;
        case Btn_Type::Regulation: break;
        case Btn_Type::GameOver: FrameActions::OpenGameoverPanel(); break;
    }
}

Node GameBar(Node canvas, float y) {
    const Node bar = widgets::Group(canvas, "Bar", {20, y, 820, 96});
    const Node info = widgets::Pill(bar, "Info", {-100, 0, 560, 76}, palette::kPaper).node();
    // The button's own action is left empty: the component added to the same node supplies the
    // click when it starts.
    widgets::IconButton(bar, "Replay", "icons/replay", {245, 4, 96, 96}, {}, palette::kOrange)
        .node()
        .Add<GameGlobalBtn>(GameGlobalBtn::Btn_Type::RePlay);
    widgets::IconButton(bar, "Quit", "icons/home", {355, 4, 96, 96}, {}, palette::kRed)
        .node()
        .Add<GameGlobalBtn>(GameGlobalBtn::Btn_Type::Quit);
    InOwnColors(bar);
    return info;
}

void HelpAndBack(Node canvas, std::function<void()> help, std::function<void()> back) {
    // Offsets of 110 and 270 put the buttons 160 apart, which leaves 30 units between them.
    const auto corner = [canvas](const char* name, const char* icon, float x, Color color, widgets::Action action) {
        widgets::FilterSafe(
            widgets::IconButton(canvas, name, icon, {x, 110, 130, 130, anchor::kBottomLeft}, std::move(action)).node(),
            color);
    };
    corner("Help", "icons/help", 110, palette::kBlue, std::move(help));
    corner("Back", "icons/home", 270, palette::kOrange, std::move(back));
}

}  // namespace orvanta::kit
