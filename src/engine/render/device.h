#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"

namespace orvanta {

/// Turns draw lists into GL calls. Only the drawing code uses it.
struct Device {
    static inline int resourceCount = 0;
    static inline Graphics::Statistics statistics;

    /// Draws a list into a target (null: the screen), cleared first when a colour is given.
    static void Draw(const DrawList& list, const RenderTexture* target, std::optional<Color> clearColor);
    /// Copies a target's picture (null: the screen's) into a texture of the same size.
    static void Copy(const RenderTexture* from, const RenderTexture& to);
    static Bitmap ReadScreen();

    static void ClearBoundTarget(Color color);
    static Bitmap ReadBoundTarget(Int2 size);
    /// Puts back GL's defaults, before and after another library draws.
    static void ResetState();
};

}  // namespace orvanta
