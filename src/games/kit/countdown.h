#pragma once

#include <optional>

#include "engine/scene/event.h"

namespace orvanta::kit {

/// Counts whole seconds of game time down to 0, and shows them in the frame's time slot.
class Countdown : public Component {
public:
    /// What makes a second: sixty frames, or fifty fixed steps. Single-precision sums of the fixed step reach 1 only
    /// at the 51st, so a second on fixed steps lasts 1.02 s.
    enum class Steps { Frames, FixedSteps };

    /// After each second, with the seconds left.
    Event<int> onTick;
    Event<> onEnd;
    Steps steps = Steps::Frames;

    /// Starts afresh.
    void Run(int seconds);
    /// Gives a running clock more seconds (or fewer), and goes on counting the second that it is in.
    void Add(int seconds);
    void Stop() { running_ = false; }
    bool running() const { return running_; }
    int secondsLeft() const { return secondsLeft_; }

private:
    void OnFrame() override;
    void OnFixedStep() override;
    void Count(Steps steps, float second);

    bool running_ = false;
    int secondsLeft_ = 0;
    float sinceTick_ = 0;
};

/// When a game that ends with its clock is over: as the clock shows 0, or a second later, so that the 0 shows for a
/// whole second.
enum class GameOverAt { Zero, SecondAfterZero };

/// Adds a clock to the object and starts it; when it runs out, the game-over panel opens.
Countdown& RunGameClock(Node node, int seconds, GameOverAt over = GameOverAt::Zero);

/// In a timed plan, whose clock runs outside the game: the whole seconds left of its present step, rounded up.
std::optional<int> TimedPlanSecondsLeft();

}  // namespace orvanta::kit
