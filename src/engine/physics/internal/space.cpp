/*
 * Keeps the 2D and the 3D space and takes each through the fixed step. `Step` first settles which
 * actor owns which collider, then refreshes the proxies, whose flags tell the solver what to take
 * in, and last hands the touches to `Pairs`. Removing only retires a proxy or an actor; the next
 * regrouping drops it, so that pointers to it hold until then.
 */
#include "engine/physics/internal/space.h"

#include <ranges>
#include <unordered_map>

#include "engine/physics/internal/hull_2d.h"
#include "engine/physics/internal/hull_3d.h"
#include "engine/scene/world.h"

namespace orvanta::physics {
namespace {

template <class Kind>
std::unique_ptr<Hull> MakeHull() {
    return std::make_unique<Kind>();
}

}  // namespace

// Neither is ever destroyed, because components may sign out until the program's very end.

Space& Space2D() {
    static Space* const space = new Space(MakeHull<Hull2D>, MakeSolver2D);
    return *space;
}

Space& Space3D() {
    static Space* const space = new Space(MakeHull<Hull3D>, MakeSolver3D);
    return *space;
}

Space::Space(HullMaker makeHull, SolverMaker makeSolver) : makeHull_(makeHull), makeSolver_(makeSolver) {
    // The system holds on to `this`, so a space must stay at its address.
    World::AddSystem(World::Phase::Physics, [this] { Step(); });
}

Proxy& Space::Add(Collider& collider) {
    // Forces a regrouping in the next step even if the tree's version stays the same. The
    // reference returned outlasts growth of the vector, since the proxy has its own allocation.
    groupedAt_.reset();
    return *proxies_.emplace_back(std::make_unique<Proxy>(nextSerial_++, collider, makeHull_()));
}

Actor& Space::Add(Body& body) {
    groupedAt_.reset();
    return *actors_.emplace_back(std::make_unique<Actor>(body));
}

void Space::Add(Joint3D& joint) { ties_.push_back({joint}); }

void Space::Remove(Proxy& proxy) {
    groupedAt_.reset();
    proxy.Retire();
}

void Space::Remove(Actor& actor) {
    groupedAt_.reset();
    actor.Retire();
}

void Space::Remove(const Joint3D& joint) {
    // Ties whose joint has already gone are swept out along the way.
    std::erase_if(ties_, [&joint](const Tie& tie) { return !tie.joint || tie.joint.get() == &joint; });
}

std::vector<const Proxy*> Space::Current(LayerMask mask) {
    std::vector<const Proxy*> current;
    for (const auto& proxy : proxies_ | std::views::reverse) {
        if (!proxy->live || !(mask & MaskOf(proxy->node.layer()))) continue;
        // Moves made since the last step show at once. The flags raised here stay up and
        // `lastPosition` is left alone, so the next step still sees the movement.
        proxy->Refresh();
        if (IsFinite(proxy->matrix)) current.push_back(proxy.get());
    }
    return current;
}

void Space::Step() {
    if (proxies_.empty() && actors_.empty()) return;

    // These are needed for their exits, and go with this step.
    std::vector<std::unique_ptr<Proxy>> retired;
    if (groupedAt_ != World::treeVersion()) {
        Regroup();
        // Only after `Regroup`, which still needs the retired proxies to tell their owners. Moving
        // them out leaves nulls, which are erased below.
        for (auto& proxy : proxies_)
            if (!proxy->live) retired.push_back(std::move(proxy));
        std::erase(proxies_, nullptr);
    }
    RefreshColliders();
    std::vector<TouchPoint> touches;
    Solve(touches);
    pairs_.Update(proxies_, touches);
}

void Space::Regroup() {
    groupedAt_ = World::treeVersion();
    std::unordered_map<uint64_t, Actor*> actorsByNode;
    for (const auto& actor : actors_) {
        actor->ClearMembers();
        if (actor->body()) actorsByNode.emplace(actor->node().id(), actor.get());
    }
    // Starts at the node itself and climbs, so a collider on a wheel belongs to the wheel's body
    // if it has one, otherwise to that of the car above it.
    const auto nearestActor = [&actorsByNode](Node node) -> Actor* {
        for (; node && !actorsByNode.empty(); node = node.parent())
            if (const auto found = actorsByNode.find(node.id()); found != actorsByNode.end()) return found->second;
        return nullptr;
    };

    for (const auto& proxy : proxies_) {
        if (!proxy->live) {
            // It keeps a body that lives on, because that hears its exits.
            loneActors_.erase(proxy->serial);
            if (proxy->owner) proxy->owner->MembersChanged();
            // An actor without a body is erased at the end of this method, so the pointer would
            // dangle.
            if (proxy->owner && !proxy->owner->body()) proxy->owner = nullptr;
            continue;
        }
        Actor* owner = nearestActor(proxy->node);
        if (owner) owner->AddMember(*proxy);
        if (owner == proxy->owner) continue;
        for (Actor* affected : {owner, proxy->owner})
            if (affected) affected->MembersChanged();
        // A collider that joins a body must not also stand in the solver by itself. One that loses
        // its body gets a lone actor later, through `displaced`.
        loneActors_.erase(proxy->serial);
        proxy->owner = owner;
        proxy->changed = proxy->displaced = true;
    }
    // Has to come last, because the loop above still calls former owners through `proxy->owner`.
    std::erase_if(actors_, [](const auto& actor) { return !actor->body(); });
}

void Space::RefreshColliders() {
    for (const auto& proxy : proxies_) {
        proxy->Refresh();
        proxy->TraceHandMovement();
        const Body* body = proxy->owner ? proxy->owner->body() : nullptr;
        const bool takesPart = (!body || body->simulated) && IsFinite(proxy->matrix);
        const bool dynamic = body && body->type == BodyType::Dynamic;
        // `Refresh` does not look at the body, so a change of its type or of `simulated` has to
        // raise the flags here.
        if (takesPart != proxy->takesPart || dynamic != proxy->dynamic)
            proxy->changed = proxy->displaced = proxy->reshaped = true;
        proxy->takesPart = takesPart;
        proxy->dynamic = dynamic;
    }
}

void Space::Solve(std::vector<TouchPoint>& touches) {
    if (actors_.empty()) {
        // The lone actors' bodies live inside the solver, so they go first.
        loneActors_.clear();
        solver_.reset();
        return;
    }
    if (!solver_) {
        solver_ = makeSolver_();
        // A new solver is empty, and only displaced colliders are fed to it.
        for (const auto& proxy : proxies_) proxy->displaced = true;
    }
    // Bodies come before joints, since `Fasten` can only tie actors that already have a solver
    // body.
    FeedLoneColliders();
    for (const auto& actor : actors_) actor->Feed(*solver_);
    for (Tie& tie : ties_) Fasten(tie);

    if (std::ranges::any_of(actors_, &Actor::awake)) solver_->Step(Time::kFixedStep, touches);
    for (const auto& actor : actors_) actor->Follow();
}

void Space::FeedLoneColliders() {
    for (const auto& proxy : proxies_) {
        if (proxy->owner || !proxy->displaced) continue;
        // Triggers stay out of the solver, so a collider that turns into one loses its lone actor.
        // Others get one the first time and feed the same one after that.
        if (proxy->surface.isTrigger)
            loneActors_.erase(proxy->serial);
        else
            loneActors_.try_emplace(proxy->serial, *proxy).first->second.Feed(*solver_);
        proxy->displaced = false;
    }
}

void Space::Fasten(Tie& tie) {
    if (tie.solverJoint && tie.solverJoint->holds()) return;
    const Joint3D& joint = *tie.joint;
    // Found once and then kept, so a joint that let go because a body was made anew returns with
    // its first frames, however the bodies stand by then. `toWorld` keeps a connected body that
    // has since gone from being taken for the world.
    if (!tie.frames) {
        tie.a = joint.node().FindInParents<Body3D>();
        tie.b = joint.connected;
        tie.toWorld = !joint.connected;
    }
    const Actor *a = ActorOf(tie.a), *b = ActorOf(tie.b);
    // Nothing is lost by leaving here: the tie is tried again in the next solve.
    if (!a || a == b || (!b && !tie.toWorld)) return;
    if (!tie.frames) {
        // Turns z onto the joint's axis, because hinges turn about the z of their frames. For an
        // axis of (1, 0, 0) that is a quarter turn about y.
        const Quat alongAxis(Vec3{0, 0, 1}, glm::normalize(joint.axis));
        const Pose pivot{joint.node().ToWorld(joint.anchor), joint.node().rotation() * alongAxis};
        tie.frames = {a->pose().inverse() * pivot, b ? b->pose().inverse() * pivot : pivot};
    }
    tie.solverJoint = solver_->MakeJoint(joint.kind, *a->solverBody(), tie.frames->first, b ? b->solverBody() : nullptr,
                                         tie.frames->second);
}

/// Null unless the body is in the solver.
Actor* Space::ActorOf(const Ref<Body>& body) const {
    const auto found = std::ranges::find(actors_, body.get(), &Actor::body);
    return found != actors_.end() && (*found)->solverBody() ? found->get() : nullptr;
}

}  // namespace orvanta::physics
