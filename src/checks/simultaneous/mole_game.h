#pragma once

#include "games/kit/game.h"

namespace orvanta::simultaneous {

/// The stick's and the direction pad's deflection, times this frame's seconds.
Vec2 StickMove();
/// The gaze point while gaze input is on, else the pointer.
Vec2 PointerOrGaze();

/// The suppressed eye sees a hammer and its fellow faint moles, which grow stronger with every hit.
class MoleGame : public Component {
public:
    std::vector<Node> holes;
    Node hammer;

    /// Plays until a miss, a long wait, or a hit at full contrast. Gives the contrast of the last mole that was hit.
    Task<float> Play(SteroSide suppressed);

private:
    enum class Strike { None, Hit, Miss };

    Routine RaiseMoles(SteroSide fellow);
    void MoveHammer();
    Strike TryStrike();
    bool IsMoleWithin(float pixels) const;
    void Swing() const;

    Node mole_;
    Vec2 point_;
    /// The contrast of the next mole.
    float alpha_ = 0;
    /// Seconds until the hammer may strike again, and until the game ends without a strike.
    float clickTime_ = 0, backTime_ = 0;
};

}  // namespace orvanta::simultaneous
