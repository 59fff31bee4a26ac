#pragma once

#include <functional>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace orvanta::kit {

/// Lets a graphic take presses, and answers each as the pointer goes down.
inline PointerEvents& OnPress(Graphic& graphic, std::function<void()> answer) {
    graphic.raycastTarget = true;
    auto& events = graphic.node().GetOrAdd<PointerEvents>();
    events.onDown.Add([answer](const PointerEvent&) { answer(); });
    return events;
}

}  // namespace orvanta::kit
