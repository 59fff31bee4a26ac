#pragma once

#include "engine/base/random.h"
#include "games/kit/bot.h"
#include "tools/drive/driver.h"

namespace orvanta {

/// Plays a scene as a very small child would, but keeps its hands off the frame.
class RandomPlayer {
public:
    RandomPlayer(Driver& driver, uint64_t seed) : driver_(driver), random_(seed) {}

    /// One tap, drag, key or gamepad move, and a short pause. An open box or end panel is answered instead.
    void Act();

private:
    bool AnswerPanels();
    void Follow(const kit::BotMove& move);
    /// Often on a control, never on the application's own interface.
    Vec2 Point();

    Driver& driver_;
    RandomSource random_;
};

}  // namespace orvanta
