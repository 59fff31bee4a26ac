#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/internal/hull.h"

class b2Shape;

namespace orvanta::physics {

/// A flat shape, cut into convex pieces.
class Hull2D final : public Hull {
public:
    /// A circle (one point and a radius), a line (two points), a triangle or a quadrilateral.
    struct Piece {
        std::array<Vec2, 4> points;
        int count = 0;
        float radius = 0;

        /// Hands `use` the piece as a shape of Box2D, unless it is too small to be one.
        void AsShape(const std::function<void(const b2Shape&)>& use) const;
    };

    Hull2D() = default;
    Hull2D(const Shape2D& shape, const Mat4& matrix);

    bool Reshape(const Collider& collider) override;
    void Place(const Mat4& matrix) override;
    bool Touches(const Hull& other, Vec3 shift = {}, float gap = 0) const override;

    const std::vector<Piece>& pieces() const { return placed_; }
    bool Contains(Vec2 point) const;
    /// Both take a ray with a direction of length 1.
    std::optional<RayHit> Cast(const Ray& ray, float length) const;
    std::optional<RayHit> Pierce(const Ray& ray) const;

private:
    void Cut();

    Shape2D shape_;
    std::vector<Piece> local_, placed_;
    float z_ = 0;
};

}  // namespace orvanta::physics
