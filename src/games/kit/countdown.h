#pragma once

#include "engine/scene/event.h"

namespace orvanta::kit {

/// Counts whole seconds of game time down to 0, and shows them in the frame's time slot.
class Countdown : public Component {
public:
    /// After each second, with the seconds left.
    Event<int> onTick;
    Event<> onEnd;

    /// Starts afresh.
    void Run(int seconds);
    void Stop() { running_ = false; }
    bool running() const { return running_; }
    int secondsLeft() const { return secondsLeft_; }

private:
    void OnFrame() override;

    bool running_ = false;
    int secondsLeft_ = 0;
    float sinceTick_ = 0;
};

}  // namespace orvanta::kit
