#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace orvanta {

/// A piece of behaviour or appearance on an object. Make one with `Node::Add`.
///
/// An exception that leaves a hook, routine or handler is logged as a fault with the object's path, and the frame
/// goes on.
class Component {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Not yet set in the constructor.
    Node node() const { return node_; }

    /// A disabled component gets no frame hooks and draws nothing; its routines and delayed calls go on.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is shown: between `OnEnabled` and `OnDisabled`.
    bool live() const { return live_; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs a routine to its first wait. It ends with this component, and when the object is hidden.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    /// Delayed calls count game time, go on while the object is hidden, and end with this component.
    /// They stack: `name` only serves to cancel them.
    void After(float seconds, std::function<void()> call, std::string name = {});
    void Every(float firstSeconds, float periodSeconds, std::function<void()> call, std::string name = {});
    void CancelCalls();
    void CancelCalls(std::string_view name);
    bool HasCall(std::string_view name) const;

protected:
    /// Once, inside the call that makes or first shows the object, when its whole template stands.
    virtual void OnCreated() {}
    /// At every show.
    virtual void OnEnabled() {}
    /// Once, before the first frame hook and after the maker's code has returned.
    virtual void OnStarted() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    /// Only after `OnCreated`. The object is still whole.
    virtual void OnDestroyed() {}

private:
    friend struct Lifecycle;
    friend detail::SlotHandle detail::HandleOf(const Component&);

    Node node_;
    detail::SlotHandle handle_;
    uint32_t routineEpoch_ = 0;  ///< routines started in an earlier epoch have been stopped
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
};

/// Whoever must know of a fault in a hook, routine or handler, once it has been logged; a `DamagedAsset` goes to
/// `MissingAssets::onReport` instead.
struct HookFaults {
    static inline std::function<void()> onFault;
};

/// Runs `call`; an exception becomes a fault that names `where`.
void Guarded(Node where, const std::function<void()>& call);

}  // namespace orvanta
