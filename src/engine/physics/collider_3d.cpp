/*
 * Builds colliders in space and finds the closest point on one, using a temporary hull made from
 * the present fields and matrix.
 */
#include "engine/physics/collider_3d.h"

#include "engine/physics/internal/hull_3d.h"
#include "engine/physics/internal/space.h"

namespace orvanta {

Collider3D::Collider3D(Shape3D shape) : ShapedCollider(physics::Space3D(), shape) {}

Vec3 Collider3D::ClosestPoint(Vec3 worldPoint) const {
    return physics::Hull3D(*this, node().localToWorld()).ClosestPoint(worldPoint);
}

Collider3D& AddBoxCollider3D(Node node, Vec3 size) { return node.Add<Collider3D>(Shape3D{.size = size}); }

Collider3D& AddSphereCollider(Node node, float radius) {
    return node.Add<Collider3D>(Shape3D{.kind = Shape3D::Kind::Sphere, .radius = radius});
}

// `height` includes both round ends: radius 0.5 and height 2 leave a straight middle of 1.
Collider3D& AddCapsuleCollider3D(Node node, float radius, float height) {
    return node.Add<Collider3D>(Shape3D{.kind = Shape3D::Kind::Capsule, .radius = radius, .height = height});
}

}  // namespace orvanta
