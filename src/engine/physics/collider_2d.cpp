/*
 * Builds flat colliders and answers questions about their outline. `Contains` and `bounds` each
 * make a temporary hull from the collider's present fields and its object's present matrix, so a
 * change shows at once, without waiting for a physics step. The price is a new hull for every
 * call.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/internal/hull_2d.h"
#include "engine/physics/internal/space.h"

namespace orvanta {
namespace {

physics::Hull2D HullOf(const Collider2D& collider) {
    physics::Hull2D hull;
    hull.Reshape(collider);
    hull.Place(collider.node().localToWorld());
    return hull;
}

}  // namespace

Collider2D::Collider2D(Shape2D shape) : ShapedCollider(physics::Space2D(), std::move(shape)) {}

bool Collider2D::Contains(Vec2 worldPoint) const { return HullOf(*this).Contains(worldPoint); }

Rect Collider2D::bounds() const {
    const physics::Bounds around = HullOf(*this).bounds();
    // The corners become a corner and a size: from (1, 2) to (4, 6) gives (1, 2) and (3, 4).
    return {around.min, around.max - around.min};
}

Collider2D& AddBoxCollider(Node node, Vec2 size) { return node.Add<Collider2D>(Shape2D{.size = size}); }

Collider2D& AddCircleCollider(Node node, float radius) {
    return node.Add<Collider2D>(Shape2D{.kind = Shape2D::Kind::Circle, .radius = radius});
}

Collider2D& AddCapsuleCollider(Node node, Vec2 size) {
    return node.Add<Collider2D>(Shape2D{.kind = Shape2D::Kind::Capsule, .size = size});
}

Collider2D& AddEdgeCollider(Node node, std::vector<Vec2> points) {
    return node.Add<Collider2D>(Shape2D{.kind = Shape2D::Kind::Edge, .points = std::move(points)});
}

Collider2D& AddPolygonCollider(Node node, std::vector<Vec2> points) {
    return node.Add<Collider2D>(Shape2D{.kind = Shape2D::Kind::Polygon, .points = std::move(points)});
}

}  // namespace orvanta
