#pragma once

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::line_up {

/// Two segments drawn apart; the move button brings them closer and the confirm button says that they look as one
/// line. Each pass turns the pair to a new angle; the game lasts 120 seconds and scores ten for each pass.
class UIManager : public Component {
public:
    static constexpr int kSeconds = 120;
    /// How long a move glides, and how long the hint shows after a failure.
    static constexpr float kGlideSeconds = 0.3f, kHintSeconds = 0.5f;

    Ref<Canvas> canvas;
    /// Turns the pair.
    Node uiPar;
    /// The upper and the lower segment.
    Node lefImg, rigImg;
    /// Confirm, and move.
    Ref<Button> lefBtn, rigBtn;
    Node tipsText;
    Ref<AudioSource> bgaudio;

    /// The confirm button.
    void lefBtnMethod();
    /// The move button.
    void rigBtnMethod();

    const Vernier& rules() const { return rules_; }
    /// Neither button takes a press while the segments glide.
    bool moving() const { return !lefBtn->interactable || !rigBtn->interactable; }

private:
    void OnStarted() override;

    void Judge(Vernier::Outcome outcome);
    void nextLevel();
    void resetLevel();
    void resetPos();
    void forbiddenBtn();
    void ShowThickness();

    Vernier rules_;
    Tween hint_;
    kit::Play play_;
};

}  // namespace orvanta::line_up
