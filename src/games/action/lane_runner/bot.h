#pragma once

#include <optional>

#include "track.h"

namespace orvanta::lane_runner {

/// What a good player swipes next, or nothing: round what blocks the lane, over what is low, under what is high.
std::optional<SwipeReader::Action> NextAction(const Run& run);

}  // namespace orvanta::lane_runner
