#pragma once

#include "games/kit/game.h"

namespace orvanta::kit {

/// Begins a stereopsis game in a stereo type, with the frame's own disparity buttons hidden and a score of 0.
void BeginStereopsis(Ref<Canvas> canvas, int steroType);

/// Makes a light picture the backdrop of a game on the coloured ground, which hides Background objects.
Stero2D& AsGround(Node node, float offset);

/// Adapts `QZController::changeDisPix` and keeps the frame's labels up to date.
class DisparitySteps {
public:
    /// Every third in a row makes it a step harder, as long as it stays clear of the background's disparity.
    void Right();
    /// Makes it a step easier, without a bound.
    void Wrong();
    void EndStreak() { rightCount_ = 0; }

private:
    int rightCount_ = 0;
};

}  // namespace orvanta::kit
