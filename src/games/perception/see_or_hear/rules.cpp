/*
 * Draws the trials and keeps a level's clock as a small state machine. Step moves through pause
 * and window in turn until too little time is left, then waits out the last seconds, and reports
 * at most one event per call.
 */
#include "rules.h"

namespace orvanta::see_or_hear {
namespace {

/// Sums of a frame's time miss whole seconds by a little.
constexpr double kSlack = 1e-4;

bool Reached(double elapsed, double seconds) { return elapsed >= seconds - kSlack; }

}  // namespace

Trial Trial::Draw(const Level& level, RandomSource& random) {
    Trial trial;
    trial.target = random.Range(0, 2) == 0;
    trial.stimulus = trial.target ? level.target : level.distractor;
    trial.picture = random.Range(0, 2) == 1;
    return trial;
}

void LevelRun::NextPhase() {
    inPhase_ = 0;
    // A 60 s level has 4 s left after its 14th trial. That is not more than 4, so no 15th begins;
    // the slack keeps a rounding remainder from adding one.
    phase_ = secondsLeft_ > kLastTrialBefore + kSlack ? Phase::Pause : Phase::LastSeconds;
}

LevelRun::Event LevelRun::Step(float seconds) {
    if (phase_ == Phase::Ended) return Event::None;
    secondsLeft_ = std::max(0.0, secondsLeft_ - seconds);
    inPhase_ += seconds;
    switch (phase_) {
        case Phase::Pause:
            if (!Reached(inPhase_, kPauseSeconds)) return Event::None;
            phase_ = Phase::Window;
            inPhase_ = sinceStimulus_ = 0;
            responded_ = false;
            return Event::TrialBegins;
        case Phase::Window:
            // A response freezes this value as the reaction time, while inPhase_ runs on to close
            // the window.
            if (!responded_) sinceStimulus_ = std::min<double>(inPhase_, kWindowSeconds);
            if (!Reached(inPhase_, kWindowSeconds)) return Event::None;
            NextPhase();
            return Event::WindowCloses;
        case Phase::LastSeconds:
            if (secondsLeft_ > kEndAt + kSlack) return Event::None;
            phase_ = Phase::Ended;
            return Event::Ends;
        case Phase::Ended: break;
    }
    return Event::None;
}

bool LevelRun::Click() {
    if (!open() || responded_) return false;
    responded_ = true;
    return true;
}

}  // namespace orvanta::see_or_hear
