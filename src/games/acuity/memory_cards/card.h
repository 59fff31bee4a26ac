#pragma once

#include "engine/anim/tween.h"

namespace orvanta::memory_cards {

class Card : public Component {
public:
    /// Of the picture; two cards of a board share it.
    int id = 0;
    Node face;

    bool faceUp() const { return faceUp_; }
    /// Counts at once; the picture follows.
    void Turn(bool faceUp);

private:
    bool faceUp_ = false;
    Tween turning_;
};

}  // namespace orvanta::memory_cards
