/*
 * Runs two shooting games that share one hit test and one ending. MainAction moves a crosshair
 * through the world by gamepad, gaze or pointer, in that order of precedence, and shoots where it
 * stands; Tss_003_MainAction has its crosshair on a canvas and shoots at the pointer. Each counts
 * down in a routine that ends in EndGame, which clears running_ so that later presses do nothing.
 */
#include "shooting_games.h"

#include "core/gamepad/joystick_watcher.h"
#include "core/gaze/eye_tracer.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"

namespace orvanta::Games_tss_005 {
namespace {

constexpr int kPointsPerHit = 5;
constexpr int kBubbleGameSeconds = 600;
constexpr float kStartDelay = 2;

Vec2 WorldPointOf(Vec2 screen) { return SteroController::CurrentCamera->ScreenToPlane(screen); }

}  // namespace

bool ShootingGame::HitBy(Vec2 point, const Targets& targets) {
    const Node hit = Physics2D::NodeAt(point);
    if (!hit || hit.name().find(targets.name) == std::string::npos) return false;
    // The burst needs the position, so it comes before the target is destroyed.
    kit::ShowBurst(Vec2(hit.position()) + Vec2{0, 0.5f}, targets.burst, targets.side, "sfx/pop");
    hit.Destroy();
    kit::PlayEffect("sfx/coin");
    ScoreAdd(kPointsPerHit);
    AlphaManager::Up();
    return true;
}

void ShootingGame::EndGame() {
    running_ = false;
    // The sea hides the cursor while it is played, and the panel that opens next needs it.
    Screen::cursorVisible = true;
    FrameActions::OpenGameoverPanel(Outcome::Ended);
}

void MainAction::OnStarted() {
    BeginSimultaneous();
    FrameActions::SetTimeText(std::to_string(time_number_));
    StartGame();
}

void MainAction::StartGame() {
    After(kStartDelay, [this] {
        // StartGame is public, and a second call would otherwise leave two timers taking seconds
        // off the same count.
        StopRoutines();
        Start(Timer());
        Start(CreatorBazi());
    });
}

Routine MainAction::Timer() {
    while (true) {
        co_await Seconds(1);
        // Leaves before 0 is written: the count goes from 180 to 1 on the screen, and the game
        // ends 180 seconds after the timer started.
        if (--time_number_ <= 0) break;
        FrameActions::SetTimeText(std::to_string(time_number_));
    }
    EndGame();
}

Routine MainAction::CreatorBazi() {
    while (true) {
        // Showing the hat is also what makes its spawner let a balloon go.
        const Node popUp = Random().Pick(Bazi_objs).Show();
        co_await Seconds(1);
        popUp.Hide();
        co_await Seconds(Random().Range(0.f, 1.5f));
    }
}

void MainAction::OnFrame() {
    static constexpr Targets kBalloons{"ObjMove", SteroSide::Right, "emoji/collision"};
    if (!running_ || Modal::AnyShown()) return;
    bool fired = false;
    if (JoystickWatcher::IsUseJoySticks) {
        if (QZController::UI->IsActiveJoyStick) return;
        Steer();
        fired = Input().PadDown(0);
    } else if (QZEyeTracer::IsUseEyeTracering) {
        // A gaze on its way to a balloon is no miss.
        QZEyeTracer::IsShowRing = false;
        HitBy(MiaoZhunQi.SetPosition(WorldPointOf({QZEyeTracer::tracerX, QZEyeTracer::tracerY})).position(), kBalloons);
    } else {
        MiaoZhunQi.SetPosition(WorldPointOf(Input().pointer()));
        fired = Input().PointerDown();
    }
    // HitBy runs here only after a shot, so aiming past a balloon without firing costs nothing.
    if (fired && !HitBy(MiaoZhunQi.position(), kBalloons)) AlphaManager::Down();
}

void MainAction::Steer() const {
    using Pad = JoystickWatcher;
    // The stick counts only on an axis flagged as in use, and its y is turned round. HValue and
    // VValue go before it, axis by axis, so one direction can come from each.
    const Vec2 stick{Pad::IsHandingX ? Pad::XValue : 0, Pad::IsHandingY ? -Pad::YValue : 0};
    const Vec2 direction{Pad::HValue != 0 ? Pad::HValue : stick.x, Pad::VValue != 0 ? Pad::VValue : stick.y};
    MiaoZhunQi.MoveBy(direction * speed_MiaoZhunQi * Time::delta());
}

void Tss_003_MainAction::OnStarted() {
    BeginSimultaneous();
    Screen::cursorVisible = false;
    Start(Timer());
}

Routine Tss_003_MainAction::Timer() {
    // Zero is shown for a second too, so the routine ends after 601 seconds. With 588 left, the
    // text reads 9:48.
    for (int left = kBubbleGameSeconds; left >= 0; --left) {
        timeText->text = fmt::format("{}:{:02}", left / 60, left % 60);
        // Without the cast, whole-number division would empty the bar after the first second.
        timeBar->fillAmount = static_cast<float>(left) / kBubbleGameSeconds;
        FrameActions::SetTimeText(std::to_string(left));
        co_await Seconds(1);
    }
    EndGame();
}

void Tss_003_MainAction::OnFrame() {
    static constexpr Targets kBubbles{"BallSprite", SteroSide::Left, "emoji/bubbles"};
    const Vec2 pointer = Input().pointer();
    // The crosshair follows the pointer even when no shot is possible. The shot itself takes the
    // pointer's place in the world, where the bubbles are, since the crosshair's own position
    // belongs to the canvas.
    miaozhunjing_obj.SetLocalPosition(ScreenToLocal(canvas->node(), pointer));
    if (!running_ || !Input().PointerDown() || EventSystem::IsOverGraphic(pointer)) return;
    if (HitBy(WorldPointOf(pointer), kBubbles)) return;
    kit::PlayEffect("sfx/wrong");
    AlphaManager::Down();
}

}  // namespace orvanta::Games_tss_005
