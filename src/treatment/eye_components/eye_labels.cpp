#include "treatment/eye_components/eye_labels.h"

#include "treatment/treat_manager.h"

namespace orvanta {

void RLLable2D::OnCreated() {
    node().SetActive(isSpecialShow || TreatmentType{TreatManager::currentStage} == TreatmentType::FusionVision);
}

/// Every frame, because applying a stage shows all objects to both eyes.
void RLLable2D::OnFrame() {
    left->useObjectActive = right->useObjectActive = true;
    left->steroSide = SteroSide::Left;
    right->steroSide = SteroSide::Right;
}

}  // namespace orvanta
