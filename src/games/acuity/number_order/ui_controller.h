#pragma once

#include "games/kit/countdown.h"
#include "games/kit/game.h"
#include "games/kit/score.h"

namespace orvanta::number_order {

/// The choice of pictures, and the score and the countdown that run over all of them.
class UIController : public Component {
public:
    Ref<Canvas> uiCanvas;
    Ref<kit::Countdown> countdown;
    Ref<Text> userScoreText;
    Node easel, picImg, regulationText;
    /// Each picture's entry in the choice panel.
    std::vector<Node> oclImg;

    void ImageEvent(int num);
    void RegulationCon() { regulationText.SetActive(!regulationText.activeSelf()); }

private:
    void OnStarted() override;
    /// Adds points, and shows the sum in the frame and under the pictures.
    void AddScore(int points);

    kit::Score score_;
};

}  // namespace orvanta::number_order
