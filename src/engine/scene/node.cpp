/*
 * Implements the scene's object handle: calls reach the object through `data()`, which throws when
 * the handle is empty. Changes to visibility or parentage end in `Lifecycle::Refresh`, which runs
 * the hooks that have become due. Objects made from a template pass through `Build`, which keeps
 * the new tree asleep until it is complete. Templates themselves are found by asset path in a map
 * that is filled during static initialisation.
 */
#include "engine/scene/node.h"

#include <cxxabi.h>

#include <map>

#include "engine/scene/internals.h"
#include "engine/scene/world.h"

namespace orvanta {
namespace {

/// Makes an object whose components get no hook until `build` has returned.
Node Build(std::string name, Node parent, const std::function<void(Node)>& build) {
    NodeData& root = Lifecycle::Make(std::move(name), parent ? &NodeData::Of(parent) : nullptr);
    // `building` stops a refresh from waking the root early, and clearing `awake` makes children
    // and components added by the template start asleep. No component exists yet, so no hook is
    // lost.
    root.building = true;
    root.awake = false;
    try {
        build(root.node());
    } catch (...) {
        // A template that throws leaves no half-built tree behind. Its sleeping components were
        // never created, so they get no `OnDestroyed`.
        root.node().DestroyNow();
        throw;
    }
    root.building = false;
    // Wakes the finished tree in one go; under a hidden parent, or with a hidden root, the hooks
    // wait until it is shown.
    Lifecycle::Refresh(root);
    return root.node();
}

std::map<std::string, Template, std::less<>>& templates() {
    // A local static exists by its first use, so templates can be registered from static variables
    // of other files in whatever order those are initialised.
    static std::map<std::string, Template, std::less<>> byPath;
    return byPath;
}

}  // namespace

std::vector<NodeData*>& NodeData::siblings() { return parent ? parent->children : Lifecycle::roots(); }

NodeData& Node::data() const {
    if (!*this) detail::ThrowEmptyHandle();
    return *static_cast<NodeData*>(handle_.get());
}

Node Node::Create(std::string name) { return Lifecycle::Make(std::move(name), nullptr).node(); }

Node Node::Instantiate(const Template& from, Node parent, const std::function<void(Node)>& prepare) {
    return Build(from.name(), parent, [&](Node root) {
        from(root);
        // Added after the template has run, so a name the template sets is kept: "Enemy" becomes
        // "Enemy(Clone)".
        root.SetName(root.name() + "(Clone)");
        if (prepare) prepare(root);
    });
}

uint64_t Node::id() const { return data().id; }
const std::string& Node::name() const { return data().name; }
const std::string& Node::tag() const { return data().tag; }
int Node::layer() const { return data().layer; }
std::string Node::path() const { return parent() ? parent().path() + "/" + name() : name(); }

Node Node::SetName(std::string name) const {
    data().name = std::move(name);
    return *this;
}

Node Node::SetTag(std::string tag) const {
    data().tag = std::move(tag);
    return *this;
}

Node Node::SetLayer(int layer) const {
    data().layer = layer;
    return *this;
}

Node Node::SetLayerOfTree(int layer) const {
    for (Node child : children()) child.SetLayerOfTree(layer);
    return SetLayer(layer);
}

bool Node::activeSelf() const { return data().activeSelf; }
bool Node::active() const {
    // `awake` is the quick answer. The walk up is needed for objects under construction, which
    // count as active here although they are not awake.
    return data().awake || (activeSelf() && !data().dying && (!parent() || parent().active()));
}

Node Node::SetActive(bool active) const {
    if (std::exchange(data().activeSelf, active) != active) Lifecycle::Refresh(data());
    return *this;
}

void Node::Destroy(float afterSeconds) const {
    if (!*this) return;
    // The calls capture a handle, not a pointer, so an object that is gone by then is simply
    // skipped.
    if (afterSeconds > 0)
        Scheduler::CallAt(Clock::game + afterSeconds, [node = *this] { node.Destroy(); });
    else
        World::AtEndOfFrame([node = *this] { node.DestroyNow(); });
}

void Node::DestroyNow() const {
    if (*this) Lifecycle::Destroy(data());
}

void Node::DestroyChildren() const {
    for (Node child : children()) child.Destroy();
}

Node Node::Child(std::string name) const { return Lifecycle::Make(std::move(name), &data()).node(); }
Node Node::Child(std::string name, const Template& from) const { return Build(std::move(name), data().node(), from); }

Node Node::parent() const { return data().parent ? data().parent->node() : Node{}; }

Node Node::SetParent(Node parent, Keep keep) const {
    if (parent == this->parent()) return *this;
    // `IsInside` is also true for the object itself. A cycle would make every walk up or down the
    // tree endless.
    if (parent && parent.IsInside(*this)) throw std::logic_error("an object cannot become its own descendant");
    // Read before the move, because world values are worked out through the old parent.
    const Vec3 oldPosition = position(), oldScale = worldScale();
    const Quat oldRotation = rotation();

    NodeData& node = data();
    // `siblings()` follows `parent`, so the object must leave the old list before the pointer
    // changes and join the new one after.
    std::erase(node.siblings(), &node);
    node.parent = parent ? &parent.data() : nullptr;
    node.siblings().push_back(&node);
    node.MarkStale();

    if (keep == Keep::World) {
        const Vec3 inherited = parent ? parent.worldScale() : Vec3{1};
        // Divides per axis: a world scale of 6 under a parent scaled by 2 needs a local scale of
        // 3. Where the parent's scale is 0 the division is useless and the local scale stays.
        SetScale(glm::mix(oldScale / inherited, localScale(), glm::equal(inherited, Vec3{0})));
        SetRotation(oldRotation).SetPosition(oldPosition);
    }
    // The new parent may be shown where the old one was hidden, or the reverse.
    Lifecycle::Refresh(node);
    return *this;
}

bool Node::IsInside(Node ancestor) const { return *this == ancestor || (parent() && parent().IsInside(ancestor)); }

std::vector<Node> Node::children() const {
    std::vector<Node> nodes;
    nodes.reserve(data().children.size());
    for (const NodeData* child : data().children) nodes.push_back(child->node());
    return nodes;
}

int Node::childCount() const { return static_cast<int>(data().children.size()); }
Node Node::ChildAt(int index) const { return data().children.at(index)->node(); }

int Node::siblingIndex() const {
    const auto& siblings = data().siblings();
    return static_cast<int>(std::ranges::find(siblings, &data()) - siblings.begin());
}

Node Node::SetSiblingIndex(int index) const {
    auto& siblings = data().siblings();
    std::erase(siblings, &data());
    // The object is already out of the list, so the index counts among the others. With four
    // siblings, INT32_MAX is clamped to 3, the end of the remaining three.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), &data());
    // Live components are listed in tree order, so a new order alone makes that list outdated.
    Lifecycle::TreeChanged();
    return *this;
}

Node Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const NodeData* child : data().children) {
        if (child->name != path.substr(0, slash)) continue;
        // Siblings may share a name: if the rest of the path is missing below one, the next match
        // is tried.
        if (Node found = slash == path.npos ? child->node() : child->node().Find(path.substr(slash + 1))) return found;
    }
    return {};
}

std::span<Component* const> Node::components() const { return data().components; }
void Node::Attach(std::unique_ptr<Component> component) const { Lifecycle::Attach(data(), std::move(component)); }

void Node::Visit(bool includeHidden, const std::function<void(Component&)>& visit) const {
    // Looks only at the object's own flag, so a search that starts below a hidden ancestor still
    // finds something. `visit` must not add or remove components or children, as the loops run
    // over the real lists.
    if (!includeHidden && !activeSelf()) return;
    for (Component* component : components()) visit(*component);
    for (const NodeData* child : data().children) child->node().Visit(includeHidden, visit);
}

void Node::ThrowMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence `std::free`; it is null on failure, and
    // then the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    throw std::logic_error(path() + " has no " + (name ? name.get() : type.name()));
}

RegisterTemplate::RegisterTemplate(std::string assetPath, std::function<void(Node)> build) {
    // "ui/Shop.prefab" gives "Shop". Without a slash, `npos + 1` wraps to 0 and the whole string
    // is taken.
    const std::string file = assetPath.substr(assetPath.rfind('/') + 1);
    templates()[std::move(assetPath)] = Template(file.substr(0, file.rfind('.')), std::move(build));
}

Template FindTemplate(std::string_view assetPath) {
    const auto found = templates().find(assetPath);
    return found == templates().end() ? Template{} : found->second;
}

}  // namespace orvanta
