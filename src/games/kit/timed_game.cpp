/*
 * Ties the clock, score and game-over panel together: `AddScenery` sets the canvas that `Begin`
 * needs, and `Begin` makes the clock that `End` stops.
 */
#include "games/kit/timed_game.h"

namespace orvanta::kit {

Node TimedGame::AddScenery(Asset<Sprite> backdrop, Asset<AudioClip> tune) {
    AddMusic(node(), std::move(tune));
    const Node canvas = widgets::ScreenCanvas(node());
    canvas_ = canvas.Get<Canvas>();
    widgets::Backdrop(canvas, std::move(backdrop));
    return canvas;
}

void TimedGame::Begin(int seconds) {
    BeginTraining(canvas_);
    QZController::UI->EnableGuanKaText = false;
    clock_ = node().Add<Countdown>();
    clock_->steps = Countdown::Steps::FixedSteps;
    clock_->onEnd.Add([this] { OnTimeUp(); });
    clock_->Run(seconds);
    score_.Show();
}

void TimedGame::AddScore(int points) { score_.Add(points); }

void TimedGame::End(Outcome outcome, const Asset<AudioClip>& sound) {
    // A win and a time-out can both get here; the first one decides the outcome and later calls do
    // nothing.
    if (std::exchange(isOver_, true)) return;
    StopClock();
    FrameActions::OpenGameoverPanel(outcome);
    if (sound) PlayEffect(sound);
}

}  // namespace orvanta::kit
