#pragma once

#include "boards.h"
#include "games/kit/game.h"
#include "games/kit/play.h"

namespace orvanta::other_half {

/// Shows half a picture and takes one pick among the halves that might complete it.
class FindOtherHalfGameManager : public Component {
public:
    struct Option {
        Node holder;
        Ref<Image> picture;
        Node cut;
    };

    Ref<Canvas> canvas;
    Node question, gap;
    Ref<Image> givenImage, answerImage;
    std::array<Option, kOptions> options;

    void OnOptionClick(int index);
    int secondsLeft() const { return play_.secondsLeft(); }

private:
    void OnStarted() override;

    void InitLevel();
    void ShowOptions();
    void InitStero();
    Routine TryHalf(int index);
    Routine ShowResultPanel(bool right);

    Deal deal_;
    int currentLevel_ = 0;
    kit::Play play_;
    bool canClick_ = false;
};

}  // namespace orvanta::other_half
