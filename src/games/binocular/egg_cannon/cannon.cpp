/*
 * Turns the barrel towards the pointer or by the gamepad, and fires a shell from the muzzle while
 * the game allows it. The shell flies straight, reports each active egg it touches to the game,
 * and destroys itself when its time is up. Only then is it known to have missed, so the contrast
 * is lowered there.
 */
#include "cannon.h"

#include "core/gamepad/joystick_watcher.h"
#include "engine/physics/physics_2d.h"
#include "games/kit/feedback.h"
#include "stereo/stereo_color.h"

namespace orvanta::tss_001 {
namespace {

constexpr float kDegreesPerSecond = 40;
constexpr float kShellSeconds = 2;

}  // namespace

void Tss_001_PaoAction::OnFrame() {
    if (Modal::AnyShown()) return;
    const bool padIsOurs = !QZController::UI->IsActiveJoyStick;
    if (!JoystickWatcher::IsUseJoySticks)
        AimAtPointer();
    else if (padIsOurs)
        AimByGamepad();
    if ((Input().PointerDown() || (padIsOurs && Input().PadDown(0))) && game->MayFire()) Fire();
}

void Tss_001_PaoAction::AimAtPointer() const {
    const Vec2 cannon = SteroController::CurrentCamera->WorldToScreen(node().position());
    const Vec2 direction = Normalized(Input().pointer() - cannon);
    // An angle of 0 points straight up, hence the 90 degrees: a pointer level with the cannon on
    // its right gives -90. Below the cannon the last aim stays.
    if (direction.y >= 0 && direction != Vec2{0}) node().SetAngle(AngleOf(direction) - 90);
}

void Tss_001_PaoAction::AimByGamepad() {
    const float step = kDegreesPerSecond * Time::delta();
    if (JoystickWatcher::IsHandingX) deg_ += JoystickWatcher::XValue < 0 ? step : -step;
    if (JoystickWatcher::HValue != 0) deg_ += JoystickWatcher::HValue < 0 ? step : -step;
    node().SetAngle(deg_);
}

void Tss_001_PaoAction::Fire() const {
    // The muzzle's rotation becomes the shell's, and the shell later takes its flight direction
    // from it.
    const Node fired = Node::Instantiate(shell).SetPosition(shootPoint.position()).SetRotation(shootPoint.rotation());
    fired.Get<Tss_001_BulletAction>().game = game;
    // The hue alone: the left eye's contrast must not dim what the right eye sees.
    fired.Get<SpriteRenderer>().color = SteroColor::ColorLeft.WithAlpha(1);
    kit::PlayEffect("sfx/shoot");
    kit::Pulse(node());
    game->ReducePaodan();
}

void Tss_001_BulletAction::OnStarted() {
    node().Get<Body2D>().velocity = node().up() * speed;
    // At the default speed of 5, a shell gets 10 units far.
    After(kShellSeconds, [this] { DesGo(); });
}

void Tss_001_BulletAction::OnTriggerEnter(const Contact& contact) {
    // Eggs are known by their node name, so renaming them in the layout would let shells pass. The
    // check for active keeps a broken egg from scoring twice.
    if (contact.name.find("BallSprite") == std::string::npos || !contact.other.active()) return;
    isBreakEgg_ = true;
    game->BreakEgg(contact.other);
}

void Tss_001_BulletAction::DesGo() const {
    if (!isBreakEgg_) AlphaManager::Down();
    node().Destroy();
}

}  // namespace orvanta::tss_001
