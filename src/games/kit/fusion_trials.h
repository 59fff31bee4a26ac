#pragma once

#include <deque>

#include "games/kit/game.h"

namespace orvanta::kit {

/// Deals the sides that fusion trials train: the patient's share of divergence, then that of convergence, and again.
class TrialKinds {
public:
    /// Gives the trainer the same shares, and the next side as its `model`.
    void EnterTrainModel(MoveManager& move);

private:
    std::deque<MoveManager::Model> trainModelQueue_;
};

/// The offset at which the side in training has its limit.
float LimitOffset(const MoveManager& move);

/// The button "Smiley" at the right edge, for when one picture has become two.
Button& SmileyButton(Node canvas, widgets::Action onClick);

}  // namespace orvanta::kit
