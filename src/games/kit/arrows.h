#pragma once

#include <functional>
#include <optional>

#include "core/look/widgets.h"

namespace orvanta::kit {

/// Counter-clockwise, so that a direction's angle is 90 times its value. Stored and sent codes are each scene's own.
enum class Direction { Right, Up, Left, Down };
inline constexpr Direction kDirections[] = {Direction::Right, Direction::Up, Direction::Left, Direction::Down};

constexpr float AngleOf(Direction direction) { return 90.f * static_cast<int>(direction); }
Int2 StepOf(Direction direction);
/// "Right", "Up", "Left" or "Down".
const char* NameOf(Direction direction);

/// The arrow key, or W, A, S or D, that went down in this frame.
std::optional<Direction> PressedDirection();

/// A cross of four buttons, named by `NameOf`, that stay legible through the glasses.
Node ArrowPad(Node canvas, std::function<void(Direction)> onPress,
              widgets::Place place = {-30, 200, 360, 360, anchor::kBottomRight});

}  // namespace orvanta::kit
