#pragma once

#include <optional>
#include <vector>

#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"

namespace orvanta {

/// Queries in the x-y plane. They see every shown collider, triggers too, as it is at this moment.
struct Physics2D {
    /// Overlaps come nearest first by z, and then the newest first.
    static std::vector<Collider2D*> OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
    static std::vector<Collider2D*> OverlapBox(Vec2 center, Vec2 size, float degrees = 0, LayerMask mask = kAllLayers);
    /// The object of the first collider at a point; empty when there is none.
    static Node NodeAt(Vec2 point, LayerMask mask = kAllLayers);

    /// Rays pass through a collider in which they start. Hits come nearest first.
    static std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length = kEndlessRay,
                                          LayerMask mask = kAllLayers);
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length = kEndlessRay,
                                         LayerMask mask = kAllLayers);
    static std::optional<RayHit> Linecast(Vec2 from, Vec2 to, LayerMask mask = kAllLayers);
    /// As `Linecast`, except that a collider in which the line starts is its hit: at `from`, at distance 0, with the
    /// normal against the line.
    static std::optional<RayHit> LinecastFromInside(Vec2 from, Vec2 to, LayerMask mask = kAllLayers);
    /// The colliders that a ray in space, such as a camera's, pierces at their objects' z.
    static std::vector<RayHit> Pierce(const Ray& ray, LayerMask mask = kAllLayers);
};

}  // namespace orvanta
