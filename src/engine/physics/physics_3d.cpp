/*
 * Turns sphere and box overlaps into a probe hull, and ray and ball casts into a unit ray, and
 * lets the 3D space test them. The overlaps share one helper and the casts another; single-hit
 * casts take the front of its nearest-first list.
 */
#include "engine/physics/physics_3d.h"

#include "engine/physics/internal/hull_3d.h"
#include "engine/physics/internal/space.h"

namespace orvanta {
namespace {

using physics::Hull3D;
using physics::Space3D;

std::vector<Collider3D*> Overlap(const Shape3D& shape, const physics::Pose& pose, LayerMask mask) {
    return Space3D().Overlapping<Collider3D>(Hull3D(shape, pose.matrix()), mask);
}

// A plain ray is a cast with radius 0. Normalising here makes `length` count world units whatever
// the direction's length: (0, 0, 2) with length 4 reaches 4, not 8.
std::vector<RayHit> Cast(const Ray& ray, float radius, float length, LayerMask mask) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    return Space3D().Hits<Hull3D>(mask, [&](const Hull3D& hull) { return hull.Cast(unit, radius, length); });
}

}  // namespace

std::vector<Collider3D*> Physics3D::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    return Overlap({.kind = Shape3D::Kind::Sphere, .radius = radius}, {center}, mask);
}

std::vector<Collider3D*> Physics3D::OverlapBox(Vec3 center, Vec3 size, Quat rotation, LayerMask mask) {
    return Overlap({.size = size}, {center, rotation}, mask);
}

std::vector<RayHit> Physics3D::RaycastAll(const Ray& ray, float length, LayerMask mask) {
    return Cast(ray, 0, length, mask);
}

std::optional<RayHit> Physics3D::Raycast(const Ray& ray, float length, LayerMask mask) {
    return physics::First(Cast(ray, 0, length, mask));
}

std::optional<RayHit> Physics3D::SphereCast(const Ray& ray, float radius, float length, LayerMask mask) {
    return physics::First(Cast(ray, radius, length, mask));
}

}  // namespace orvanta
