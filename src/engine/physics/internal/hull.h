#pragma once

#include <limits>

#include "engine/physics/collider.h"

namespace orvanta::physics {

struct Pose {
    Vec3 position;
    Quat rotation{1, 0, 0, 0};

    Mat4 matrix() const { return glm::translate(Mat4{1}, position) * glm::mat4_cast(rotation); }
    Pose inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
    Pose operator*(const Pose& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    bool operator==(const Pose&) const = default;
};

/// Along the world's axes; empty at first.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Overlaps(const Bounds& other) const {
        return min.y <= other.max.y && other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z &&
               min.x <= other.max.x && other.min.x <= max.x;
    }
};

/// A collider's shape at a place. Triggers and queries need nothing else, so they work without a solver.
class Hull {
public:
    virtual ~Hull() = default;

    /// Takes on the collider's shape; true when that is a change, which takes effect with the next `Place`.
    virtual bool Reshape(const Collider& collider) = 0;
    virtual void Place(const Mat4& matrix) = 0;
    /// Whether this hull, moved by `shift`, comes within `gap` of another of its own kind.
    virtual bool Touches(const Hull& other, Vec3 shift = {}, float gap = 0) const = 0;

    const Bounds& bounds() const { return bounds_; }
    /// The width at the narrowest.
    float thickness() const { return thickness_; }

protected:
    /// Nearer than this is touching.
    static constexpr float kTouch = 1e-5f;

    Bounds bounds_;
    float thickness_ = 0;
};

}  // namespace orvanta::physics
