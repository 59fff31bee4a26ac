#pragma once

#include "engine/scene/component.h"

namespace orvanta {

/// An object's first component of a type, if that is enabled.
template <class T>
T* EnabledOn(Node node) {
    T* component = node.TryGet<T>();
    return component && component->enabled() ? component : nullptr;
}

}  // namespace orvanta
