#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/layers.h"

namespace orvanta {

class Template;
struct NodeData;

/// Points of a rectangle, for anchors and pivots.
namespace anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// What stays as it is when an object changes its parent.
enum class Keep { World, Local };

/// A handle to an object of the scene. It reads as empty once the object is gone; using an empty one throws.
///
/// Every object has a place and a rectangle. The rectangle is empty unless it is given a size, so for an object of
/// the world "anchored" and "local" position are the same. Setters return the object, so that templates can chain them.
class Node {
public:
    Node() = default;

    /// A new object without a parent.
    static Node Create(std::string name);
    /// Builds a copy of a template, named after it with "(Clone)", and then runs its creation hooks.
    /// `prepare` runs in between: what it sets, the hooks see.
    static Node Instantiate(const Template& from, Node parent = {}, const std::function<void(Node)>& prepare = {});

    explicit operator bool() const { return handle_.get() != nullptr; }
    bool operator==(const Node& other) const { return handle_.get() == other.handle_.get(); }
    /// Unique for the run, and rising.
    uint64_t id() const;

    // Identity

    const std::string& name() const;
    Node SetName(std::string name) const;
    /// The names from the root down, joined by "/".
    std::string path() const;
    const std::string& tag() const;
    Node SetTag(std::string tag) const;
    /// A new child starts on its parent's layer.
    int layer() const;
    Node SetLayer(int layer) const;
    Node SetLayerOfTree(int layer) const;

    // Life

    bool activeSelf() const;
    /// Shown, as are all its ancestors.
    bool active() const;
    Node SetActive(bool active) const;
    Node Show() const { return SetActive(true); }
    Node Hide() const { return SetActive(false); }

    /// At the end of the frame, or of the frame in which `afterSeconds` have passed. Harmless on an empty handle.
    void Destroy(float afterSeconds = 0) const;
    /// At once; the memory stays until the frame ends, so a handler may destroy its own object.
    void DestroyNow() const;
    void DestroyChildren() const;

    // Tree

    /// Makes a child, and builds it from a template when one is given.
    Node Child(std::string name) const;
    Node Child(std::string name, const Template& from) const;

    Node parent() const;
    Node SetParent(Node parent, Keep keep = Keep::World) const;
    /// True also for the ancestor itself.
    bool IsInside(Node ancestor) const;
    /// A snapshot: the tree may change while it is walked.
    std::vector<Node> children() const;
    int childCount() const;
    Node ChildAt(int index) const;
    int siblingIndex() const;
    /// An index beyond the end puts the object last.
    Node SetSiblingIndex(int index) const;
    Node MoveToFirst() const { return SetSiblingIndex(0); }
    Node MoveToLast() const { return SetSiblingIndex(INT32_MAX); }
    /// The descendant at a path such as "Panel/Title", shown or hidden; empty when there is none.
    Node Find(std::string_view path) const;

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// `Add` for chains: returns the object instead of the component.
    template <class T, class... Args>
    Node With(Args&&... args) const {
        Add<T>(std::forward<Args>(args)...);
        return *this;
    }
    /// Null when there is none. `T` may be a base class or an interface.
    template <class T>
    T* TryGet() const {
        for (Component* component : components())
            if (auto* found = dynamic_cast<T*>(component)) return found;
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        T* found = TryGet<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& GetOrAdd() const {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or its nearest ancestor.
    template <class T>
    T* FindInParents() const {
        for (Node node = *this; node; node = node.parent())
            if (T* found = node.TryGet<T>()) return found;
        return nullptr;
    }
    /// On this object and below it, in tree order.
    template <class T>
    std::vector<T*> FindAllInTree(bool includeHidden = false) const {
        std::vector<T*> all;
        Visit(includeHidden, [&all](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }
    template <class T>
    T* FindInTree(bool includeHidden = false) const {
        const auto all = FindAllInTree<T>(includeHidden);
        return all.empty() ? nullptr : all.front();
    }
    /// Valid until a component is added or removed.
    std::span<Component* const> components() const;

    // Place. The two-dimensional setters leave z as it is.

    /// Measured from the anchors in the parent's rectangle to the pivot.
    Vec2 anchoredPosition() const;
    Node At(Vec2 anchoredPosition) const;
    Node At(float x, float y) const { return At(Vec2{x, y}); }
    Node At(float x, float y, float z) const;

    Vec3 localPosition() const;
    Node SetLocalPosition(Vec3 position) const;
    Node SetLocalPosition(Vec2 position) const { return SetLocalPosition(Vec3{position, localPosition().z}); }
    Vec3 position() const;
    Node SetPosition(Vec3 world) const;
    Node SetPosition(Vec2 world) const { return SetPosition(Vec3{world, position().z}); }
    /// Along the world's axes.
    Node MoveBy(Vec3 step) const { return SetPosition(position() + step); }
    Node MoveBy(Vec2 step) const { return MoveBy(Vec3{step, 0}); }

    Quat localRotation() const;
    Node SetLocalRotation(Quat rotation) const;
    Quat rotation() const;
    Node SetRotation(Quat world) const;
    Vec3 localEuler() const { return ToEuler(localRotation()); }
    Node SetLocalEuler(Vec3 degrees) const { return SetLocalRotation(FromEuler(degrees)); }
    Vec3 euler() const { return ToEuler(rotation()); }
    Node SetEuler(Vec3 degrees) const { return SetRotation(FromEuler(degrees)); }
    /// The local turn about z, 0..360.
    float angle() const { return localEuler().z; }
    Node SetAngle(float degrees) const { return SetLocalEuler({0, 0, degrees}); }
    /// About the object's own axes.
    Node Rotate(Vec3 degrees) const { return SetLocalRotation(localRotation() * FromEuler(degrees)); }
    Node LookAt(Vec3 world) const { return SetRotation(LookRotation(world - position())); }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

    Vec3 localScale() const;
    Node SetScale(Vec3 scale) const;
    Node SetScale(Vec2 scale) const { return SetScale(Vec3{scale, localScale().z}); }
    Node SetScale(float scale) const { return SetScale(Vec3{scale}); }
    /// The product of the local scales from the root down.
    Vec3 worldScale() const;

    const Mat4& localToWorld() const;
    Vec3 ToWorld(Vec3 local) const;
    Vec3 ToLocal(Vec3 world) const;

    // Rectangle

    /// In the object's own space, whose origin is the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size; }
    /// The size beyond the distance between the anchors: the size itself where they coincide.
    Vec2 sizeDelta() const;
    Node Size(Vec2 sizeDelta) const;
    Node Size(float width, float height) const { return Size(Vec2{width, height}); }
    Vec2 anchorMin() const;
    Vec2 anchorMax() const;
    Node SetAnchors(Vec2 min, Vec2 max) const;
    Vec2 pivot() const;
    Node SetPivot(Vec2 pivot) const;
    /// Both anchors and the pivot at one point: `Anchor(anchor::kTopLeft).At(20, -20)` sits in that corner.
    Node Anchor(Vec2 point) const { return SetAnchors(point, point).SetPivot(point); }
    /// Fills the parent's rectangle, less the margins.
    Node Stretch(float margin = 0) const { return Stretch(margin, margin, margin, margin); }
    Node Stretch(float left, float bottom, float right, float top) const;

private:
    friend struct NodeData;
    explicit Node(detail::SlotHandle handle) : handle_(handle) {}

    NodeData& data() const;
    void Attach(std::unique_ptr<Component> component) const;
    void Visit(bool includeHidden, const std::function<void(Component&)>& visit) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    detail::SlotHandle handle_;
};

/// A recipe for a tree of objects: a function that builds on the root it is given. The root is called `name`.
class Template {
public:
    Template() = default;
    template <std::invocable<Node> Build>
    Template(Build build) : build_(std::move(build)) {}
    Template(std::string name, std::function<void(Node)> build) : name_(std::move(name)), build_(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build_); }
    const std::string& name() const { return name_; }
    void operator()(Node root) const { build_(root); }

private:
    std::string name_ = "Object";
    std::function<void(Node)> build_;
};

/// Registers a template under its asset path, from a static variable beside the function that builds it.
struct RegisterTemplate {
    RegisterTemplate(std::string assetPath, std::function<void(Node)> build);
};
/// Empty when nothing is registered under the path.
Template FindTemplate(std::string_view assetPath);

}  // namespace orvanta
