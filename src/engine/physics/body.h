#pragma once

#include <optional>

#include "engine/physics/contact.h"

namespace orvanta {

namespace physics {
class Actor;
class Space;
struct BodySetup;
struct Motion;
}  // namespace physics

/// World units per second squared, downwards.
inline constexpr float kGravity = 9.81f;

enum class BodyType {
    /// Moved by gravity, forces and what it hits.
    Dynamic,
    /// Moved by its velocity alone; pushes dynamic bodies.
    Kinematic,
    Static,
};

/// What `Body2D` and `Body3D` share. A body moves its object, with all colliders on and below it, in every fixed step.
/// Fields may change at any time, and placing the object by hand puts the body there. Hiding stops it.
class Body : public Component, public ContactEvents {
public:
    BodyType type = BodyType::Dynamic;
    /// While false, the body hangs still and its colliders meet nothing; queries still find them.
    bool simulated = true;
    float mass = 1;
    /// On an overlay canvas, whose world unit is a pixel, 100 gives a natural fall.
    float gravityScale = 1;
    /// Speed falls to 1/e in 1/`drag` seconds.
    float drag = 0;
    float angularDrag = 0.05f;

protected:
    explicit Body(physics::Space& space) : space_(space) {}

    /// The change of velocity that an impulse makes.
    Vec3 VelocityFrom(Vec3 impulse) const;
    /// Both wait for the next step.
    void Push(Vec3 force);
    void Twist(Vec3 angularImpulse);
    void GlideTo(Vec3 position) { destination_ = position; }

private:
    friend class physics::Actor;

    virtual physics::BodySetup setup() const = 0;
    virtual physics::Motion motion() const = 0;
    virtual void SetMotion(const physics::Motion& motion) = 0;

    void OnEnabled() final;
    void OnDisabled() final;

    physics::Space& space_;
    physics::Actor* actor_ = nullptr;
    Vec3 force_;
    Vec3 angularImpulse_;
    std::optional<Vec3> destination_;
};

}  // namespace orvanta
