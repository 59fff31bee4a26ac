#pragma once

namespace orvanta {

/// The disparity constants of the whole application. `QZController` fits them to the screen at start-up.
struct StereopsisCheck {
    /// The random-dot background's disparity, in pixels.
    static inline float OFFSET_BG = -6;
    /// A target's largest crossed disparity, in pixels.
    static inline float OFFSET_START = -10;
    static inline float OFFSET_DPI = 96;
    /// The viewing distance in cm.
    static inline float DISTANCE = 40;
};

}  // namespace orvanta
