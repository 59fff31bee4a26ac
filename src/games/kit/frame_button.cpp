#include "games/kit/frame_button.h"

#include "core/look/widgets.h"
#include "engine/ui/button.h"
#include "games/kit/scenery.h"
#include "treatment/qz_controller.h"

namespace orvanta::kit {

void GameGlobalBtn::OnStarted() {
    node().Get<Button>().onClick.Add(*this, [this] { Act(); });
}

void GameGlobalBtn::Act() const {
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
    widgets::IconButton(bar, "Replay", "icons/replay", {245, 4, 96, 96}, {}, palette::kOrange)
        .node()
        .Add<GameGlobalBtn>(GameGlobalBtn::Btn_Type::RePlay);
    widgets::IconButton(bar, "Quit", "icons/home", {355, 4, 96, 96}, {}, palette::kRed)
        .node()
        .Add<GameGlobalBtn>(GameGlobalBtn::Btn_Type::Quit);
    InOwnColors(bar);
    return info;
}

}  // namespace orvanta::kit
