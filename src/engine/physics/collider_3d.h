#pragma once

#include "engine/physics/collider.h"

namespace orvanta {

/// In the units of the collider's object.
struct Shape3D {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    /// Of a box.
    Vec3 size{1};
    float radius = 0.5f;
    /// Of a capsule, from tip to tip along y.
    float height = 2;
    Vec3 offset;

    bool operator==(const Shape3D&) const = default;
};

/// A collider in space. Several below one `Body3D` make a compound body.
class Collider3D final : public ShapedCollider<Collider3D, Shape3D> {
public:
    explicit Collider3D(Shape3D shape = {});

    /// The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 worldPoint) const;
};

Collider3D& AddBoxCollider3D(Node node, Vec3 size = Vec3{1});
Collider3D& AddSphereCollider(Node node, float radius = 0.5f);
Collider3D& AddCapsuleCollider3D(Node node, float radius = 0.5f, float height = 2);
inline Collider3D& AddBoxTrigger3D(Node node, Vec3 size = Vec3{1}) { return AddBoxCollider3D(node, size).AsTrigger(); }
inline Collider3D& AddSphereTrigger(Node node, float radius = 0.5f) {
    return AddSphereCollider(node, radius).AsTrigger();
}

}  // namespace orvanta
