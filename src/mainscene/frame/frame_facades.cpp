/*
 * Carries a facade's switches over to the one frame behind `QZController::UI`. A switch field set
 * by a game has no effect until `ApplySlots` or `ApplyButtons` copies it, so switches are set
 * before `Init`. `UIAction` starts the training clock whenever it is created, `UIFrameEventAction`
 * only on request.
 */
#include "mainscene/frame/frame_facades.h"

#include "treatment/qz_controller.h"

namespace orvanta {

void FrameFacade::SetSwitches(bool isEnable) {
    EnableTipsPanel = EnableRankPanel = EnableCloseBtn = EnableStopTips = isEnable;
    EnableTimeText = EnableScoreText = EnableGuanKaText = isEnable;
    ApplySlots();
    ApplyButtons();
}

void FrameFacade::ApplySlots() const {
    QZController::UI->EnableTimeText = EnableTimeText;
    QZController::UI->EnableScoreText = EnableScoreText;
    QZController::UI->EnableGuanKaText = EnableGuanKaText;
}

void FrameFacade::ApplyButtons() const {
    QZController::UI->EnableTipsPanel = EnableTipsPanel;
    QZController::UI->EnableRankPanel = EnableRankPanel;
    QZController::UI->EnableCloseBtn = EnableCloseBtn;
    QZController::UI->EnableStopTips = EnableStopTips;
}

void UIAction::OnCreated() {
    Init();
    QZController::StartTime();
}

void UIAction::Init() {
    QZController::InitUI();
    // Only the slots are copied; the buttons stay as `InitUI` leaves them.
    ApplySlots();
    // This also reports 0 as the game's result, so a game that never scores still ends with a
    // score.
    if (EnableScoreText) SetScoreText(0);
}

void UIAction::SetAllEnables(bool isEnable) { SetSwitches(isEnable); }
void UIAction::EndTime() { QZController::StopTime(); }

std::unique_ptr<UIFrameEventAction> UIFrameEventAction::Load() { return std::make_unique<UIFrameEventAction>(); }

void UIFrameEventAction::OnCreated() {
    Init();
    if (AotoStartTime) QZController::StartTime();
}

void UIFrameEventAction::Init() {
    ApplySlots();
    ApplyButtons();
    QZController::UI->EnableBgSound = true;
    QZController::UI->node().Show();
    if (EnableScoreText) SetScoreText(0);
}

void UIFrameEventAction::SetAllEnables(bool isEnable) {
    SetSwitches(isEnable);
    // Read in `OnCreated`, so a change after that neither starts nor stops the clock.
    AotoStartTime = isEnable;
    QZController::UI->EnableArrowPad = isEnable;
    QZController::UI->IsActiveJoyStick = isEnable;
}

void UIFrameEventAction::Hide() { QZController::HideUI(); }

}  // namespace orvanta
