#pragma once

#include "core/look/palette.h"
#include "engine/scene/node.h"

namespace orvanta::widgets {

/// A crayon that is bright in every channel, so that ink on it is legible through each colour filter.
constexpr Color Pastel(Color crayon) { return palette::Lighter(crayon, 0.5f); }

/// Repaints a button or a ribbon as ink on pastel, for use while the glasses are worn: a white sign on an orange
/// button vanishes behind a red filter.
Node FilterSafe(Node widget, Color crayon);

}  // namespace orvanta::widgets
