#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/internal/actor.h"
#include "engine/physics/internal/pairs.h"

namespace orvanta::physics {

/// All colliders, bodies and joints of one dimension. Components only sign in and out; everything else is read from
/// their fields at the next step or query, which is why a handler may change anything.
class Space {
public:
    using HullMaker = std::unique_ptr<Hull> (*)();
    using SolverMaker = std::unique_ptr<Solver> (*)();
    Space(HullMaker makeHull, SolverMaker makeSolver);

    Proxy& Add(Collider& collider);
    Actor& Add(Body& body);
    void Add(Joint3D& joint);
    void Remove(Proxy& proxy);
    void Remove(Actor& actor);
    void Remove(const Joint3D& joint);

    /// There is a solver only while there is a body.
    bool hasSolver() const { return solver_ != nullptr; }

    /// The newest first.
    template <class ColliderKind>
    std::vector<ColliderKind*> Overlapping(const Hull& probe, LayerMask mask) {
        std::vector<ColliderKind*> found;
        for (const Proxy* proxy : Current(mask))
            if (probe.bounds().Overlaps(proxy->hull->bounds()) && probe.Touches(*proxy->hull))
                found.push_back(static_cast<ColliderKind*>(proxy->collider.get()));
        return found;
    }

    /// What `cast` finds on each hull, the nearest first.
    template <class HullKind>
    std::vector<RayHit> Hits(LayerMask mask, const auto& cast) {
        std::vector<RayHit> hits;
        for (const Proxy* proxy : Current(mask)) {
            std::optional<RayHit> hit = cast(static_cast<const HullKind&>(*proxy->hull));
            if (!hit) continue;
            hit->node = proxy->node;
            hit->collider = proxy->collider;
            hits.push_back(*hit);
        }
        std::ranges::stable_sort(hits, {}, &RayHit::distance);
        return hits;
    }

private:
    struct Tie {
        Ref<Joint3D> joint;
        /// Settled at the first step.
        Ref<Body> a, b;
        bool toWorld = false;
        std::optional<std::pair<Pose, Pose>> frames;
        std::unique_ptr<SolverJoint> solverJoint;
    };

    /// The live colliders on some layers, up to date, the newest first.
    std::vector<const Proxy*> Current(LayerMask mask);

    void Step();
    void Regroup();
    void RefreshColliders();
    void Solve(std::vector<TouchPoint>& touches);
    void FeedLoneColliders();
    void Fasten(Tie& tie);
    Actor* ActorOf(const Ref<Body>& body) const;

    HullMaker makeHull_;
    SolverMaker makeSolver_;
    std::unique_ptr<Solver> solver_;
    std::vector<std::unique_ptr<Proxy>> proxies_;
    std::vector<std::unique_ptr<Actor>> actors_;
    /// For the solid colliders without a body, by serial.
    std::map<uint64_t, Actor> loneActors_;
    std::vector<Tie> ties_;
    Pairs pairs_;
    uint64_t nextSerial_ = 0;
    /// The version of the tree by which colliders were last given to bodies; empty when that is due.
    std::optional<uint64_t> groupedAt_;
};

Space& Space2D();
Space& Space3D();

inline std::optional<RayHit> First(const std::vector<RayHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace orvanta::physics
