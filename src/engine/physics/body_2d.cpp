/*
 * Translates between the flat body's fields and the three-dimensional terms of the shared physics
 * code: `velocity` fills x and y, and `angularVelocity` is the turn about z.
 */
#include "engine/physics/body_2d.h"

#include "engine/physics/internal/space.h"

namespace orvanta {

Body2D::Body2D() : Body(physics::Space2D()) {}

physics::BodySetup Body2D::setup() const {
    return {.type = type, .mass = mass, .freeTurn = {0, 0, freezeRotation ? 0 : 1}};
}

physics::Motion Body2D::motion() const { return {{velocity, 0}, {0, 0, angularVelocity}}; }

void Body2D::SetMotion(const physics::Motion& motion) {
    velocity = motion.linear;
    angularVelocity = motion.angular.z;
}

Body2D& AddBody2D(Node node, float gravityScale) {
    auto& body = node.Add<Body2D>();
    body.gravityScale = gravityScale;
    return body;
}

}  // namespace orvanta
