#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace orvanta {

/// The templates of the message boxes, by index. Each has a `MessageBoxUnit` and the children "OK", "Close",
/// "Content/TextCN", "Content/TextEN", "Level/Info", "Level/Sure" and "Level/Warn".
std::vector<Template> BoxLayouts();

}  // namespace orvanta
