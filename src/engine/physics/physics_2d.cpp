/*
 * Answers overlap, ray and line queries in the plane by building a probe or a ray and handing it
 * to the 2D space, which tests it against the hulls on the masked layers. The overlaps share one
 * helper that orders by z. The single-hit casts go through `RaycastAll`, whose nearest-first order
 * lets them take the front. Nothing is kept between calls.
 */
#include "engine/physics/physics_2d.h"

#include "engine/physics/internal/hull_2d.h"
#include "engine/physics/internal/space.h"

namespace orvanta {
namespace {

using physics::Hull2D;
using physics::Space2D;

std::vector<Collider2D*> Overlap(const Shape2D& shape, Vec2 center, float degrees, LayerMask mask) {
    const physics::Pose pose{{center, 0}, FromEuler({0, 0, degrees})};
    auto found = Space2D().Overlapping<Collider2D>(Hull2D(shape, pose.matrix()), mask);
    // The space returns the newest first, and a stable sort keeps that order among equal z:
    // colliders at z 1, 0, 1 come out as 0, the newer 1, the older 1.
    std::ranges::stable_sort(found, {}, [](const Collider2D* collider) { return collider->node().position().z; });
    return found;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPoint(Vec2 point, LayerMask mask) { return OverlapCircle(point, 0, mask); }

std::vector<Collider2D*> Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return Overlap({.kind = Shape2D::Kind::Circle, .radius = radius}, center, 0, mask);
}

std::vector<Collider2D*> Physics2D::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
    return Overlap({.size = size}, center, degrees, mask);
}

Node Physics2D::NodeAt(Vec2 point, LayerMask mask) {
    const auto found = OverlapPoint(point, mask);
    return found.empty() ? Node{} : found.front()->node();
}

std::vector<RayHit> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    const Ray ray{{origin, 0}, {Normalized(direction), 0}};
    return Space2D().Hits<Hull2D>(mask, [&](const Hull2D& hull) { return hull.Cast(ray, length); });
}

std::optional<RayHit> Physics2D::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    return physics::First(RaycastAll(origin, direction, length, mask));
}

std::optional<RayHit> Physics2D::Linecast(Vec2 from, Vec2 to, LayerMask mask) {
    // `RaycastAll` normalises the direction, so the length has to carry the distance: (0, 0) to
    // (3, 4) casts along (0.6, 0.8) for 5.
    return Raycast(from, to - from, glm::distance(from, to), mask);
}

std::optional<RayHit> Physics2D::LinecastFromInside(Vec2 from, Vec2 to, LayerMask mask) {
    const auto inside = OverlapPoint(from, mask);
    if (inside.empty()) return Linecast(from, to, mask);
    return RayHit{.node = inside.front()->node(),
                  .collider = inside.front(),
                  .point = {from, 0},
                  .normal = {-Normalized(to - from), 0}};
}

std::vector<RayHit> Physics2D::Pierce(const Ray& ray, LayerMask mask) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    return Space2D().Hits<Hull2D>(mask, [&](const Hull2D& hull) { return hull.Pierce(unit); });
}

}  // namespace orvanta
