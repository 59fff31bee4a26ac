#pragma once

#include <optional>
#include <vector>

#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/joint_3d.h"

namespace orvanta {

/// Queries in space. They see every shown collider, triggers too, as it is at this moment.
struct Physics3D {
    /// Overlaps come newest first.
    static std::vector<Collider3D*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);
    static std::vector<Collider3D*> OverlapBox(Vec3 center, Vec3 size, Quat rotation = {1, 0, 0, 0},
                                               LayerMask mask = kAllLayers);

    /// Rays pass through a collider in which they start. Hits come nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float length = kEndlessRay, LayerMask mask = kAllLayers);
    static std::optional<RayHit> Raycast(const Ray& ray, float length = kEndlessRay, LayerMask mask = kAllLayers);
    /// The first collider that a ball meets on its way along the ray; `distance` is how far its centre gets.
    static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float length = kEndlessRay,
                                            LayerMask mask = kAllLayers);
};

}  // namespace orvanta
