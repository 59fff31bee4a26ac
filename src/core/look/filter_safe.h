#pragma once

#include <algorithm>

#include "core/look/palette.h"
#include "engine/scene/node.h"

namespace orvanta::widgets {

/// A crayon that is bright in every channel, so that ink on it is legible through each colour filter. It is lifted at
/// least half-way to white, and further where its red or its blue is low, as in yellow and orange, until ink stands
/// out on it for the eye behind either glass.
constexpr Color Pastel(Color crayon) {
    constexpr float kLeastShare = 0.5f, kLeastChannel = 0.85f;
    const float darkest = std::min(crayon.r, crayon.b);
    const float needed = darkest >= kLeastChannel ? 0 : (kLeastChannel - darkest) / (1 - darkest);
    return palette::Lighter(crayon, std::max(kLeastShare, needed));
}

/// Repaints a button or a ribbon as ink on pastel, for use while the glasses are worn: a white sign on an orange
/// button vanishes behind a red filter.
Node FilterSafe(Node widget, Color crayon);

}  // namespace orvanta::widgets
