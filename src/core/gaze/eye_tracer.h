#pragma once

namespace orvanta {

/// The gaze switches that screens and games read.
struct QZEyeTracer {
    static inline bool IsUseEyeTracering = false;
    /// The dwell ring is shown at the gaze point. Games that play by gaze clear it, and the frame's reset sets it.
    static inline bool IsShowRing = false;
};

}  // namespace orvanta
