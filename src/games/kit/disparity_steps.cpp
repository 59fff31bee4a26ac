/*
 * Sets up stereopsis games and moves their disparity as answers come in. The disparity is static
 * in QZController, so it outlasts a DisparitySteps, which holds just the streak. Both kinds of
 * answer refresh the labels through SetOffsetString2.
 */
#include "games/kit/disparity_steps.h"

#include "checks/common/stereopsis_constants.h"
#include "core/server/game_param.h"
#include "games/kit/scenery.h"

namespace orvanta::kit {

void BeginStereopsis(Ref<Canvas> canvas, int steroType) {
    BeginTraining(canvas);
    SteroController::steroType = steroType;
    SteroController::ApplyChange();
    QZController::UI->CloseLTSParamRect();
    QZController::SetOffsetString2();
    FrameActions::SetScoreText(0);
}

Stero2D& AsGround(Node node, float offset) {
    Stero2D& stereo = ForEyes(node, SteroSide::Both, SteroLayer::Far);
    stereo.concentration = 0;
    stereo.UseSteroOffset = true;
    stereo.offset = stereo.steroOffset = offset;
    return stereo;
}

void DisparitySteps::Right() {
    constexpr int kStreak = 3;
    if (++rightCount_ < kStreak) return;
    // The streak starts over even if the bound below refuses the step.
    rightCount_ = 0;
    float& disparity = QZController::changeDisPix;
    // With a step of 2 and a background of 4, a disparity of 7 goes to 5, but 6 stays, as 2 is not
    // less than 6 - 4.
    if (GameParam::stereopsis < std::abs(disparity) - std::abs(StereopsisCheck::OFFSET_BG))
        disparity -= GameParam::stereopsis;
    QZController::SetOffsetString2();
}

void DisparitySteps::Wrong() {
    rightCount_ = 0;
    QZController::changeDisPix += GameParam::stereopsis;
    QZController::SetOffsetString2();
}

}  // namespace orvanta::kit
