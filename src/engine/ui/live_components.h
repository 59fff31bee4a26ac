#pragma once

#include <optional>
#include <vector>

#include "engine/scene/world.h"

namespace orvanta {

/// The live components of one type in tree order, searched for again only when the tree has changed.
template <class T>
const std::vector<T*>& LiveComponents() {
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

/// An object's first component of a type, if that is enabled.
template <class T>
T* EnabledOn(Node node) {
    T* component = node.TryGet<T>();
    return component && component->enabled() ? component : nullptr;
}

}  // namespace orvanta
