#pragma once

#include "engine/physics/body.h"
#include "engine/scene/time.h"

namespace orvanta {

/// A choice among the world's axes: `{.z = true}`.
struct Axes {
    bool x = false, y = false, z = false;
};
inline constexpr Axes kAllAxes{true, true, true};

/// A body in space, for `Collider3D`s. Vectors are in the world's axes and units.
class Body3D final : public Body {
public:
    Body3D();

    /// Exactly 0 at rest.
    Vec3 velocity;
    /// Degrees per second about each axis.
    Vec3 angularVelocity;
    Axes freezePosition;
    Axes freezeRotation;
    /// From the object's origin along its own axes, unscaled. Without it, the middle of the solid colliders.
    std::optional<Vec3> centerOfMass;

    float speed() const { return glm::length(velocity); }
    void Stop() { velocity = angularVelocity = {}; }

    /// A force or torque acts for the next step; an impulse changes `velocity` at once.
    void AddForce(Vec3 force) { Push(force); }
    void AddImpulse(Vec3 impulse) { velocity += VelocityFrom(impulse); }
    void AddTorque(Vec3 torque) { Twist(torque * Time::kFixedStep); }
    void AddAngularImpulse(Vec3 impulse) { Twist(impulse); }
    /// Travels there within the next step, hitting what is in the way, and stops.
    void MoveTo(Vec3 position) { GlideTo(position); }

private:
    physics::BodySetup setup() const override;
    physics::Motion motion() const override;
    void SetMotion(const physics::Motion& motion) override;
};

Body3D& AddBody3D(Node node, float gravityScale = 1);

}  // namespace orvanta
