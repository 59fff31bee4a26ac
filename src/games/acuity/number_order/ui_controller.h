#pragma once

#include "games/kit/countdown.h"
#include "games/kit/game.h"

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
    void SetScore(int score);

    int score_ = 0;
};

}  // namespace orvanta::number_order
