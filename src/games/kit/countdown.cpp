/*
 * Turns elapsed time into whole seconds: both engine callbacks feed Count, and the one that
 * `steps` does not name returns before it adds any time. A finished second goes through Run, which
 * shows the new number, and then to onTick. At 0 the clock stops and raises onEnd, to which
 * RunGameClock ties the game-over panel.
 */
#include "games/kit/countdown.h"

#include "core/server/bll.h"
#include "core/startup/loading.h"
#include "engine/base/math.h"
#include "engine/scene/time.h"
#include "games/kit/play.h"

namespace orvanta::kit {

void Countdown::Run(int seconds) {
    running_ = true;
    secondsLeft_ = seconds;
    sinceTick_ = 0;
    PlayHost::Current().Show(Slot::Time, std::to_string(seconds), {});
}

void Countdown::Add(int seconds) {
    secondsLeft_ += seconds;
    PlayHost::Current().Show(Slot::Time, std::to_string(secondsLeft_), {});
}

void Countdown::OnFrame() {
    constexpr float kSecond = 0.9999f;  // sixty frames, whatever the rounding
    Count(Steps::Frames, kSecond);
}

void Countdown::OnFixedStep() { Count(Steps::FixedSteps, 1); }

void Countdown::Count(Steps counted, float second) {
    if (steps != counted || !running_ || (sinceTick_ += Time::delta()) < second) return;
    // Run also zeroes `sinceTick_`, so time beyond the second is dropped, not carried over.
    Run(secondsLeft_ - 1);
    onTick(secondsLeft_);
    // An onTick handler may stop the clock or add seconds: Add(5) at 0 lets it count on from 5.
    if (!running_ || secondsLeft_ > 0) return;
    // Stopped first, so that an onEnd handler can call Run and leave the clock running.
    Stop();
    onEnd();
}

Countdown& RunGameClock(Node node, int seconds, GameOverAt over) {
    constexpr float kZeroSeconds = 1;
    auto& clock = node.Add<Countdown>();
    if (over == GameOverAt::Zero)
        clock.onEnd.Add([] { FrameActions::OpenGameoverPanel(); });
    else
        clock.onEnd.Add([&clock] { clock.After(kZeroSeconds, [] { FrameActions::OpenGameoverPanel(); }); });
    clock.Run(seconds);
    return clock;
}

std::optional<int> TimedPlanSecondsLeft() {
    if (Loading::softWareType != SoftwareType::TimedPlan || !BLL::treat) return std::nullopt;
    return CeilToInt(BLL::treat->list.at(BLL::treat->curr).time_curr);
}

}  // namespace orvanta::kit
