#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace orvanta {

/// In the units of the collider's object, so in canvas pixels on a canvas.
struct Shape2D {
    enum class Kind { Box, Circle, Capsule, Edge, Polygon };

    Kind kind = Kind::Box;
    /// Of a box, or of a capsule, which is round at the ends of its longer side. Zero: the object's rectangle.
    Vec2 size;
    float radius = 0.5f;
    /// The line of an edge, or the outline of a polygon, which may be concave.
    std::vector<Vec2> points;
    Vec2 offset;

    bool operator==(const Shape2D&) const = default;
};

/// A collider in the x-y plane; z plays no part.
class Collider2D final : public ShapedCollider<Collider2D, Shape2D> {
public:
    explicit Collider2D(Shape2D shape = {});

    bool Contains(Vec2 worldPoint) const;
    /// Around the shape, in the world.
    Rect bounds() const;
};

Collider2D& AddBoxCollider(Node node, Vec2 size = {});
Collider2D& AddCircleCollider(Node node, float radius);
Collider2D& AddCapsuleCollider(Node node, Vec2 size = {});
Collider2D& AddEdgeCollider(Node node, std::vector<Vec2> points);
Collider2D& AddPolygonCollider(Node node, std::vector<Vec2> points);
inline Collider2D& AddBoxTrigger(Node node, Vec2 size = {}) { return AddBoxCollider(node, size).AsTrigger(); }
inline Collider2D& AddCircleTrigger(Node node, float radius) { return AddCircleCollider(node, radius).AsTrigger(); }

}  // namespace orvanta
