/*
 * Hands the fields of a body in space to the shared physics code and takes the resulting motion
 * back unchanged.
 */
#include "engine/physics/body_3d.h"

#include "engine/physics/internal/space.h"

namespace orvanta {
namespace {

// Turns frozen axes into factors: `{.y = true}` gives (1, 0, 1), which cancels y when multiplied
// in.
Vec3 FreeOf(Axes frozen) { return {!frozen.x, !frozen.y, !frozen.z}; }

}  // namespace

Body3D::Body3D() : Body(physics::Space3D()) {}

physics::BodySetup Body3D::setup() const {
    return {type, mass, FreeOf(freezePosition), FreeOf(freezeRotation), centerOfMass};
}

physics::Motion Body3D::motion() const { return {velocity, angularVelocity}; }

void Body3D::SetMotion(const physics::Motion& motion) {
    velocity = motion.linear;
    angularVelocity = motion.angular;
}

Body3D& AddBody3D(Node node, float gravityScale) {
    auto& body = node.Add<Body3D>();
    body.gravityScale = gravityScale;
    return body;
}

}  // namespace orvanta
