#pragma once

#include "engine/physics/body_3d.h"

namespace orvanta {

/// Ties the body of its object to another, as the two stand at the joint's first step. Tied bodies do not collide.
/// The joint lets go when either body is gone; to change its fields later, switch it off and on.
class Joint3D final : public Component {
public:
    enum class Kind { Ball, Hinge, Fixed };

    Kind kind = Kind::Ball;
    /// Empty: the world.
    Ref<Body3D> connected;
    /// The pivot, and a hinge's axis, in the object's own space.
    Vec3 anchor;
    Vec3 axis{0, 0, 1};

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

Joint3D& AddJoint(Node node, Joint3D::Kind kind, Ref<Body3D> connected = {}, Vec3 anchor = {});

}  // namespace orvanta
