#pragma once

#include <optional>
#include <vector>

#include "engine/scene/world.h"

namespace orvanta {

/// The live components of a type, in tree order. Valid until the tree changes.
template <class T>
const std::vector<T*>& LiveList() {
    static std::vector<T*> found;
    static std::optional<uint64_t> version;
    if (version != World::treeVersion()) {
        found.clear();
        for (Component* component : World::liveComponents())
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        version = World::treeVersion();
    }
    return found;
}

/// Null when there is none.
template <class T>
T* FirstLive() {
    const auto& all = LiveList<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace orvanta
