#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/internal/solver.h"

namespace orvanta::physics {

/// Bullet puts a body's origin at its centre of mass; poses here are those of the object.
class BulletBody final : public SolverBody {
public:
    BulletBody(btDiscreteDynamicsWorld& world, const BodySetup& setup, const Pose& pose,
               std::span<Proxy* const> colliders);
    ~BulletBody() override;

    static BulletBody& Of(const btCollisionObject& object) {
        return *static_cast<BulletBody*>(object.getUserPointer());
    }

    Pose pose() const override;
    void SetPose(const Pose& pose) override;
    Motion motion() const override;
    void SetMotion(const Motion& motion) override;
    void Tune(const BodyTuning& tuning) override;
    void Twist(Vec3 angularImpulse) override;
    bool awake() const override { return body_->isActive(); }

    btRigidBody& rigidBody() const { return *body_; }
    /// The collider behind a contact point's shape index.
    Proxy& ColliderAt(int index) const { return *colliders_[colliders_.size() > 1 ? index : 0]; }
    /// A pose relative to the object, as Bullet wants it.
    btTransform FromCenter(const Pose& local) const;
    /// How many times its own thickness it may travel in that time.
    float ThicknessesIn(float seconds) const;
    /// Bullet leaves it to its user to move a kinematic body.
    void Glide(float seconds);

private:
    btCollisionShape& BuildShape(const BodySetup& setup);
    void WakeNeighbours();

    btDiscreteDynamicsWorld& world_;
    std::vector<Proxy*> colliders_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<btRigidBody> body_;
    Vec3 center_;
    float thickness_ = std::numeric_limits<float>::max();
    /// Of a kinematic body.
    Motion glide_;
};

/// Takes a joint out of the world, marks it as disabled, and wakes what it held.
void Unfasten(btDiscreteDynamicsWorld& world, btTypedConstraint& joint);

}  // namespace orvanta::physics
