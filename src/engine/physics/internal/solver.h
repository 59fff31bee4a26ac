#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/internal/proxy.h"
#include "engine/physics/joint_3d.h"

namespace orvanta::physics {

inline constexpr float kLeastMass = 1e-4f;

/// Below this speed of approach there is no bounce, so that things come to rest; a fully elastic one always bounces.
inline float LeastBounceSpeed(float bounciness) { return bounciness < 1 ? 0.5f : 0; }

/// Takes the solver's noise out of a normal, so that a floor's is exactly up.
inline Vec3 Squared(Vec3 normal) {
    constexpr float kNoise = 2e-3f;
    return Normalized(glm::mix(normal, Vec3{}, glm::lessThan(glm::abs(normal), Vec3{kNoise})));
}

/// What cannot change without making a solver's body anew.
struct BodySetup {
    BodyType type = BodyType::Static;
    float mass = 1;
    /// 1 for each free axis, 0 for a frozen one.
    Vec3 freeMove{1}, freeTurn{1};
    std::optional<Vec3> centerOfMass;

    bool operator==(const BodySetup&) const = default;
};

/// What can.
struct BodyTuning {
    float gravityScale = 0, drag = 0, angularDrag = 0;

    bool operator==(const BodyTuning&) const = default;
};

struct Motion {
    Vec3 linear;
    /// Degrees per second.
    Vec3 angular;

    bool operator==(const Motion&) const = default;
};

/// One point at which two solid colliders have touched during a step.
struct TouchPoint {
    Proxy* a;
    Proxy* b;
    Vec3 point;
    /// Both as `a` sees them; see `Contact`.
    Vec3 normal, relativeVelocity;
};

/// A body inside a solver. Whatever changes it, or ends it, wakes it and its neighbours.
class SolverBody {
public:
    virtual ~SolverBody() = default;

    virtual Pose pose() const = 0;
    virtual void SetPose(const Pose& pose) = 0;
    virtual Motion motion() const = 0;
    virtual void SetMotion(const Motion& motion) = 0;
    virtual void Tune(const BodyTuning& tuning) = 0;
    virtual void Twist(Vec3 angularImpulse) = 0;
    virtual bool awake() const = 0;
};

/// A joint inside a solver. It lets go when either of its bodies ends.
class SolverJoint {
public:
    virtual ~SolverJoint() = default;
    virtual bool holds() const = 0;
};

/// Moves bodies and keeps solid colliders apart. It knows nothing of triggers, queries or events.
class Solver {
public:
    virtual ~Solver() = default;

    /// An object's pose, as far as this solver can represent it.
    virtual Pose PoseOf(Node node) const = 0;
    /// Each collider stands at its `attachment`.
    virtual std::unique_ptr<SolverBody> MakeBody(const BodySetup& setup, const Pose& pose,
                                                 std::span<Proxy* const> colliders) = 0;
    /// The frames are relative to each body, or to the world where `b` is null; a hinge turns about their z axis.
    /// Null from a solver without joints.
    virtual std::unique_ptr<SolverJoint> MakeJoint(Joint3D::Kind, SolverBody& /*a*/, const Pose& /*frameA*/,
                                                   SolverBody* /*b*/, const Pose& /*frameB*/) {
        return nullptr;
    }
    /// Reports the touches of the bodies that are awake.
    virtual void Step(float seconds, std::vector<TouchPoint>& touches) = 0;
};

std::unique_ptr<Solver> MakeSolver2D();
std::unique_ptr<Solver> MakeSolver3D();

}  // namespace orvanta::physics
