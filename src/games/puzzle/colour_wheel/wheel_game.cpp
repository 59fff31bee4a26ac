/*
 * Runs the round: InitBalls picks a colour, shows its preview and drops the ball after a wait,
 * OnFrame moves it down, and Land judges it and calls InitBalls again until GameOver. Taps only
 * set the target angle armRotate_, and OnFrame does the turning. The empty or filled ball_ tells
 * OnFrame whether something is falling, and isOver_ stops each of these steps once the run has
 * ended.
 */
#include "wheel_game.h"

#include "engine/ui/pointer_events.h"
#include "engine/ui/screen_space.h"

namespace orvanta::FengKuangXuanZhuan {
namespace {

constexpr float kRotateSpeed = 600, kBallWait = 2, kHideSeconds = 3;

}  // namespace

void GameController::OnStarted() {
    play_.Begin(node(), canvas);
    play_.RunClock(kGameTime, [this] { GameOver(kit::Outcome::Ended); });
    wheel.Get<PointerEvents>().onDown.Add([this](const PointerEvent& event) { ClickAt(event.position); });
    rules_ = CatchRules{};
    play_.SetScore(0);
    InitBalls();
}

void GameController::ClickAt(Vec2 screenPoint) {
    if (isOver_ || Time::scale == 0) return;
    const Vec2 local = ScreenToLocal(wheel, screenPoint);
    // Within one unit of the centre the direction of a tap means nothing, so it is ignored.
    if (glm::length(local) < 1) return;
    kit::PlayEffect("click");
    CliCkRotate(colour_wheel::AngleFacingUp(colour_wheel::SegmentAt(glm::degrees(std::atan2(local.y, local.x)))));
}

// Turns the upward direction into the wheel's own angles: with the wheel at -90, up is 90 + 90 =
// 180, where Segment1 points.
int GameController::Facing() const { return colour_wheel::SegmentAt(90 - wheel.angle()); }

void GameController::OnFrame() {
    // The wheel turns toward the tapped segment at a rate that gets there within one ordinary frame.
    const float now = wheel.angle();
    // The remainder gives the shorter way round: from 0 to 270 it is -90, not 270.
    const float delta = std::remainder(armRotate_ - now, 360.f);
    wheel.SetAngle(now + delta * std::min(1.f, Time::delta() * kRotateSpeed));
    if (!ball_ || isOver_) return;
    Vec2 at = ball_.anchoredPosition();
    at.y -= ballSpeed_ * kUnit * Time::delta();
    ball_.At(at);
    if (at.y - ball_.size().y / 2 <= landY) Land();
}

void GameController::InitBalls() {
    if (isOver_) return;
    const int index = Random().Range(0, colour_wheel::kSegments);
    UpdateNextBall(index);
    After(kBallWait, [this, index] {
        if (isOver_) return;
        ball_ = Node::Instantiate(Balls[index], balls).At(SpawnPoint);
        // The speed is taken once per ball, so a catch changes only the balls made after it.
        ballSpeed_ = rules_.speed;
    });
}

void GameController::UpdateNextBall(int index) {
    for (int i = 0; i < colour_wheel::kSegments; ++i) NextBalls[i].SetActive(i == index);
}

void GameController::Land() {
    const Node segment = wheel.Find(fmt::format("Segment{}", Facing()));
    const std::string segmentName = segment.Get<Image>().sprite->name;
    // The colour is what follows the underscore, so "segment_red" gives "red".
    const auto landing = rules_.Land(ball_.name(), segmentName.substr(segmentName.find('_') + 1));
    const Node landed = ball_;
    // Emptied at once so that OnFrame can't land the same ball again while the hidden node waits
    // to be destroyed.
    ball_ = {};
    landed.Hide();
    landed.Destroy(kHideSeconds);
    play_.SetScore(rules_.score);
    play_.Verdict(segment.Find("Mark"), landing == CatchRules::Landing::Right);
    if (landing == CatchRules::Landing::Over) return GameOver(kit::Outcome::Lost);
    InitBalls();
}

void GameController::GameOver(kit::Outcome outcome) {
    if (isOver_) return;
    isOver_ = true;
    // Drops a ball still waiting to be made, as InitBalls may have one pending.
    CancelCalls();
    if (ball_) ball_.Destroy();
    ball_ = {};
    bg->Stop();
    kit::PlayEffect("sfx/game_over");
    play_.GameOver(outcome, "游戏结束");
}

}  // namespace orvanta::FengKuangXuanZhuan
