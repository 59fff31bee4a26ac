#pragma once

#include "engine/render/draw_list.h"

namespace orvanta {

/// Where, and with what, a graphic draws itself.
struct Painter {
    DrawList& list;
    /// From the graphic's own space.
    Mat4 toWorld;
    /// The tint of a control's state and the opacity of canvas groups: it multiplies every colour.
    Color tint;
    const Material* material = nullptr;
};

}  // namespace orvanta
