/*
 * Gathers forces and twists until a step takes them, and ties the body's entry in its space to
 * being enabled.
 */
#include "engine/physics/body.h"

#include "engine/physics/internal/space.h"

namespace orvanta {

Vec3 Body::VelocityFrom(Vec3 impulse) const {
    // A mass of 0 or less counts as `kLeastMass`, so the division stays finite.
    return type == BodyType::Dynamic ? impulse / std::max(mass, physics::kLeastMass) : Vec3{};
}

void Body::Push(Vec3 force) {
    if (simulated) force_ += force;
}

void Body::Twist(Vec3 angularImpulse) {
    if (simulated) angularImpulse_ += angularImpulse;
}

void Body::OnEnabled() { actor_ = &space_.Add(*this); }

void Body::OnDisabled() {
    if (actor_) space_.Remove(*std::exchange(actor_, nullptr));
    SetMotion({});
    force_ = angularImpulse_ = {};
    destination_.reset();
}

}  // namespace orvanta
