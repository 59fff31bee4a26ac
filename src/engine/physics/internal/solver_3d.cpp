#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/bullet_body.h"
#include "engine/physics/internal/bullet_math.h"

namespace orvanta::physics {
namespace {

class BulletJoint final : public SolverJoint {
public:
    BulletJoint(btDiscreteDynamicsWorld& world, std::unique_ptr<btTypedConstraint> joint)
        : world_(world), joint_(std::move(joint)) {
        world_.addConstraint(joint_.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
        joint_->getRigidBodyA().activate();
    }
    ~BulletJoint() override {
        if (holds()) Unfasten(world_, *joint_);
    }

    bool holds() const override { return joint_->isEnabled(); }

private:
    btDiscreteDynamicsWorld& world_;
    std::unique_ptr<btTypedConstraint> joint_;
};

/// A world that applies our surfaces to each contact point before it is solved, and notes it.
class ContactWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// Bullet's own continuous collision swallows the bounce. Instead the step is cut so fine that nothing goes
    /// further than a quarter of its own thickness at a time.
    void Step(float seconds, std::vector<TouchPoint>& touches) {
        constexpr float kPartsPerThickness = 4, kMostParts = 128;
        float furthest = 0;
        ForEachAwake([&](BulletBody& body) { furthest = std::max(furthest, body.ThicknessesIn(seconds)); });
        const int parts = CeilToInt(std::clamp(furthest * kPartsPerThickness, 1.f, kMostParts));
        const float partSeconds = seconds / static_cast<float>(parts);
        touches_ = &touches;
        for (int part = 0; part < parts; ++part) {
            ForEachAwake([&](BulletBody& body) { body.Glide(partSeconds); });
            stepSimulation(partSeconds, 0);
        }
    }

private:
    void ForEachAwake(const auto& visit) {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
            if (m_nonStaticRigidBodies[i]->isActive()) visit(BulletBody::Of(*m_nonStaticRigidBodies[i]));
    }

    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(i);
            const BulletBody &a = BulletBody::Of(*manifold.getBody0()), &b = BulletBody::Of(*manifold.getBody1());
            if (!a.awake() && !b.awake()) continue;
            for (int j = manifold.getNumContacts() - 1; j >= 0; --j)
                if (!Prepare(a, b, manifold.getContactPoint(j))) manifold.removeContactPoint(j);
        }
    }

    /// False for colliders that pass through each other.
    bool Prepare(const BulletBody& bodyA, const BulletBody& bodyB, btManifoldPoint& point) {
        Proxy &a = bodyA.ColliderAt(point.m_index0), &b = bodyB.ColliderAt(point.m_index1);
        if (!a.Meets(b)) return false;

        const btVector3& where = point.getPositionWorldOnB();
        const auto velocityOf = [&where](const btRigidBody& body) {
            return FromBullet(body.getVelocityInLocalPoint(where - body.getCenterOfMassPosition()));
        };
        const Vec3 velocity = velocityOf(bodyB.rigidBody()) - velocityOf(bodyA.rigidBody());
        // Otherwise a ball between upright walls would stray from its plane.
        const Vec3 normal = Squared(FromBullet(point.m_normalWorldOnB));
        if (normal == Vec3{}) return false;
        point.m_normalWorldOnB = ToBullet(normal);
        touches_->push_back({&a, &b, FromBullet(where), normal, velocity});

        const float bounciness = std::max(a.surface.bounciness, b.surface.bounciness);
        const bool bounces = bounciness > 0 && glm::dot(velocity, normal) > LeastBounceSpeed(bounciness);
        point.m_combinedFriction = std::sqrt(std::max(0.f, a.surface.friction * b.surface.friction));
        point.m_combinedRestitution = bounces ? bounciness : 0;
        // Bullet would take the gap that is left out of the rebound.
        if (bounces) point.setDistance(std::min(point.getDistance(), 0.f));
        return true;
    }

    std::vector<TouchPoint>* touches_ = nullptr;
};

class BulletSolver final : public Solver {
public:
    BulletSolver() {
        gDeactivationTime = 0.5f;
        // Contacts end at the same small distance, however large the shapes are.
        dispatcher_.setDispatcherFlags(0);
        // The general algorithm only comes near a normal, which shows in a ball's rebound.
        boxAndSphere_.m_swapped = true;
        dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereAndBox_);
        dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxAndSphere_);
        world_.setForceUpdateAllAabbs(false);
        btContactSolverInfo& info = world_.getSolverInfo();
        info.m_restitutionVelocityThreshold = 0;
        // A chain of twenty links, such as a rope, would stretch by a seventh with the ten rounds that Bullet gives.
        info.m_numIterations = 20;
        // Overlap is always undone by moving, never by adding speed.
        info.m_splitImpulsePenetrationThreshold = BT_LARGE_FLOAT;
    }

    Pose PoseOf(Node node) const override { return {node.position(), glm::normalize(node.rotation())}; }

    std::unique_ptr<SolverBody> MakeBody(const BodySetup& setup, const Pose& pose,
                                         std::span<Proxy* const> colliders) override {
        return std::make_unique<BulletBody>(world_, setup, pose, colliders);
    }

    std::unique_ptr<SolverJoint> MakeJoint(Joint3D::Kind kind, SolverBody& a, const Pose& frameA, SolverBody* b,
                                           const Pose& frameB) override {
        const auto* first = static_cast<BulletBody*>(&a);
        const auto* second = static_cast<BulletBody*>(b);
        btRigidBody &bodyA = first->rigidBody(), &bodyB = second ? second->rigidBody() : ground_;
        if (bodyA.isStaticOrKinematicObject() && bodyB.isStaticOrKinematicObject()) return nullptr;
        const btTransform inA = first->FromCenter(frameA), inB = second ? second->FromCenter(frameB) : ToBullet(frameB);

        std::unique_ptr<btTypedConstraint> joint;
        switch (kind) {
            case Joint3D::Kind::Ball:
                joint = std::make_unique<btPoint2PointConstraint>(bodyA, bodyB, inA.getOrigin(), inB.getOrigin());
                break;
            case Joint3D::Kind::Hinge: joint = std::make_unique<btHingeConstraint>(bodyA, bodyB, inA, inB); break;
            case Joint3D::Kind::Fixed: joint = std::make_unique<btFixedConstraint>(bodyA, bodyB, inA, inB); break;
        }
        return std::make_unique<BulletJoint>(world_, std::move(joint));
    }

    void Step(float seconds, std::vector<TouchPoint>& touches) override { world_.Step(seconds, touches); }

private:
    btSphereBoxCollisionAlgorithm::CreateFunc sphereAndBox_, boxAndSphere_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver constraintSolver_;
    ContactWorld world_{&dispatcher_, &broadphase_, &constraintSolver_, &configuration_};
    /// The other end of joints to the world.
    btRigidBody ground_{0, nullptr, nullptr};
};

}  // namespace

std::unique_ptr<Solver> MakeSolver3D() { return std::make_unique<BulletSolver>(); }

}  // namespace orvanta::physics
