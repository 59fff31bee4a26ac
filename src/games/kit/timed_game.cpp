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
    SetClock(seconds);
    FrameActions::SetScoreText(score_);
}

void TimedGame::SetClock(int seconds) {
    clockRuns_ = true;
    secondsLeft_ = seconds;
    sinceTick_ = 0;
    FrameActions::SetTimeText(std::to_string(seconds));
}

void TimedGame::AddScore(int points) { FrameActions::SetScoreText(score_ += points); }

void TimedGame::End(const Asset<AudioClip>& sound) {
    if (std::exchange(isOver_, true)) return;
    StopClock();
    FrameActions::OpenGameoverPanel();
    PlayEffect(sound);
}

void TimedGame::OnFixedStep() {
    // In single precision the sum reaches 1 at the 51st step.
    if (!clockRuns_ || (sinceTick_ += Time::delta()) < 1) return;
    SetClock(secondsLeft_ - 1);
    if (secondsLeft_ <= 0) OnTimeUp();
}

}  // namespace orvanta::kit
