#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace orvanta {

/// A list of listeners. They may add and remove listeners, or destroy the event's owner, while it is raised.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// For a listener that lives as long as the event, as within one template.
    void Add(Listener listener) { entries_.push_back(std::make_shared<Entry>(Entry{std::move(listener)})); }
    /// The listener ends with `owner`.
    void Add(Component& owner, Listener listener) {
        entries_.push_back(std::make_shared<Entry>(Entry{std::move(listener), owner, true}));
    }
    void Remove(const Component& owner) {
        std::erase_if(entries_, [&owner](const auto& entry) { return entry->owner.get() == &owner; });
    }
    void Clear() { entries_.clear(); }
    bool empty() const { return std::ranges::all_of(entries_, &Entry::orphaned); }

    void operator()(Args... args) {
        std::erase_if(entries_, std::mem_fn(&Entry::orphaned));
        for (const auto& entry : std::vector(entries_)) {
            if (entry->orphaned()) continue;
            Guarded(entry->owner ? entry->owner->node() : Node{}, [&] { entry->listener(args...); });
        }
    }

private:
    struct Entry {
        Listener listener;
        Ref<Component> owner;
        bool owned = false;

        bool orphaned() const { return owned && !owner; }
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace orvanta
