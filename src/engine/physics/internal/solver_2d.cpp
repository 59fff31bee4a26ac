/*
 * Runs the 2D solver on Box2D. User data leads from a Box2D body to its `Box2DBody` and from a
 * fixture to its `Proxy`, so both must keep their address while the Box2D objects live. `Step`
 * asks the awake bodies how far they may go, cuts the time into parts to match, and lets Box2D
 * call back: `ShouldCollide` decides who meets, and `PreSolve` writes touches into the caller's
 * vector.
 */
#include <box2d/box2d.h>

#include "engine/physics/internal/hull_2d.h"
#include "engine/physics/internal/solver.h"

namespace orvanta::physics {
namespace {

b2Vec2 ToBox2D(Vec3 v) { return {v.x, v.y}; }
Vec3 FromBox2D(b2Vec2 v) { return {v.x, v.y, 0}; }
// Holds for a turn about z alone, where z is the sine and w the cosine of half the angle: for 90
// degrees both are 0.707, atan2 gives 45 degrees, and doubling restores 90.
float Radians(const Quat& aboutZ) { return 2 * std::atan2(aboutZ.z, aboutZ.w); }
Quat AboutZ(float radians) { return glm::angleAxis(radians, Vec3{0, 0, 1}); }
Proxy& ProxyOf(b2Fixture* fixture) { return *reinterpret_cast<Proxy*>(fixture->GetUserData().pointer); }

class Box2DBody final : public SolverBody, b2QueryCallback {
public:
    Box2DBody(b2World& world, const BodySetup& setup, const Pose& pose, std::span<Proxy* const> colliders)
        : z_(pose.position.z) {
        b2BodyDef definition;
        definition.type = setup.type == BodyType::Dynamic     ? b2_dynamicBody
                          : setup.type == BodyType::Kinematic ? b2_kinematicBody
                                                              : b2_staticBody;
        definition.position = ToBox2D(pose.position);
        definition.angle = Radians(pose.rotation);
        definition.fixedRotation = setup.freeTurn.z == 0;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
        body_ = world.CreateBody(&definition);
        for (Proxy* collider : colliders) Attach(*collider);
        // This has to follow the fixtures, because Box2D works the mass out again from their
        // density whenever one is added.
        if (setup.type == BodyType::Dynamic) SetMass(setup.mass);
        WakeNeighbours();
    }
    ~Box2DBody() override {
        // The query goes by the fixtures' boxes, which are gone once the body is destroyed.
        WakeNeighbours();
        body_->GetWorld()->DestroyBody(body_);
    }

    Pose pose() const override { return {{Vec2(FromBox2D(body_->GetPosition())), z_}, AboutZ(body_->GetAngle())}; }
    void SetPose(const Pose& pose) override {
        z_ = pose.position.z;
        // This wakes what rested against the body at its old place; the second call, after the
        // move, wakes what it has come upon.
        WakeNeighbours();
        body_->SetTransform(ToBox2D(pose.position), Radians(pose.rotation));
        body_->SetAwake(true);
        WakeNeighbours();
    }
    Motion motion() const override {
        return {FromBox2D(body_->GetLinearVelocity()), {0, 0, body_->GetAngularVelocity() * kRadToDeg}};
    }
    void SetMotion(const Motion& motion) override {
        body_->SetLinearVelocity(ToBox2D(motion.linear));
        body_->SetAngularVelocity(motion.angular.z * kDegToRad);
    }
    void Tune(const BodyTuning& tuning) override {
        body_->SetGravityScale(tuning.gravityScale);
        body_->SetLinearDamping(tuning.drag);
        body_->SetAngularDamping(tuning.angularDrag);
        body_->SetAwake(true);
    }
    void Twist(Vec3 angularImpulse) override { body_->ApplyAngularImpulse(angularImpulse.z, true); }
    bool awake() const override { return body_->IsAwake(); }

    /// The way that it may go in a step. Box2D traces a body against other moving ones only on request.
    float PrepareFor(float seconds) {
        // Gravity counts in full whichever way the body moves, so the result errs on the long
        // side. At speed 6 without gravity, a step of 1/60 s gives a way of 0.1, and a body 0.1
        // thick becomes a bullet, since 0.1 > 0.05.
        const float fall = body_->GetType() == b2_dynamicBody ? std::abs(body_->GetGravityScale()) * kGravity : 0;
        const float way = (body_->GetLinearVelocity().Length() + fall * seconds) * seconds;
        body_->SetBullet(way > thickness_ / 2);
        return way;
    }

private:
    void Attach(Proxy& collider) {
        // Works on a copy, because the proxy's own hull stands in the world while fixtures are
        // placed relative to the body.
        Hull2D hull = static_cast<const Hull2D&>(*collider.hull);
        hull.Place(collider.attachment);
        thickness_ = std::min(thickness_, hull.thickness());
        b2FixtureDef definition;
        // The density only weighs the shapes against each other; `SetMass` then scales the result
        // to the mass that was asked for.
        definition.density = 1;
        definition.friction = std::max(0.f, collider.surface.friction);
        definition.restitution = collider.surface.bounciness;
        definition.restitutionThreshold = LeastBounceSpeed(collider.surface.bounciness);
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        for (const Hull2D::Piece& piece : hull.pieces()) {
            piece.AsShape([&](const b2Shape& shape) {
                // Box2D clones the shape, so the pointer need only last for this call.
                definition.shape = &shape;
                body_->CreateFixture(&definition);
            });
        }
    }

    /// The shapes decide where the mass lies; a body without any turns like a disc of radius 1.
    void SetMass(float mass) {
        b2MassData data;
        body_->GetMassData(&data);
        // Inertia grows in step with mass: shapes with mass 4 and inertia 2 that are to weigh 2
        // get inertia 1. Box2D counts inertia about the body's origin, not its centre of mass,
        // hence the squared distance in the fallback.
        data.I =
            data.I > 0 && data.mass > 0 ? data.I * (mass / data.mass) : mass * (0.5f + data.center.LengthSquared());
        data.mass = mass;
        body_->SetMassData(&data);
    }

    void WakeNeighbours() {
        for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
            body_->GetWorld()->QueryAABB(this, fixture->GetAABB(0));
    }
    bool ReportFixture(b2Fixture* neighbour) override {
        // Returning true afterwards keeps the query going; false would end it at the first fixture
        // found.
        neighbour->GetBody()->SetAwake(true);
        return true;
    }

    b2Body* body_;
    // Box2D has no depth, so the last one given is kept here and handed back by `pose`.
    float z_;
    // The least among the colliders. Without any it stays at the maximum, and the body is never
    // made a bullet.
    float thickness_ = std::numeric_limits<float>::max();
};

class Box2DSolver final : public Solver, b2ContactListener, b2ContactFilter {
public:
    Box2DSolver() {
        world_.SetContactListener(this);
        world_.SetContactFilter(this);
    }

    // The angle comes from where the node's right axis points, so a tilt out of the plane is
    // dropped.
    Pose PoseOf(Node node) const override { return {node.position(), AboutZ(AngleOf(node.right()) * kDegToRad)}; }

    std::unique_ptr<SolverBody> MakeBody(const BodySetup& setup, const Pose& pose,
                                         std::span<Proxy* const> colliders) override {
        return std::make_unique<Box2DBody>(world_, setup, pose, colliders);
    }

    void Step(float seconds, std::vector<TouchPoint>& touches) override {
        constexpr int kVelocityIterations = 8, kPositionIterations = 3;
        // Has to be set before the world steps, as `PreSolve` writes through it. The parts all
        // append to the one vector, so a lasting touch can appear several times.
        touches_ = &touches;
        const int parts = PartsFor(seconds);
        for (int part = 0; part < parts; ++part)
            world_.Step(seconds / static_cast<float>(parts), kVelocityIterations, kPositionIterations);
    }

private:
    /// Box2D slows down whatever would go further than `b2_maxTranslation` in a step, as is usual among canvas pixels.
    /// Half of that leaves room for what a blow adds on the way.
    int PartsFor(float seconds) {
        constexpr float kMostParts = 128;
        float longest = 0;
        for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
            if (!body->IsAwake()) continue;
            // `PrepareFor` also sets the bullet flag, so it has to run for each awake body, not
            // just until the limit is reached.
            longest = std::max(longest, reinterpret_cast<Box2DBody*>(body->GetUserData().pointer)->PrepareFor(seconds));
        }
        // With a `b2_maxTranslation` of 2, a way of 2.5 makes 3 parts. At 128 parts Box2D's own
        // limit takes hold again, beyond 256 in a step.
        return CeilToInt(std::clamp(longest / (b2_maxTranslation / 2), 1.f, kMostParts));
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return ProxyOf(a).Meets(ProxyOf(b)); }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        b2Fixture *a = contact->GetFixtureA(), *b = contact->GetFixtureB();
        for (const b2Vec2& point : std::span(manifold.points, contact->GetManifold()->pointCount)) {
            const b2Vec2 velocity = b->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                    a->GetBody()->GetLinearVelocityFromWorldPoint(point);
            // Box2D's normal points from A to B and is turned round here, while the velocity is
            // B's relative to A, before the solver changes it. If B falls at 3 onto a floor A, the
            // normal is (0, -1) and the velocity (0, -3), so a positive dot product means
            // approach. Which one is A is Box2D's choice, not a matter of age.
            touches_->push_back(
                {&ProxyOf(a), &ProxyOf(b), FromBox2D(point), FromBox2D(-manifold.normal), FromBox2D(velocity)});
        }
    }

    b2World world_{{0, -kGravity}};
    std::vector<TouchPoint>* touches_ = nullptr;
};

}  // namespace

std::unique_ptr<Solver> MakeSolver2D() { return std::make_unique<Box2DSolver>(); }

}  // namespace orvanta::physics
