#pragma once

#include "engine/scene/event.h"
#include "games/kit/game.h"

namespace orvanta::number_order {

/// One picture, with the numbers from 0 scattered over it. Pressing them in order reveals it.
class NumberPicture : public Component {
public:
    static std::string TemplatePath(int picture);

    /// Its children are the labels, each with a text as its first child.
    Node numsParent;
    Node bgImg;
    Event<> onCorrect, onDone;

    void Press(Node label);

private:
    void OnStarted() override;
    Routine Reveal();

    std::vector<int> numList_;
    int next_ = 0;
};

}  // namespace orvanta::number_order
