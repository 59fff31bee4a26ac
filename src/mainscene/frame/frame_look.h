#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/look/filter_safe.h"
#include "core/look/widgets.h"
#include "mainscene/frame/frame_actions.h"

/// What the frame's templates share. Everything is ink on a pale ground, which both colour filters let through.
namespace orvanta::frame_look {

inline constexpr float kMargin = 14;
inline constexpr float kButtonSize = 90;
inline constexpr Color kPlate = palette::kPaper.WithAlpha(0.92f);

Node RoundButton(Node parent, std::string name, Asset<Sprite> icon, Color crayon, widgets::Action onClick = {});
/// A top-left slot: the title text, the value text, and "Badge/Icon".
void Slot(Node slot);
/// The icon that a slot's title names, in Chinese or in English, with or without its colon.
std::optional<SlotIcon> SlotIconOf(std::string_view title);
void ShowSlotIcon(Node slot, SlotIcon icon);

/// Keeps the icon of a slot that a game fills by itself in step with its title.
class SlotIconFollower : public Component {
    void OnLateFrame() override;
    std::string title_;
};

}  // namespace orvanta::frame_look
