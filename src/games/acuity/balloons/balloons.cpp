/*
 * Builds a shooting scene in which balloons enter from the left and are popped for points until
 * the clock runs out. `Scene` puts `Spawner` and `Shooting` on the root and hands them the balloon
 * template, the spawn area and the mark. From then on the two meet only through physics: a shot
 * asks what lies under the mark, and a `BallAction` on that node is what makes it a balloon.
 */
#include "balloons.h"

#include "core/gamepad/joystick_watcher.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/screen_space.h"
#include "games/kit/gratings.h"
#include "treatment/scene_manager.h"

namespace orvanta::balloons {
namespace {

constexpr int kGameSeconds = 120, kPoints = 2;
constexpr float kBalloonSeconds = 15, kMarkSpeed = 600;
constexpr const char* kColors[] = {"red", "orange", "green", "blue", "purple", "pink"};

// The collider is a trigger, so balloons pass through one another but a shot can still find them.
// Gravity starts at zero and is then set by `Drift`.
void Balloon(Node balloon) {
    AddSprite(balloon, "balloon_red");
    AddCircleTrigger(balloon, 1.3f);
    AddBody2D(balloon, 0).mass = 0.35f;
    balloon.Add<BallAction>();
}

void Burst(Node burst) {
    AddSprite(burst.SetScale(0.3f), "burst", 1);
    Tween(burst).Scale(1, 0.25f).With(Ease::OutBack).Fade(0, 0.4f);
    // One second outlasts the 0.25 s growth and the 0.4 s fade, even one after the other.
    burst.Destroy(1);
}

void Scene(Node root) {
    Camera& camera = kit::AddOwnCamera(root, "music/circus");
    kit::Gratings::Add(root, camera);
    widgets::Picture(kit::OwnCanvas(root, camera, -1), "Fair", "fair", {0, 0, 1920, 260, anchor::kBottom});

    auto& spawner = root.Add<Spawner>();
    spawner.balloon = Template("BallSprite", Balloon);
    spawner.limitBox = Rect::Around({-10.5f, 0}, {0.5f, 5});
    root.Add<Shooting>().mark =
        widgets::Picture(kit::OwnCanvas(root, camera), "Mark", "mark_red", {0, 0, 140, 140}).node();
}

const RegisterScene kScene("sjcj_balloons", Scene);

}  // namespace

void BallAction::OnEnabled() {
    node().Get<SpriteRenderer>().sprite = fmt::format("balloon_{}", Random().Pick(kColors));
    Start(Drift());
}

// Changes the acceleration and not the speed, so a balloon keeps its motion and bends slowly up or
// down.
Routine BallAction::Drift() {
    while (true) {
        node().Get<Body2D>().gravityScale = Random().Range(-0.05f, 0.05f);
        co_await Seconds(Random().Range(2.f, 4.f));
    }
}

void Spawner::OnFrame() {
    // The cooldown starts at 0, so the first frame already lets a balloon in.
    if ((cooldown_ -= Time::delta()) > 0) return;
    cooldown_ = Random().Range(0.5f, 2.f);
    const Node made = Node::Instantiate(balloon, node());
    made.SetScale(Random().Range(0.5f, 1.f));
    // With a mass of 0.35 this gives roughly 1.4 to 2.9 units a second to the right.
    made.Get<Body2D>().AddImpulse({Random().Range(0.5f, 1.f), 0});
    made.SetPosition(limitBox.min + limitBox.size * Vec2{Random().Value(), Random().Value()});
    made.Destroy(kBalloonSeconds);
}

void Shooting::OnStarted() {
    kit::BeginStimulation();
    kit::RunGameClock(node(), kGameSeconds, kit::GameOverAt::SecondAfterZero);
}

void Shooting::OnFrame() {
    if (Input().KeyDown(Key::A)) mark.Get<Image>().sprite = "mark_red";
    if (Input().KeyDown(Key::S)) mark.Get<Image>().sprite = "mark_green";
    // With a gamepad in use the pointer is ignored, and while the interface has the joystick the
    // mark neither moves nor shoots.
    if (!JoystickWatcher::IsUseJoySticks) {
        mark.At(ScreenToLocal(mark.parent(), Input().pointer()));
        if (Input().PointerDown()) Shoot();
    } else if (!QZController::UI->IsActiveJoyStick) {
        SteerByGamepad();
        if (Input().PadDown(0)) Shoot();
    }
}

void Shooting::SteerByGamepad() {
    using Pad = JoystickWatcher;
    // Each axis falls back by itself: the X or Y value counts only where the H or V value is zero,
    // and Y is turned over.
    const Vec2 way{Pad::HValue != 0 ? Pad::HValue : Pad::XValue, Pad::VValue != 0 ? Pad::VValue : -Pad::YValue};
    mark.At(mark.anchoredPosition() + way * kMarkSpeed * Time::delta());
}

void Shooting::Shoot() {
    const Node balloon = Physics2D::NodeAt(Vec2(mark.position()));
    if (!balloon || !balloon.TryGet<BallAction>()) return;
    // The burst hangs on this node, not on the balloon, so it outlives the balloon destroyed
    // below.
    Node::Instantiate(Burst, node()).SetPosition(Vec2(balloon.position()) + Vec2{0, 0.5f});
    kit::PlayEffect("sfx/pop");
    balloon.Destroy();
    score_.Add(kPoints);
}

}  // namespace orvanta::balloons
