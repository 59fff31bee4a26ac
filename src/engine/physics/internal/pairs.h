#pragma once

#include <span>
#include <vector>

#include "engine/physics/internal/solver.h"

namespace orvanta::physics {

/// Two colliders that touch; `a` is the older.
struct Pair {
    Proxy* a;
    Proxy* b;
    bool trigger = false;
    /// The hulls were seen to touch where they ended the step, so the pair stands until one of them changes.
    bool proven = false;
    /// Whether each side has had its enter.
    bool toldA = false, toldB = false;

    /// As `a` sees them; see `Contact`.
    Vec3 point, normal, relativeVelocity;
    int faceCount = 0;

    auto key() const { return std::tuple(a->serial, b->serial, trigger); }
};

/// Who touches whom, from step to step, in 2D or 3D: finds the overlaps of triggers, takes the solver's touches, and
/// raises exits, enters and stays.
class Pairs {
public:
    void Update(std::span<const std::unique_ptr<Proxy>> proxies, std::vector<TouchPoint>& touches);

private:
    void AddCollisions(std::vector<TouchPoint>& touches, std::vector<Pair>& found) const;
    void AddNewOverlaps(std::span<const std::unique_ptr<Proxy>> proxies, std::vector<Pair>& found) const;

    /// Sorted by key.
    std::vector<Pair> pairs_;
};

}  // namespace orvanta::physics
