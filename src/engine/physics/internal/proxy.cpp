/*
 * Mirrors a collider into plain fields for the solver and the pairs to read. In a step `Refresh`
 * comes first, then `TraceHandMovement` starts `sweep` afresh, and `TraceSolverMovement` adds to
 * it, so their order matters.
 */
#include "engine/physics/internal/proxy.h"

#include <cstring>

namespace orvanta::physics {
namespace {

/// A step holds one frame or two, so a steady movement may double or halve from one to the next.
bool Continues(Vec3 move, Vec3 before) {
    // 0.7 is about the cosine of 45 degrees. After a move of 1, one of 2 the same way continues
    // it, as 2 < 2.5; one of 3 is a jump.
    constexpr float kMostChange = 2.5f, kLeastCosine = 0.7f;
    const float length = glm::length(move), lengthBefore = glm::length(before);
    return length < kMostChange * lengthBefore && glm::dot(move, before) > kLeastCosine * length * lengthBefore;
}

}  // namespace

Proxy::Proxy(uint64_t serial, Collider& collider, std::unique_ptr<Hull> hull)
    : serial(serial), collider(collider), node(collider.node()), hull(std::move(hull)) {}

void Proxy::Refresh() {
    const Collider& source = *collider;
    const LayerMask layerNow = MaskOf(node.layer());
    const Mat4& matrixNow = node.localToWorld();
    // `Reshape` stands first in the chain, so it runs even when the surface or layer has changed
    // as well.
    if (hull->Reshape(source) || surface != static_cast<const Surface&>(source) || layer != layerNow) {
        reshaped = true;
        surface = source;
        layer = layerNow;
    } else if (std::memcmp(&matrix, &matrixNow, sizeof matrix) == 0) {
        // Comparing bytes lets a matrix with NaN equal itself, so it does not count as moved in
        // every step.
        return;
    }
    displaced = changed = true;
    matrix = matrixNow;
    hull->Place(matrix);
}

void Proxy::TraceHandMovement() {
    const Vec3 position = matrix[3];
    const Vec3 move = traced ? position - lastPosition : Vec3{};
    // After a rest `lastHandMove` is zero and no length is below 2.5 * 0, so the first move gives
    // no sweep; a like one after it does.
    sweep = move != Vec3{} && Continues(move, lastHandMove) ? move : Vec3{};
    lastHandMove = move;
    lastPosition = position;
    traced = true;
}

void Proxy::TraceSolverMovement() {
    Refresh();
    sweep += Vec3(matrix[3]) - lastPosition;
    lastPosition = matrix[3];
}

void Proxy::Retire() {
    live = takesPart = false;
    if (!node) return;
    lastName = node.name();
    lastTag = node.tag();
}

bool Proxy::Meets(const Proxy& other) const {
    const bool together = owner ? owner == other.owner : node == other.node;
    return takesPart && other.takesPart && !together && (surface.collidesWith & other.layer) &&
           (other.surface.collidesWith & layer);
}

}  // namespace orvanta::physics
