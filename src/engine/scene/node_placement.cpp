/*
 * Works out rectangles and matrices on demand. Setters store local values through `Place`, which
 * marks the object and everything below it stale; getters go through `placement()`, which
 * recomputes a stale object from its parent's placement. Setters that take world values first
 * convert them into the parent's space, so only local values are ever stored.
 */
#include "engine/scene/internals.h"

namespace orvanta {
namespace {

/// Makes the zeros and ones of a quarter turn exact, which pixel-exact drawing relies on.
glm::mat3 RotationMatrix(Quat rotation) {
    glm::mat3 matrix = glm::mat3_cast(rotation);
    // A unit quaternion with w = 1 is no turn at all, so there is nothing to round.
    if (rotation.w == 1) return matrix;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) {
            float& entry = matrix[column][row];
            // Snaps only entries very close to a whole number: 6e-8 becomes 0 and 0.9999999
            // becomes 1, while 0.001 is kept.
            if (std::abs(entry - std::round(entry)) < 5e-7f) entry = std::round(entry);
        }
    return matrix;
}

// Without a parent the area is empty, so a root's anchored and local positions are equal.
Rect ParentRect(NodeData& node) { return node.parent ? node.parent->placement().rect : Rect{}; }

/// The point of the parent's space that the anchored position counts from.
Vec3 AnchorPoint(NodeData& node) {
    const Rect area = ParentRect(node);
    // The pivot picks the point between the anchors: with anchors 0 and 1, pivot 0.5 and an area
    // from -50 to 50, the result is 0.
    return {area.min + area.size * glm::mix(node.anchorMin, node.anchorMax, node.pivot), 0};
}

bool IsFinite(float value) { return std::isfinite(value); }
template <class Vector>
bool IsFinite(const Vector& vector) {
    // One infinite or NaN component spoils the sum, so a single test covers all. Values so large
    // that their squares overflow are refused as well.
    return IsFinite(glm::dot(vector, vector));
}

/// A value that is not finite is refused, so one bad division does not take an object off the screen for good.
template <class T>
Node Place(NodeData& node, T NodeData::*field, const T& value) {
    if (node.*field != value && IsFinite(value)) {
        node.*field = value;
        node.MarkStale();
    }
    return node.node();
}

}  // namespace

void NodeData::MarkStale() {
    // An object that is already stale has only stale descendants, so repeated setters do not walk
    // the subtree again.
    if (std::exchange(stale_, true)) return;
    for (NodeData* child : children) child->MarkStale();
}

const NodeData::Placement& NodeData::placement() {
    // Computing an object also brings its ancestors up to date, so none is left stale above a
    // current one.
    if (!std::exchange(stale_, false)) return placement_;
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a `sizeDelta` of 20, the width is 200 *
    // 0.5 + 20 = 120; a pivot of 0.5 then puts the left edge at -60.
    const Vec2 size = ParentRect(*this).size * (anchorMax - anchorMin) + sizeDelta;
    placement_.rect = {-size * pivot, size};
    placement_.localPosition = AnchorPoint(*this) + anchoredPosition;

    const glm::mat3 axes = RotationMatrix(rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    const Mat4 local{Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
                     Vec4{placement_.localPosition, 1}};
    placement_.toWorld = parent ? parent->placement().toWorld * local : local;
    return placement_;
}

Vec2 Node::anchoredPosition() const { return data().anchoredPosition; }
Node Node::At(Vec2 position) const { return At(position.x, position.y, data().anchoredPosition.z); }
Node Node::At(float x, float y, float z) const { return Place(data(), &NodeData::anchoredPosition, {x, y, z}); }

Vec3 Node::localPosition() const { return data().placement().localPosition; }
Node Node::SetLocalPosition(Vec3 position) const {
    // Only the anchored position is stored, so the anchor point is taken off here and added again
    // in `placement()`.
    return Place(data(), &NodeData::anchoredPosition, position - AnchorPoint(data()));
}

Vec3 Node::position() const { return localToWorld()[3]; }
Node Node::SetPosition(Vec3 world) const { return SetLocalPosition(parent() ? parent().ToLocal(world) : world); }

Quat Node::localRotation() const { return data().rotation; }
Node Node::SetLocalRotation(Quat rotation) const {
    // Kept at unit length, which lets `SetRotation` use the conjugate as the inverse.
    return Place(data(), &NodeData::rotation, glm::normalize(rotation));
}
Quat Node::rotation() const { return parent() ? parent().rotation() * localRotation() : localRotation(); }
Node Node::SetRotation(Quat world) const {
    return SetLocalRotation(parent() ? glm::conjugate(parent().rotation()) * world : world);
}

Vec3 Node::localScale() const { return data().scale; }
Node Node::SetScale(Vec3 scale) const { return Place(data(), &NodeData::scale, scale); }
Vec3 Node::worldScale() const { return parent() ? parent().worldScale() * localScale() : localScale(); }

const Mat4& Node::localToWorld() const { return data().placement().toWorld; }
Vec3 Node::ToWorld(Vec3 local) const { return localToWorld() * Vec4{local, 1}; }
// Takes off the translation first, so only the 3x3 part needs inverting. A scale of 0 has no
// inverse; `SetPosition` then changes nothing, because `Place` refuses the result.
Vec3 Node::ToLocal(Vec3 world) const { return glm::inverse(glm::mat3(localToWorld())) * (world - position()); }

Rect Node::rect() const { return data().placement().rect; }
Vec2 Node::sizeDelta() const { return data().sizeDelta; }
Node Node::Size(Vec2 sizeDelta) const { return Place(data(), &NodeData::sizeDelta, sizeDelta); }
Vec2 Node::anchorMin() const { return data().anchorMin; }
Vec2 Node::anchorMax() const { return data().anchorMax; }
Vec2 Node::pivot() const { return data().pivot; }
Node Node::SetPivot(Vec2 pivot) const { return Place(data(), &NodeData::pivot, pivot); }

// The anchored position keeps its value, so the object shifts if its anchor point does.
Node Node::SetAnchors(Vec2 min, Vec2 max) const {
    Place(data(), &NodeData::anchorMin, min);
    return Place(data(), &NodeData::anchorMax, max);
}

Node Node::Stretch(float left, float bottom, float right, float top) const {
    const Vec2 delta = -Vec2{left + right, bottom + top};
    // In a parent 200 wide with margins 10 left and 30 right, delta is -40 and the width 160. With
    // pivot 0.5 the position is 10 - 20 = -10 from the centre, so the edges lie at 10 and 170.
    return SetAnchors({0, 0}, {1, 1}).Size(delta).At(Vec2{left, bottom} + delta * pivot());
}

}  // namespace orvanta
