#pragma once

// Shared by the files of this folder only.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace orvanta {

struct NodeData {
    detail::SlotHandle handle;
    uint64_t id = 0;
    std::string name, tag;
    int layer = 0;

    NodeData* parent = nullptr;
    std::vector<NodeData*> children;
    std::vector<Component*> components;

    bool activeSelf = true;
    bool building = false;  ///< its template is still running
    bool dying = false;
    bool awake = false;  ///< shown with all its ancestors, none of them building or dying: its components get hooks

    Vec3 anchoredPosition;
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta;

    /// What follows from the fields above and the parent's. A stale object has only stale descendants.
    struct Placement {
        Rect rect;
        Vec3 localPosition;
        Mat4 toWorld;
    };
    const Placement& placement();
    void MarkStale();

    Node node() const { return Node(handle); }
    static NodeData& Of(Node node) { return node.data(); }
    /// The list that holds this object: its parent's children, or the roots.
    std::vector<NodeData*>& siblings();

private:
    Placement placement_;
    bool stale_ = true;
};

/// Owns objects and components, and runs their hooks.
struct Lifecycle {
    static NodeData& Make(std::string name, NodeData* parent);
    static void Attach(NodeData& node, std::unique_ptr<Component> component);
    /// Runs the hooks that are due after an object was shown, hidden, moved or finished.
    static void Refresh(NodeData& node);
    static void Refresh(Component& component);
    static void Destroy(NodeData& node);
    static void Destroy(Component& component);
    /// Frees what was destroyed. No code of those objects may be running.
    static void FreeDestroyed();

    static void RunStartedHooks();
    static void RunFixedHooks();
    static void RunFrameHooks();
    static void RunLateHooks();

    static std::vector<NodeData*>& roots();
    static void TreeChanged();
    static uint32_t routineEpoch(const Component& component) { return component.routineEpoch_; }

private:
    static void Run(Component& component, void (Component::*hook)());
    static void RunOnAll(void (Component::*hook)());
};

/// Game time, in double precision so that it stays exact over a long day.
struct Clock {
    static inline double game = 0;
    static inline int64_t frame = 0;
    static inline bool inFixedStep = false;

    /// Whether game time is running and has reached a moment; sixty frames make a second, whatever the rounding.
    static bool Reached(double moment);
};

/// Routines and delayed calls.
struct Scheduler {
    static void ResumeRoutines(detail::WakePhase phase);
    static void MakeDueCalls();
    /// Without an owner the call is always made.
    static void CallAt(double moment, std::function<void()> call);
    /// Frees what has ended. No routine may be running.
    static void Sweep();
    static void DropCalls();
};

/// Turns the queued input events into this frame's `Input` and `RawInput`.
void BeginInputFrame();

}  // namespace orvanta
