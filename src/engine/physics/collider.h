#pragma once

#include "engine/physics/contact.h"

namespace orvanta {

namespace physics {
struct Proxy;
class Space;
}  // namespace physics

/// How a collider meets others.
struct Surface {
    /// A trigger reports what overlaps it and stops nothing.
    bool isTrigger = false;
    /// Between two colliders the geometric mean counts, so 0 on either means none.
    float friction = 0.4f;
    /// 0..1; between two colliders the larger counts.
    float bounciness = 0;
    /// Two colliders meet only if each has the layer of the other's object here.
    LayerMask collidesWith = kAllLayers;

    bool operator==(const Surface&) const = default;
};

/// What `Collider2D` and `Collider3D` share. A collider follows its object's place, turn and scale, and belongs to the
/// nearest body on or above that object; without one it stands still or is moved by hand. Fields may change at any
/// time.
///
/// Steady movement by hand is traced from step to step, so a fast bullet misses no trigger. A single jump is not:
/// a figure that is put back to its start sets off nothing on the way.
class Collider : public Component, public Surface, public ContactEvents {
protected:
    explicit Collider(physics::Space& space) : space_(space) {}

private:
    void OnEnabled() final;
    void OnDisabled() final;

    physics::Space& space_;
    physics::Proxy* proxy_ = nullptr;
};

/// A collider with the fields of a shape, and setters for chains: `AddCircleCollider(ball, 0.2f).Elastic()`.
template <class Self, class Shape>
class ShapedCollider : public Collider, public Shape {
public:
    Self& AsTrigger() {
        isTrigger = true;
        return self();
    }
    /// Bounces without loss and without friction.
    Self& Elastic() {
        bounciness = 1;
        friction = 0;
        return self();
    }
    Self& Offset(decltype(Shape::offset) offset) {
        Shape::offset = offset;
        return self();
    }
    Self& Ignore(int layer) {
        collidesWith &= ~MaskOf(layer);
        return self();
    }

protected:
    ShapedCollider(physics::Space& space, Shape shape) : Collider(space), Shape(std::move(shape)) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};

/// Where a ray meets a collider.
struct RayHit {
    Node node;
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// A ray length beyond every scene.
inline constexpr float kEndlessRay = 1e5f;

}  // namespace orvanta
