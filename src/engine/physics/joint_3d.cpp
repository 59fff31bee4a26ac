/*
 * A joint signs in to the 3D space while enabled; `AddJoint` may set fields after adding, because
 * the space reads them at its next step.
 */
#include "engine/physics/joint_3d.h"

#include "engine/physics/internal/space.h"

namespace orvanta {

void Joint3D::OnEnabled() { physics::Space3D().Add(*this); }

void Joint3D::OnDisabled() { physics::Space3D().Remove(*this); }

Joint3D& AddJoint(Node node, Joint3D::Kind kind, Ref<Body3D> connected, Vec3 anchor) {
    auto& joint = node.Add<Joint3D>();
    joint.kind = kind;
    joint.connected = connected;
    joint.anchor = anchor;
    return joint;
}

}  // namespace orvanta
