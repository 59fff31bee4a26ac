#pragma once

#include <string>

#include "core/look/filter_safe.h"
#include "core/look/widgets.h"

/// What the frame's templates share. Everything is ink on a pale ground, which both colour filters let through.
namespace orvanta::frame_look {

inline constexpr float kMargin = 14;
inline constexpr float kButtonSize = 90;
inline constexpr Color kPlate = palette::kPaper.WithAlpha(0.92f);

Node RoundButton(Node parent, std::string name, Asset<Sprite> icon, Color crayon, widgets::Action onClick = {});
/// A top-left slot: the title text, the value text, and "Badge/Icon".
void Slot(Node slot);

}  // namespace orvanta::frame_look
