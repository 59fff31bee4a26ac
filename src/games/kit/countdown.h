#pragma once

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

}  // namespace orvanta::kit
