#include "games/kit/frame_button.h"

#include "engine/ui/button.h"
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

}  // namespace orvanta::kit
