#pragma once

#include <string>

#include "engine/scene/event.h"

namespace orvanta {

class Collider;

/// Two colliders that touch, as one of them sees it.
struct Contact {
    /// The object of the other collider. **It may be gone in an exit**, which is why its name and tag come along.
    Node other;
    std::string name;
    std::string tag;
    Ref<Collider> otherCollider;
    Ref<Collider> ownCollider;

    // Only for collisions:

    /// The middle of the touching face.
    Vec3 point;
    /// Away from the other collider: up, for what lands on a floor.
    Vec3 normal;
    /// The other's velocity less one's own, before the bounce.
    Vec3 relativeVelocity;
    /// How many faces touch; `point` and `normal` are those of the first.
    int faceCount = 0;
};

/// For a component that wants to hear of the colliders on its object, or of all colliders of its object's body.
///
/// Within a fixed step all exits come first, then enters, then stays. Every enter has its exit, also when the other
/// side is destroyed, hidden or switched off; only a hidden object hears nothing. A handler may change anything.
class ContactListener {
public:
    /// At least one of the two colliders is a trigger. Neither needs a body.
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    /// Both colliders are solid, and at least one has a dynamic body.
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}

protected:
    ~ContactListener() = default;
};

/// The same for lambdas, on every collider and body.
struct ContactEvents {
    Event<const Contact&> onTriggerEnter, onTriggerStay, onTriggerExit;
    Event<const Contact&> onCollisionEnter, onCollisionStay, onCollisionExit;
};

}  // namespace orvanta
