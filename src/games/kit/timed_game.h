#pragma once

#include "games/kit/countdown.h"
#include "games/kit/game.h"
#include "games/kit/score.h"

namespace orvanta::kit {

/// A game on one canvas that collects points until its clock runs out.
class TimedGame : public Component {
public:
    /// For the template: adds the music and the canvas with its backdrop, and returns the canvas.
    Node AddScenery(Asset<Sprite> backdrop, Asset<AudioClip> tune);

    int score() const { return score_.points(); }
    int secondsLeft() const { return clock_ ? clock_->secondsLeft() : 0; }
    bool isOver() const { return isOver_; }

protected:
    /// Applies the stage, shows the frame with the time and the score, and starts the training clock and the game's,
    /// a `Countdown` on fixed steps.
    void Begin(int seconds);
    void SetClock(int seconds) { clock_->Run(seconds); }
    void StopClock() { clock_->Stop(); }
    void AddScore(int points);
    /// Opens the game-over panel, once, with the game's own sound of the end, if any, beside the card's.
    void End(Outcome outcome, const Asset<AudioClip>& sound = {});
    /// The time simply ran out: the card tells how good the score was, beside the game's sound of a time-out.
    virtual void OnTimeUp() { End(Outcome::Ended, "sfx/game_over"); }

private:
    Ref<Canvas> canvas_;
    Ref<Countdown> clock_;
    Score score_;
    bool isOver_ = false;
};

}  // namespace orvanta::kit
