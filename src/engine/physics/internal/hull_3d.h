#pragma once

#include <optional>

#include "engine/physics/collider_3d.h"
#include "engine/physics/internal/hull.h"

namespace orvanta::physics {

/// All points within `radius` of a core box. A box has no radius, a sphere no core, and a capsule a line for its core.
class Hull3D final : public Hull {
public:
    Hull3D() = default;
    Hull3D(const Shape3D& shape, const Mat4& matrix) : shape_(shape) { Place(matrix); }

    bool Reshape(const Collider& collider) override;
    void Place(const Mat4& matrix) override;
    bool Touches(const Hull& other, Vec3 shift = {}, float gap = 0) const override;

    Shape3D::Kind kind() const { return shape_.kind; }
    const Pose& pose() const { return pose_; }
    /// Half the size of the core.
    Vec3 core() const { return core_; }
    float radius() const { return radius_; }

    Vec3 ClosestPoint(Vec3 point) const;
    /// Sends a ball, or with radius 0 a point, along a ray whose direction has length 1.
    std::optional<RayHit> Cast(const Ray& ray, float ballRadius, float length) const;

private:
    Shape3D shape_;
    Pose pose_;
    Vec3 core_;
    float radius_ = 0;
};

}  // namespace orvanta::physics
