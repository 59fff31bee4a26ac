/*
 * Gives a balloon a random sprite and moves it in two ways at once: a tween takes it to y 10 and
 * shrinks it to nothing within 14 seconds, while impulses on its body follow its status. OnEnabled
 * reads both the sprites and the status, so they have to be set before the balloon is enabled.
 */
#include "ball_action.h"

#include "engine/physics/physics_2d.h"

namespace orvanta::Games_tss_005 {
namespace {

constexpr float kFlightSeconds = 14, kTopY = 10, kDepth = 50;
constexpr float kPush = 1.8f, kSwaySeconds = 1.5f;

float Strength() { return Random().Range(0.5f, 1.5f); }

}  // namespace

void BallAction::OnEnabled() {
    using enum MoveType;
    node().Get<SpriteRenderer>().sprite = Random().Pick(colorBall);
    switch (status) {
        case StopMove: break;
        case MoveUp:
            node().Get<Body2D>().gravityScale = 0;
            Start(PushOnce({Random().Range(-1.f, 1.f), Random().Value()}));
            break;
        case MoveDown: Start(PushOnce({0, -kPush * Strength()})); break;
        case MoveLeft: Start(PushOnce({-kPush * Strength(), 0})); break;
        case MoveRight: Start(PushOnce({kPush * Strength(), 0})); break;
        case MoveUpAndDown: Start(Sway({0, 1.2f}, {0, -1.5f})); break;
        case MoveLeftAndRight: Start(Sway({-1.3f, 0}, {kPush, 0})); break;
    }
}

void BallAction::OnStarted() {
    node().SetLocalPosition(Vec3{Vec2(node().localPosition()), kDepth});
    Tween(node())
        .Scale(0, kFlightSeconds)
        .And()
        .Value(node().position().y, kTopY, kFlightSeconds, [ball = node()](float y) {
            // x is read back from the balloon on each step, so that sideways pushes survive the
            // climb; y is the tween's alone.
            ball.SetPosition(Vec2{ball.position().x, y});
        });
}

Routine BallAction::PushOnce(Vec2 impulse) {
    co_await NextFrame();
    node().Get<Body2D>().AddImpulse(impulse);
}

Routine BallAction::Sway(Vec2 there, Vec2 back) {
    while (true) {
        // One strength serves both pushes of a round, but they do not cancel out: sideways at
        // strength 1, -1.3 and then 1.8 leave 0.5 to the right, so the balloon drifts as it sways.
        const float strength = Strength();
        co_await Seconds(kSwaySeconds);
        node().Get<Body2D>().AddImpulse(there * strength);
        co_await Seconds(kSwaySeconds);
        node().Get<Body2D>().AddImpulse(back * strength);
    }
}

}  // namespace orvanta::Games_tss_005
