#pragma once

#include "engine/physics/internal/solver.h"

namespace orvanta::physics {

/// Keeps one body of the solver in step with the scene: a `Body` and its colliders, or a solid collider without one.
class Actor {
public:
    explicit Actor(Body& body) : body_(body), node_(body.node()) {}
    explicit Actor(Proxy& alone) : node_(alone.node), members_{&alone} {}

    Node node() const { return node_; }
    /// Null for a collider without one, and once the body is switched off.
    Body* body() const { return body_.get(); }
    void Retire() { body_ = {}; }

    /// Regrouping lists the members afresh, and says when they are others than before.
    void ClearMembers() { members_.clear(); }
    void AddMember(Proxy& member) { members_.push_back(&member); }
    void MembersChanged() { stale_ = true; }

    /// Before a step: hands the solver what the game has changed.
    void Feed(Solver& solver);
    /// After a step: moves the object, and tells the body its velocity.
    void Follow();

    /// Null while the body is not simulated.
    SolverBody* solverBody() const { return solverBody_.get(); }
    const Pose& pose() const { return pose_; }
    bool awake() const { return awake_; }

private:
    bool MembersReshaped();
    void Rebuild(Solver& solver);
    void Drive(Body& body);

    Ref<Body> body_;
    Node node_;
    std::vector<Proxy*> members_;
    std::unique_ptr<SolverBody> solverBody_;
    bool stale_ = true;
    bool awake_ = false;

    // As the solver has them.
    BodySetup setup_;
    std::optional<BodyTuning> tuning_;
    Motion motion_;
    Pose pose_;
    Mat4 matrix_{0};
};

/// False when a number is infinite or not a number, which a solver would not survive.
bool IsFinite(const Mat4& matrix);

}  // namespace orvanta::physics
