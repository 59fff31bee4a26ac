#pragma once

#include "engine/base/math.h"

namespace orvanta {

/// The surface that is drawn on. The window keeps it up to date.
struct Screen {
    static inline int width = 1920;
    static inline int height = 1080;
    /// Never 0: every clinical figure divides by it.
    static inline float dpi = 96;
    static inline bool cursorVisible = true;

    static Vec2 size() { return {width, height}; }
    static float aspect() { return static_cast<float>(width) / height; }
};

}  // namespace orvanta
