#pragma once

#include <optional>

#include "chain.h"

namespace orvanta::ball_chain {

/// Where a player aims the loaded ball: a shot tried out on a copy of the chain that removes balls at once, else one
/// that lays it beside its own colour, else one that misses the chain. Nothing when no shot is worth firing.
std::optional<Vec2> BestAim(const BallChain& chain, Vec2 shooter, BallChainBallType loaded);

}  // namespace orvanta::ball_chain
