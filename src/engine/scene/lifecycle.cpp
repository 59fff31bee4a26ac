/*
 * Keeps the tree of objects and decides when their components' hooks run. A change to an object
 * goes through `Refresh`, which first updates `awake` over the subtree and only then runs hooks.
 * The per-frame hooks walk a cached list of live components that is rebuilt after the tree's
 * version has moved. Destroyed objects leave the tree at once, but their memory waits in the dead
 * lists for `FreeDestroyed`, because their own code may still be running.
 */
#include "engine/scene/internals.h"
#include "engine/scene/world.h"

namespace orvanta {
namespace {

struct Tree {
    std::vector<NodeData*> roots;
    uint64_t nextId = 1;
    int objectCount = 0;

    // The `live` list is current while both versions are equal; they start apart so that the first
    // use builds it.
    uint64_t version = 1;
    uint64_t liveVersion = 0;
    std::vector<Component*> live;
    bool anyUnstarted = false;

    std::vector<std::unique_ptr<NodeData>> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

Tree& tree() {
    static auto& instance = *new Tree;  // hooks must not run while statics are being destroyed
    return instance;
}

/// Brings `awake` up to date below `node`, and collects the components whose object changed.
void Rouse(NodeData& node, std::vector<Component*>& changed) {
    // Depends on the parent's `awake`, so a parent must be updated before its children.
    const bool awake = node.activeSelf && !node.building && !node.dying && (!node.parent || node.parent->awake);
    // With no change here, nothing below can have changed through this object, so the walk ends.
    if (awake == node.awake) return;
    node.awake = awake;
    changed.insert(changed.end(), node.components.begin(), node.components.end());
    for (NodeData* child : node.children) Rouse(*child, changed);
}

void CollectLive(const NodeData& node, std::vector<Component*>& live) {
    if (!node.awake) return;
    for (Component* component : node.components)
        if (component->live()) live.push_back(component);
    for (const NodeData* child : node.children) CollectLive(*child, live);
}

void CollectTree(NodeData& node, std::vector<NodeData*>& nodes) {
    nodes.push_back(&node);
    for (NodeData* child : node.children) CollectTree(*child, nodes);
}

}  // namespace

std::vector<NodeData*>& Lifecycle::roots() { return tree().roots; }
void Lifecycle::TreeChanged() { ++tree().version; }

NodeData& Lifecycle::Make(std::string name, NodeData* parent) {
    auto& node = *new NodeData;
    node.handle = detail::AcquireSlot(&node);
    node.id = tree().nextId++;
    node.name = std::move(name);
    node.parent = parent;
    node.layer = parent ? parent->layer : layers::kDefault;
    node.awake = !parent || parent->awake;
    node.siblings().push_back(&node);
    ++tree().objectCount;
    TreeChanged();
    return node;
}

void Lifecycle::Attach(NodeData& node, std::unique_ptr<Component> component) {
    component->node_ = node.node();
    // From here the object's list holds a raw pointer that the tree owns; `Destroy` later hands it
    // to `deadComponents`.
    node.components.push_back(component.release());
    if (node.awake) Refresh(*node.components.back());
}

void Lifecycle::Refresh(NodeData& node) {
    // Hooks run only after the walk is complete, so they are free to change the tree. A component
    // that one of them destroys can still be visited here, as its memory is kept.
    std::vector<Component*> changed;
    Rouse(node, changed);
    TreeChanged();
    for (Component* component : changed) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    // Any hook may hide or destroy the object again, so its state is read afresh at every step.
    const auto awake = [&] { return component.handle_.get() && NodeData::Of(component.node_).awake; };
    // The flag is set before the hook runs, so a nested refresh cannot create the component twice.
    if (awake() && !std::exchange(component.created_, true)) Run(component, &Component::OnCreated);

    // If `OnCreated` hid its own object, `live` is false here and equals `live_`, so neither
    // `OnEnabled` nor `OnDisabled` runs.
    const bool live = awake() && component.enabled_;
    if (live != component.live_) {
        component.live_ = live;
        tree().anyUnstarted |= live && !component.started_;
        TreeChanged();
        Run(component, live ? &Component::OnEnabled : &Component::OnDisabled);
    }
    // Tests the object, not the component: disabling a component alone does not stop its routines
    // here.
    if (!awake()) component.StopRoutines();
}

void Lifecycle::Destroy(NodeData& root) {
    if (std::exchange(root.dying, true)) return;
    // `dying` puts the whole subtree to sleep, so `OnDisabled` comes before `OnDestroyed`.
    Refresh(root);

    std::vector<NodeData*> nodes;
    CollectTree(root, nodes);
    // Loops over a copy, since a hook may add or remove components. Those that never got
    // `OnCreated` get no `OnDestroyed` either.
    for (NodeData* node : nodes)
        for (Component* component : std::vector(node->components))
            if (std::exchange(component->created_, false)) Run(*component, &Component::OnDestroyed);
    if (!root.handle.get()) return;  // a hook has destroyed an ancestor

    // Collected again because the hooks may have added or destroyed objects below the root.
    nodes.clear();
    CollectTree(root, nodes);
    std::erase(root.siblings(), &root);
    for (NodeData* node : nodes) {
        for (Component* component : node->components) {
            detail::ReleaseSlot(component->handle_);
            tree().deadComponents.emplace_back(component);
        }
        detail::ReleaseSlot(node->handle);
        tree().deadNodes.emplace_back(node);
        --tree().objectCount;
    }
    TreeChanged();
}

void Lifecycle::Destroy(Component& component) {
    component.SetEnabled(false);
    if (std::exchange(component.created_, false)) Run(component, &Component::OnDestroyed);
    // The hook may already have destroyed this component, for instance along with its object.
    if (!component.handle_.get()) return;
    std::erase(NodeData::Of(component.node_).components, &component);
    detail::ReleaseSlot(component.handle_);
    tree().deadComponents.emplace_back(&component);
}

// A component's destructor may destroy more, so each round moves the list out before freeing it
// and repeats until no new ones arrive.
void Lifecycle::FreeDestroyed() {
    while (!tree().deadComponents.empty()) std::exchange(tree().deadComponents, {});
    tree().deadNodes.clear();
}

void Lifecycle::Run(Component& component, void (Component::*hook)()) {
    Guarded(component.node_, [&] { (component.*hook)(); });
}

void Lifecycle::RunOnAll(void (Component::*hook)()) {
    const auto live = World::liveComponents();
    // Loops over a copy, since a hook may cause the cached list to be rebuilt. `live_` is tested
    // again for each one, so a component switched off earlier in the round is skipped.
    for (Component* component : std::vector(live.begin(), live.end()))
        if (component->live_ && component->started_) Run(*component, hook);
}

void Lifecycle::RunStartedHooks() {
    // Repeats because `OnStarted` may bring further components to life; these are started in the
    // same call.
    while (std::exchange(tree().anyUnstarted, false)) {
        const auto live = World::liveComponents();
        for (Component* component : std::vector(live.begin(), live.end()))
            if (component->live_ && !std::exchange(component->started_, true)) Run(*component, &Component::OnStarted);
    }
}

void Lifecycle::RunFixedHooks() { RunOnAll(&Component::OnFixedStep); }
void Lifecycle::RunFrameHooks() { RunOnAll(&Component::OnFrame); }
void Lifecycle::RunLateHooks() { RunOnAll(&Component::OnLateFrame); }

int World::objectCount() { return tree().objectCount; }
uint64_t World::nextId() { return tree().nextId; }
uint64_t World::treeVersion() { return tree().version; }

// Several tree changes between two calls cost one rebuild. The span is valid only until the next
// rebuild.
std::span<Component* const> World::liveComponents() {
    Tree& all = tree();
    if (std::exchange(all.liveVersion, all.version) != all.version) {
        all.live.clear();
        for (const NodeData* root : all.roots) CollectLive(*root, all.live);
    }
    return all.live;
}

}  // namespace orvanta
