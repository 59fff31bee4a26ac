#pragma once

#include <memory>

#include "engine/physics/internal/hull.h"

namespace orvanta::physics {

class Actor;

/// What a space knows of a collider from one showing to the next hiding. It lasts one step longer, for the exits.
struct Proxy {
    Proxy(uint64_t serial, Collider& collider, std::unique_ptr<Hull> hull);

    /// Catches up with the collider's fields and its object's place.
    void Refresh();
    /// Works out `sweep` from the movement by hand since the last step.
    void TraceHandMovement();
    /// Adds what the solver has moved.
    void TraceSolverMovement();
    void Retire();

    /// Whether the two may meet at all.
    bool Meets(const Proxy& other) const;

    /// Rises with every proxy, and puts pairs in an order that is the same in every run.
    const uint64_t serial;
    const Ref<Collider> collider;
    const Node node;
    const std::unique_ptr<Hull> hull;
    Surface surface;
    LayerMask layer = 0;
    Mat4 matrix{0};
    bool live = true;
    /// Live, at a finite place, and not part of a body that is switched off.
    bool takesPart = false;

    /// Its body's actor, if it has a body.
    Actor* owner = nullptr;
    bool dynamic = false;
    /// `matrix` as the solver has it, relative to the actor.
    Mat4 attachment{0};

    /// What the solver has yet to take in, and whether pairs have to be looked at again.
    bool reshaped = true, displaced = true, changed = true;

    /// The way that it has come in this step, unless it jumped.
    Vec3 sweep;
    Vec3 lastPosition, lastHandMove;
    bool traced = false;

    /// Whether a component listens, as of a version of the tree.
    bool heard = false;
    uint64_t heardVersion = ~uint64_t{0};
    /// Kept on retiring, for the exits.
    std::string lastName, lastTag;
};

}  // namespace orvanta::physics
