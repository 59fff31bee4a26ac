#pragma once

#include <set>
#include <string>

#include "engine/render/live_list.h"
#include "engine/scene/world.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/selectable.h"
#include "tools/drive/driver.h"

namespace orvanta {

/// Follows the signs that float up now (a right/wrong mark, points) to their end, and gives the names of the controls
/// that any of them passed over.
inline std::set<std::string> ControlsUnderFloatingSigns(Driver& driver) {
    std::set<std::string> covered;
    for (int frame = 0; frame < 60; ++frame) {
        for (Node root : World::roots()) {
            const Node sign = root.name() == "Feedback" ? root.Find("Canvas/Floater") : Node{};
            if (!sign || sign.childCount() == 0) continue;
            const Rect drawn = ScreenRect(sign.ChildAt(0));
            for (const Selectable* control : LiveList<Selectable>())
                if (control->usable() && ScreenRect(control->node()).Overlaps(drawn))
                    covered.insert(control->node().name());
        }
        driver.StepFrames(1);
    }
    return covered;
}

}  // namespace orvanta
