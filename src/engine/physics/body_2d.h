#pragma once

#include "engine/physics/body.h"
#include "engine/scene/time.h"

namespace orvanta {

/// A body in the x-y plane, for `Collider2D`s. Vectors are in the world's axes and units.
class Body2D final : public Body {
public:
    Body2D();

    /// Exactly 0 at rest.
    Vec2 velocity;
    /// Degrees per second, counter-clockwise.
    float angularVelocity = 0;
    bool freezeRotation = false;

    float speed() const { return glm::length(velocity); }
    void Stop() { velocity = {}, angularVelocity = 0; }

    /// A force or torque acts for the next step; an impulse changes `velocity` at once.
    void AddForce(Vec2 force) { Push({force, 0}); }
    void AddImpulse(Vec2 impulse) { velocity += Vec2(VelocityFrom({impulse, 0})); }
    void AddTorque(float torque) { AddAngularImpulse(torque * Time::kFixedStep); }
    void AddAngularImpulse(float impulse) { Twist({0, 0, impulse}); }
    /// Travels there within the next step, hitting what is in the way, and stops.
    void MoveTo(Vec2 position) { GlideTo({position, node().position().z}); }

private:
    physics::BodySetup setup() const override;
    physics::Motion motion() const override;
    void SetMotion(const physics::Motion& motion) override;
};

Body2D& AddBody2D(Node node, float gravityScale = 1);

}  // namespace orvanta
