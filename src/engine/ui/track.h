#pragma once

#include "engine/ui/screen_space.h"
#include "engine/ui/slider.h"

namespace orvanta {

// What sliders and scrollbars share. A share of a track runs from 0 to 1 in the track's direction.

/// Not clamped.
inline float ShareOfTrack(Node track, SlideDirection direction, Vec2 screenPoint) {
    const int axis = AxisOf(direction);
    const Rect rect = track.rect();
    if (rect.size[axis] <= 0) return 0;
    const float share = (ScreenToLocal(track, screenPoint) - rect.min)[axis] / rect.size[axis];
    return IsReversed(direction) ? 1 - share : share;
}

/// Anchors a part over a stretch of its parent, and leaves the other axis as it is.
inline void AnchorOnTrack(Node part, SlideDirection direction, float from, float to) {
    const int axis = AxisOf(direction);
    Vec2 min = part.anchorMin(), max = part.anchorMax();
    min[axis] = IsReversed(direction) ? 1 - to : from;
    max[axis] = IsReversed(direction) ? 1 - from : to;
    if (min != part.anchorMin() || max != part.anchorMax()) part.SetAnchors(min, max);
}

}  // namespace orvanta
