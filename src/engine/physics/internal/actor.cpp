/*
 * Links one solver body to one object of the scene. Before a step, `Feed` compares the object's
 * matrix, the setup and the members with what the solver last got, and rebuilds, moves or keeps
 * the body; `Drive` then passes on velocity and twist. After the step, `Follow` writes pose and
 * velocity back and records them, so that the next `Feed` does not take the solver's own movement
 * for a change by the game.
 */
#include "engine/physics/internal/actor.h"

#include "engine/base/log.h"

namespace orvanta::physics {
namespace {

/// Equal but for the rounding that comes of measuring a collider from a body far from the origin.
bool Alike(const Mat4& a, const Mat4& b, float thickness, Vec3 position) {
    constexpr float kShare = 1e-3f, kRounding = 1e-6f;
    for (int axis = 0; axis < 3; ++axis)
        if (glm::distance(a[axis], b[axis]) > kShare * glm::length(a[axis])) return false;
    // The tolerance grows with distance from the origin: for a collider 0.5 thick on a body 1000
    // units out it is 0.0005 + 0.001001, about 0.0015.
    return glm::distance(a[3], b[3]) <= kShare * thickness + kRounding * (1 + glm::length(position));
}

/// What is left of a resting body's velocity is the solver's noise.
Vec3 Settled(Vec3 velocity, float noise) { return glm::length(velocity) < noise ? Vec3{} : velocity; }

}  // namespace

bool IsFinite(const Mat4& matrix) {
    return std::isfinite(glm::dot(matrix[0] + matrix[1] + matrix[2] + matrix[3], Vec4{1}));
}

void Actor::Feed(Solver& solver) {
    Body* body = body_.get();
    const Mat4& matrix = node_.localToWorld();
    // A matrix holding a NaN equals no other, so it always counts as displaced and reaches the
    // finite check below.
    const bool displaced = matrix != matrix_;
    if ((body && !body->simulated) || (displaced && !IsFinite(matrix))) {
        solverBody_.reset();
        awake_ = false;
        return;
    }
    if (displaced || !solverBody_) {
        matrix_ = matrix;
        pose_ = solver.PoseOf(node_);
    }
    const BodySetup setup = body ? body->setup() : BodySetup{};
    // `MembersReshaped` clears flags as it looks. When an earlier test skips it, `Rebuild` clears
    // them instead.
    if (!solverBody_ || stale_ || setup != setup_ || MembersReshaped()) {
        setup_ = setup;
        Rebuild(solver);
    } else if (displaced) {
        solverBody_->SetPose(pose_);
    }
    if (setup_.type != BodyType::Static) Drive(*body);
    // Static bodies never reach `Drive`, but are cleared too, so that forces do not pile up until
    // the type changes.
    if (body) body->force_ = body->angularImpulse_ = {};
}

bool Actor::MembersReshaped() {
    for (Proxy* member : members_) {
        if (!std::exchange(member->displaced, false)) continue;
        // `Rebuild` leaves an all-zero attachment on members that are not part of the solver body.
        const bool wasSolid = member->attachment != Mat4{0};
        if (member->surface.isTrigger && !wasSolid) continue;
        // Measured from the body, so moving the whole object changes nothing: body at 10 and
        // member at 12 give 2, as do 15 and 17.
        const Mat4 attachment = pose_.inverse().matrix() * member->matrix;
        if (member->reshaped || !Alike(member->attachment, attachment, member->hull->thickness(), pose_.position))
            return true;
    }
    return false;
}

void Actor::Rebuild(Solver& solver) {
    std::vector<Proxy*> solid;
    for (Proxy* member : members_) {
        member->reshaped = member->displaced = false;
        member->attachment = Mat4{0};
        if (member->surface.isTrigger || !member->takesPart) continue;
        member->attachment = pose_.inverse().matrix() * member->matrix;
        solid.push_back(member);
    }
    BodySetup setup = setup_;
    // The limit goes on a copy. In `setup_` it would differ from the body's own mass in every
    // `Feed` and cause endless rebuilding.
    setup.mass = std::max(kLeastMass, setup.mass);
    solverBody_.reset();
    solverBody_ = solver.MakeBody(setup, pose_, solid);
    stale_ = awake_ = false;
    // An empty `tuning_` differs from any tuning, so `Drive` sends it to the new body.
    tuning_.reset();
    motion_ = {};
}

void Actor::Drive(Body& body) {
    const BodyTuning tuning{body.gravityScale, std::max(0.f, body.drag), std::max(0.f, body.angularDrag)};
    if (std::exchange(tuning_, tuning) != tuning) solverBody_->Tune(tuning);

    Motion motion = body.motion();
    motion.linear += body.VelocityFrom(body.force_ * Time::kFixedStep);
    // A destination replaces velocity and force alike with the speed that covers the distance in
    // one step. Frozen axes are applied afterwards and so still hold.
    if (body.destination_) motion.linear = (*body.destination_ - pose_.position) / Time::kFixedStep;
    if (setup_.type == BodyType::Dynamic) motion = {motion.linear * setup_.freeMove, motion.angular * setup_.freeTurn};
    if (!std::isfinite(glm::dot(motion.linear + motion.angular + body.angularImpulse_, Vec3{1}))) {
        Log::Fault(node_.path() + ": a velocity or force is not a finite number");
        motion = {};
        body.angularImpulse_ = {};
    }
    if (std::exchange(motion_, motion) != motion) solverBody_->SetMotion(motion);
    if (body.angularImpulse_ != Vec3{} && setup_.type == BodyType::Dynamic) solverBody_->Twist(body.angularImpulse_);
    body.SetMotion(motion);
    awake_ = solverBody_->awake();
}

void Actor::Follow() {
    constexpr float kLinearNoise = 1e-3f, kAngularNoise = 0.1f;
    if (!solverBody_ || setup_.type == BodyType::Static) return;
    // Taken before the sleep check, so a destination never outlives its step.
    const bool arrived = std::exchange(body_->destination_, {}).has_value();
    // `awake_` dates from before the step, so a body that fell asleep during it still gets its
    // last pose.
    if (!awake_ && !solverBody_->awake()) return;

    const Pose pose = solverBody_->pose();
    const Motion motion = solverBody_->motion();
    if (pose.position != pose_.position) node_.SetPosition(pose.position);
    // The turn is added to the object's own, which may hold more than a flat solver knows of.
    const bool turns = setup_.type == BodyType::Dynamic ? setup_.freeTurn != Vec3{} : motion.angular != Vec3{};
    // A solver turn from 10 to 15 degrees about z adds 5 degrees to the object and keeps its tilt.
    if (turns && pose.rotation != pose_.rotation)
        node_.SetRotation(glm::normalize(pose.rotation * glm::conjugate(pose_.rotation) * node_.rotation()));
    pose_ = pose;
    matrix_ = node_.localToWorld();
    for (Proxy* member : members_) member->TraceSolverMovement();

    motion_ = {Settled(motion.linear, kLinearNoise), Settled(motion.angular, kAngularNoise)};
    // After a glide the body reads zero while `motion_` keeps the speed, so the next `Drive` sees
    // a difference and sends the stop.
    body_->SetMotion(arrived ? Motion{{}, motion_.angular} : motion_);
}

}  // namespace orvanta::physics
