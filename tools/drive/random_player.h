#pragma once

#include "engine/base/random.h"
#include "games/kit/bot.h"
#include "tools/drive/driver.h"

namespace orvanta {

/// Plays a scene as a very small child would, but keeps its hands off the frame.
class RandomPlayer {
public:
    /// Of the moves, where a game has a bot, those that it makes.
    static constexpr float kBotShare = 0.75f;

    /// With a `botShare` of 1, a game that has a bot is played by its bot alone.
    RandomPlayer(Driver& driver, uint64_t seed, float botShare = kBotShare)
        : driver_(driver), random_(seed), botShare_(botShare) {}

    /// One tap, drag, key or gamepad move, and a short pause. An open box or end panel is answered instead. Returns
    /// whether the game was given a move, which it was not where a panel was answered or the bot waited.
    bool Act();

private:
    bool AnswerPanels();
    void Follow(const kit::BotMove& move);
    /// Often on a control, never on the application's own interface.
    Vec2 Point();

    Driver& driver_;
    RandomSource random_;
    float botShare_;
};

}  // namespace orvanta
