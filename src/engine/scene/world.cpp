/*
 * Drives the world frame by frame: RunFrame advances the clocks and then runs hooks, systems,
 * delayed calls, routines and tweens in a fixed order, and FinishFrame carries out what was put
 * off to the end. Systems and end-of-frame calls wait in queues kept here, while the searches walk
 * the node tree from its roots.
 */
#include "engine/scene/world.h"

#include <deque>
#include <map>

#include "engine/anim/tween.h"
#include "engine/scene/internals.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

using detail::WakePhase;

std::deque<std::function<void()>>& SystemsOf(World::Phase phase) {
    static std::map<World::Phase, std::deque<std::function<void()>>> systems;
    return systems[phase];
}

auto& endOfFrameCalls = *new std::deque<std::function<void()>>;
/// Game time that the fixed steps have not covered yet.
double unsteppedSeconds = 0;

void RunSystems(World::Phase phase) {
    auto& systems = SystemsOf(phase);
    // The size is read anew each time, so a system added by a running one still gets its turn.
    // Adding at the back of a deque leaves references to its elements valid.
    for (size_t i = 0; i < systems.size(); ++i) Guarded({}, systems[i]);
    Lifecycle::RunStartedHooks();
}

void RunFixedSteps() {
    constexpr double kStep = 0.02;
    // At scale 1 a frame adds 0.0167 s: the first makes no step, the second makes one and leaves
    // 0.0133 s, and six frames make five. The 1e-9 keeps rounding from pushing a step into the
    // next frame. A hook that sets the scale to 0 holds back the remaining steps.
    for (; unsteppedSeconds >= kStep - 1e-9 && Time::scale > 0; unsteppedSeconds -= kStep) {
        Clock::inFixedStep = true;
        Lifecycle::RunFixedHooks();
        RunSystems(World::Phase::Physics);
        Scheduler::ResumeRoutines(WakePhase::FixedStep);
        Clock::inFixedStep = false;
    }
}

void FinishFrame() {
    while (!endOfFrameCalls.empty()) {
        // Taken off the queue before it runs, so that it may queue another call, which still runs
        // in this loop.
        const auto call = std::move(endOfFrameCalls.front());
        endOfFrameCalls.pop_front();
        Guarded({}, call);
    }
    Scheduler::Sweep();
    Lifecycle::FreeDestroyed();
}

/// Visits the shown objects in tree order until `visit` returns true.
bool VisitShown(const std::vector<NodeData*>& nodes, const std::function<bool(const NodeData&)>& visit) {
    return std::ranges::any_of(nodes, [&visit](const NodeData* node) {
        // A hidden or dying node takes its whole subtree out of the search.
        return node->activeSelf && !node->dying && (visit(*node) || VisitShown(node->children, visit));
    });
}

bool PathEndsWith(const NodeData& node, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return node.name == path;
    // For a/b the node must be named b and its parent must match a, whatever lies above them.
    return node.name == path.substr(slash + 1) && node.parent && PathEndsWith(*node.parent, path.substr(0, slash));
}

Node FindFirst(const std::function<bool(const NodeData&)>& matches) {
    Node found;
    VisitShown(Lifecycle::roots(), [&](const NodeData& node) { return matches(node) && (found = node.node()); });
    return found;
}

}  // namespace

void World::AddSystem(Phase phase, std::function<void()> system) { SystemsOf(phase).push_back(std::move(system)); }
void World::AtEndOfFrame(std::function<void()> call) { endOfFrameCalls.push_back(std::move(call)); }

void World::RunFrame() {
    ++Clock::frame;
    BeginInputFrame();
    // What the end of the last frame made starts before a press can reach it.
    Lifecycle::RunStartedHooks();
    RunSystems(Phase::Input);

    const double passed = Time::scale / 60.0;
    Clock::game += passed;
    unsteppedSeconds += passed;
    RunFixedSteps();

    Lifecycle::RunFrameHooks();
    Scheduler::MakeDueCalls();
    Scheduler::ResumeRoutines(WakePhase::Frame);
    Tween::AdvanceAll();
    RunSystems(Phase::Animation);
    Lifecycle::RunLateHooks();
    RunSystems(Phase::Layout);

    Scheduler::ResumeRoutines(WakePhase::EndOfFrame);
    FinishFrame();
}

void World::Clear() {
    DestroyRootsSince(0);
    // Comes after the destruction, so that calls scheduled during it are dropped as well.
    Scheduler::DropCalls();
    endOfFrameCalls.clear();
    Tween::AdvanceAll();
    FinishFrame();
    unsteppedSeconds = 0;
    Time::scale = 1;
}

std::vector<Node> World::roots() {
    std::vector<Node> nodes;
    for (const NodeData* root : Lifecycle::roots()) nodes.push_back(root->node());
    return nodes;
}

void World::DestroyRootsSince(uint64_t mark) {
    const auto all = roots();
    // Walks a copy, since destroying changes the tree. A root that has gone along with an earlier
    // one leaves an empty handle, whose id must not be read.
    for (auto root = all.rbegin(); root != all.rend(); ++root)
        if (*root && root->id() >= mark) root->DestroyNow();
}

Node World::Find(std::string_view path) {
    return FindFirst([path](const NodeData& node) { return PathEndsWith(node, path); });
}

Node World::FindWithTag(std::string_view tag) {
    return FindFirst([tag](const NodeData& node) { return node.tag == tag; });
}

std::vector<Node> World::FindAllWithTag(std::string_view tag) {
    std::vector<Node> found;
    VisitShown(Lifecycle::roots(), [&](const NodeData& node) {
        if (node.tag == tag) found.push_back(node.node());
        return false;
    });
    return found;
}

}  // namespace orvanta
