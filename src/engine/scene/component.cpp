/*
 * Ties a component's lifetime to its handle slot, passes enabling and removal on to Lifecycle, and
 * turns exceptions from guarded calls into logged faults.
 */
#include "engine/scene/component.h"

#include "engine/assets/asset.h"
#include "engine/scene/internals.h"
#include "engine/scene/world.h"

namespace orvanta {

Component::Component() : handle_(detail::AcquireSlot(this)) {}
Component::~Component() { detail::ReleaseSlot(handle_); }

detail::SlotHandle detail::HandleOf(const Component& component) { return component.handle_; }

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag changes, and setting the same value again refreshes nothing.
    if (std::exchange(enabled_, enabled) != enabled && created_) Lifecycle::Refresh(*this);
}

void Component::Remove() {
    // The Ref reads as empty if the component is gone before the frame ends, and the queued call
    // then does nothing.
    World::AtEndOfFrame([self = Ref<Component>(this)] {
        if (self) Lifecycle::Destroy(*self);
    });
}

void Guarded(Node where, const std::function<void()>& call) {
    try {
        call();
    } catch (const DamagedAsset& error) {
        Log::Fault(where ? where.path() + ": " + error.what() : error.what());
        if (MissingAssets::onReport) MissingAssets::onReport(error.asset);
    } catch (const std::exception& error) {
        Log::Fault(where ? where.path() + ": " + error.what() : error.what());
        if (HookFaults::onFault) HookFaults::onFault();
    }
}

}  // namespace orvanta
