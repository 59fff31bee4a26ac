#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace orvanta {
class Text;
}

namespace orvanta::kit {

/// A line "Tip" on a dark pill below the frame's top bar.
Text& TipLine(Node canvas, std::string_view text);

}  // namespace orvanta::kit
