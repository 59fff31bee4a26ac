/*
 * Passes drop-down indices straight to the controllers, so the order of the entries must match
 * their values; steroType and modelType are both set before the one ApplyChange.
 */
#include "mainscene/top_bar/stereo_panel.h"

#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta {

void SteroPanel::OnDropdownChange() {
    SteroController::steroType = dropdownSteroType->value;
    SteroController::modelType = dropdownModelType->value;
    SteroController::ApplyChange();
}

void SteroPanel::OnDropdownChangeEye() { SteroController::steroSide = SteroSide{dropdownSide->value}; }
void SteroPanel::OnDropdownChangeTreat() { QZController::ChangeTreat(dropdownSide->value); }

}  // namespace orvanta
