/*
 * Wraps one Bullet rigid body and translates poses, speeds and shapes between the object's frame
 * and Bullet's, whose origin is the centre of mass. The constructor builds the shapes first,
 * because that step finds `center_`, which the conversions both ways use from then on. A kinematic
 * body keeps its speed in `glide_`, and `Glide` moves it by that. Creating, moving or destroying a
 * body wakes its surroundings, since Bullet would otherwise leave sleeping bodies as they are.
 */
#include "engine/physics/internal/bullet_body.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/hull_3d.h"

namespace orvanta::physics {
namespace {

// A flat box of half size (1, 0, 1) reaches Bullet as (1, 0.001, 1). It also keeps `thickness_`, a
// divisor, above zero.
constexpr float kLeastHalfSize = 1e-3f;
/// Slower than this, in units and in radians per second, a body may fall asleep.
constexpr float kSleepSpeed = 0.02f, kSleepSpin = 0.05f;

std::unique_ptr<btCollisionShape> ShapeOf(const Hull3D& hull) {
    constexpr float kCornerRadius = 0.01f;
    const float radius = std::max(hull.radius(), kLeastHalfSize);
    if (hull.kind() == Shape3D::Kind::Sphere) return std::make_unique<btSphereShape>(radius);
    if (hull.kind() == Shape3D::Kind::Capsule) return std::make_unique<btCapsuleShape>(radius, 2 * hull.core().y);
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(hull.core(), kLeastHalfSize)));
    // Bullet rounds a box by its margin, while `setMargin` leaves the outer size as it is.
    box->setMargin(std::min(box->getMargin(), kCornerRadius));
    return box;
}

/// Each hull weighs as much as the box around it.
Vec3 MiddleOf(const std::vector<Hull3D>& hulls) {
    // Returned as it is, since `BuildShape` compares it exactly with the hull's position;
    // weighting and dividing could round it.
    if (hulls.size() == 1) return hulls.front().pose().position;
    Vec3 sum;
    float total = 0;
    for (const Hull3D& hull : hulls) {
        // Half sizes (1, 1, 1) at x = 0 and (2, 1, 1) at x = 3 weigh 1 and 2, so the middle is at
        // 6 / 3 = 2.
        const Vec3 half = hull.core() + hull.radius();
        sum += hull.pose().position * (half.x * half.y * half.z);
        total += half.x * half.y * half.z;
    }
    return total > 0 ? sum / total : Vec3{};
}

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        // Unless forced, `activate` passes over static and kinematic bodies, so only dynamic ones
        // wake.
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

}  // namespace

BulletBody::BulletBody(btDiscreteDynamicsWorld& world, const BodySetup& setup, const Pose& pose,
                       std::span<Proxy* const> colliders)
    : world_(world), colliders_(colliders.begin(), colliders.end()) {
    const bool dynamic = setup.type == BodyType::Dynamic;
    // Mass 0 tells Bullet that forces don't move the body. `BuildShape` has to run before the
    // start transform below, which reads `center_`.
    btRigidBody::btRigidBodyConstructionInfo info(dynamic ? setup.mass : 0, nullptr, &BuildShape(setup));
    if (dynamic) info.m_collisionShape->calculateLocalInertia(setup.mass, info.m_localInertia);
    info.m_startWorldTransform = ToBullet(pose * Pose{center_});
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setLinearFactor(ToBullet(setup.freeMove));
    body_->setAngularFactor(ToBullet(setup.freeTurn));
    if (setup.type == BodyType::Kinematic) body_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);

    const int group = dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
    // Bullet pairs two bodies only if each one's mask admits the other's group. Bodies that aren't
    // dynamic admit just the default group, so they don't meet one another.
    const int meets = dynamic ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
    world_.addRigidBody(body_.get(), group, colliders_.empty() ? 0 : meets);
    if (!dynamic) body_->forceActivationState(ISLAND_SLEEPING);
    WakeNeighbours();
}

BulletBody::~BulletBody() {
    // Joints go first, as they refer to the body. Counting down keeps the walk valid while
    // `Unfasten` shrinks the list.
    for (int i = world_.getNumConstraints() - 1; i >= 0; --i) {
        btTypedConstraint& joint = *world_.getConstraint(i);
        if (&joint.getRigidBodyA() == body_.get() || &joint.getRigidBodyB() == body_.get()) Unfasten(world_, joint);
    }
    WakeNeighbours();
    world_.removeRigidBody(body_.get());
}

btCollisionShape& BulletBody::BuildShape(const BodySetup& setup) {
    // A body without solid colliders meets nothing, but needs a shape to turn like.
    if (colliders_.empty()) return *shapes_.emplace_back(std::make_unique<btSphereShape>(1.f));

    std::vector<Hull3D> hulls;
    for (const Proxy* collider : colliders_) {
        // A copy, so the collider's own hull keeps its place while this one is placed relative to
        // the object.
        Hull3D& hull = hulls.emplace_back(static_cast<const Hull3D&>(*collider->hull));
        hull.Place(collider->attachment);
        thickness_ = std::min(thickness_, std::max(hull.thickness(), 2 * kLeastHalfSize));
        shapes_.push_back(ShapeOf(hull));
    }
    center_ = setup.centerOfMass.value_or(MiddleOf(hulls));
    const Pose& first = hulls.front().pose();
    const bool unturned = glm::length(Vec3{first.rotation.x, first.rotation.y, first.rotation.z}) < 1e-5f;
    if (hulls.size() == 1 && unturned && first.position == center_) return *shapes_.front();

    auto compound = std::make_unique<btCompoundShape>();
    // Children keep the order of `colliders_`, by which `ColliderAt` looks them up. The compound
    // holds bare pointers, so `shapes_` must keep them alive.
    for (size_t i = 0; i < hulls.size(); ++i) compound->addChildShape(FromCenter(hulls[i].pose()), shapes_[i].get());
    return *shapes_.emplace_back(std::move(compound));
}

btTransform BulletBody::FromCenter(const Pose& local) const { return ToBullet(Pose{-center_} * local); }

// With the centre at (0, 1, 0), an unturned body that Bullet has at y = 5 gives an object at y =
// 4.
Pose BulletBody::pose() const { return FromBullet(body_->getWorldTransform()) * Pose{-center_}; }

void BulletBody::SetPose(const Pose& pose) {
    WakeNeighbours();
    const btTransform transform = ToBullet(pose * Pose{center_});
    body_->setCenterOfMassTransform(transform);
    // Otherwise the jump would count as a kinematic body's velocity.
    body_->setInterpolationWorldTransform(transform);
    world_.updateSingleAabb(body_.get());
    WakeNeighbours();
}

Motion BulletBody::motion() const {
    if (body_->isKinematicObject()) return glide_;
    if (!awake()) return {};
    return {FromBullet(body_->getLinearVelocity()), FromBullet(body_->getAngularVelocity()) * kRadToDeg};
}

void BulletBody::SetMotion(const Motion& motion) {
    body_->setLinearVelocity(ToBullet(motion.linear));
    body_->setAngularVelocity(ToBullet(motion.angular * kDegToRad));
    body_->activate();
    if (!body_->isKinematicObject()) return;
    glide_ = motion;
    // Forced, because a plain `activate` does nothing for a kinematic body. While it glides it
    // must not doze off.
    body_->forceActivationState(motion == Motion{} ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
}

// Bullet scales speed by (1 - damping) to the power of the time, which makes it e^(-drag * time):
// drag 1 leaves about 37% after a second.
void BulletBody::Tune(const BodyTuning& tuning) {
    body_->setGravity({0, -kGravity * tuning.gravityScale, 0});
    // Bullet's damping is the share that is lost in a second.
    body_->setDamping(1 - std::exp(-tuning.drag), 1 - std::exp(-tuning.angularDrag));
    body_->activate();
}

void BulletBody::Twist(Vec3 angularImpulse) {
    body_->applyTorqueImpulse(ToBullet(angularImpulse));
    body_->activate();
}

// Assumes that gravity adds fully to the speed. At speed 10 and gravity 10, 0.1 seconds give (10 +
// 1) * 0.1 = 1.1 units, or 2.2 thicknesses of 0.5.
float BulletBody::ThicknessesIn(float seconds) const {
    return (body_->getLinearVelocity().length() + body_->getGravity().length() * seconds) * seconds / thickness_;
}

void BulletBody::Glide(float seconds) {
    if (glide_ == Motion{}) return;
    Pose moved = pose();
    moved.position += glide_.linear * seconds;
    if (const float spin = glm::length(glide_.angular); spin > 0)
        moved.rotation = glm::angleAxis(spin * kDegToRad * seconds, glide_.angular / spin) * moved.rotation;
    // The interpolation transform stays behind on purpose: from the difference Bullet works out
    // the velocity with which the body pushes others.
    body_->setWorldTransform(ToBullet(moved * Pose{center_}));
}

void BulletBody::WakeNeighbours() {
    btVector3 min, max;
    body_->getAabb(min, max);
    // Bullet keeps contacts up to this distance, so a body may rest on this one without their
    // boxes overlapping.
    const btVector3 reach = ToBullet(Vec3{gContactBreakingThreshold});
    Waker waker;
    world_.getBroadphase()->aabbTest(min - reach, max + reach, waker);
}

// The joint itself is not deleted; the world merely lets go of it.
void Unfasten(btDiscreteDynamicsWorld& world, btTypedConstraint& joint) {
    joint.setEnabled(false);
    joint.getRigidBodyA().activate();
    joint.getRigidBodyB().activate();
    world.removeConstraint(&joint);
}

}  // namespace orvanta::physics
