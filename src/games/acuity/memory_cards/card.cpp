/*
 * Turns a card by squeezing it thin, swapping its face at the narrowest point and widening it
 * again, 0.24 seconds in all.
 */
#include "card.h"

namespace orvanta::memory_cards {

void Card::Turn(bool faceUp) {
    constexpr float kHalfTurnSeconds = 0.12f;
    faceUp_ = faceUp;
    // Otherwise two turns would pull at the same scale.
    turning_.Kill();
    turning_ = Tween(node())
                   .Scale(Vec3{0.02f, 1.08f, 1}, kHalfTurnSeconds)
                   .Call([this] { face.SetActive(faceUp_); })
                   .Scale(1, kHalfTurnSeconds);
}

}  // namespace orvanta::memory_cards
