#pragma once

namespace orvanta::kit {

/// The width of a game's screen canvas, 1080 units high, that the narrowest screen, at 4:3, shows whole: a board or a
/// figure that a level lays out across the screen stays within it.
inline constexpr float kNarrowestScreenWidth = 1440;

}  // namespace orvanta::kit
