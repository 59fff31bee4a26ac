#pragma once

#include <string>
#include <vector>

#include "chain.h"
#include "games/kit/level_file.h"

namespace orvanta::ball_chain {

/// One level as its file gives it: the backdrop, where the shooter stands, and the path laid through waypoints.
struct ChainLevel {
    std::string backdrop;
    Vec2 shooter{};
    std::vector<Vec2> waypoints;
    BallChainMapConfig map;
};

/// Points `spacing` apart along the polyline through `waypoints`, whose corners are rounded to `cornerRadius` (or
/// less, where a leg is short). The first point is the first waypoint.
std::vector<Vec2> LayPath(const std::vector<Vec2>& waypoints, float spacing, float cornerRadius);

ChainLevel ReadChainLevel(kit::LevelRow& row);
/// A path for each place of the level picker.
inline const kit::LevelFile<ChainLevel> kChainLevels("ball_chain", "levels/paths", ReadChainLevel,
                                                     kit::LevelRows::Exactly(kMaxLevel));

/// The backdrops that a level may name.
inline constexpr std::string_view kBackdrops[] = {"meadow", "sand", "pond"};

}  // namespace orvanta::ball_chain
