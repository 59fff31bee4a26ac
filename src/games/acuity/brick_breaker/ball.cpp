#include "ball.h"

#include "games/kit/game.h"
#include "paddle.h"

namespace orvanta::brick_breaker {
namespace {

constexpr int kBallLayer = 8;
constexpr float kRadius = 0.9f, kMass = 25;
constexpr float kTopSpeed = 30, kLift = 40, kLaunchShare = 0.3f;
const Vec3 kLaunchPoints[] = {{-36, 48, 0}, {-18, 57, 0}, {18, 57, 0}, {36, 48, 0}};
/// Degrees from upright at which a ball leaves the paddle's very end.
constexpr float kSteering = 55;
/// The least share of its speed that a ball has up or down, so that it cannot go from wall to wall for ever.
constexpr float kLeastClimb = 0.25f;

}  // namespace

void Ball::OnStarted() { node().Get<Body3D>().velocity = Random().Pick(kLaunchPoints) * kLaunchShare; }

void Ball::OnFixedStep() {
    auto& body = node().Get<Body3D>();
    const float speed = body.speed();
    if (speed < kTopSpeed) body.AddForce(body.velocity);
    if (std::abs(body.velocity.y) >= speed * kLeastClimb) return;
    body.velocity.y = std::copysign(speed * kLeastClimb, body.velocity.y);
    body.velocity = Normalized(body.velocity) * speed;
}

void Ball::OnCollisionEnter(const Contact& contact) {
    auto& body = node().Get<Body3D>();
    if (contact.name == kPaddle) {
        // The paddle's face acts as a dome, which lets the player aim.
        const float offCenter = std::clamp(2 * contact.other.ToLocal(node().position()).x, -1.f, 1.f);
        if (contact.normal.y > 0) body.velocity = Vec3{Heading(90 - kSteering * offCenter) * body.speed(), 0};
        if (body.speed() < kTopSpeed) body.AddForce({0, kLift, 0});
    } else if (contact.name == "wall(1)" && body.speed() < kTopSpeed) {
        body.AddForce({0, -kLift, 0});
    }
    kit::PlayEffect("sfx/bounce");
}

Node MakeBall(const char* name, Node parent, Vec2 position) {
    const auto build = [name, position](Node ball) {
        Node picture = ball.Child("Picture");
        const auto& sprite = AddSprite(picture, name == std::string_view(kMainBall) ? "ball_main" : "ball_extra", 5);
        picture.SetScale(2 * kRadius / sprite.sprite->size().x);
        ball.At(position).SetTag(name).SetLayer(kBallLayer).Add<Ball>();
        AddSphereCollider(ball, kRadius).Elastic().Ignore(kBallLayer);
        Body3D& body = AddBody3D(ball, 0);
        body.mass = kMass;
        body.freezePosition.z = true;
        body.freezeRotation = kAllAxes;
    };
    return Node::Instantiate(build, parent).SetName(name);
}

}  // namespace orvanta::brick_breaker
