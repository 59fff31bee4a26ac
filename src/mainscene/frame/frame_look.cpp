/*
 * Draws the top-left slots and round buttons of the frame and matches a slot's icon to its title.
 * `SlotIconOf` turns a title into an icon and `ShowSlotIcon` paints it, for slots filled through
 * `FrameActions` and, by way of `SlotIconFollower`, for those that games write to directly.
 */
#include "mainscene/frame/frame_look.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orvanta::frame_look {

using namespace widgets;

namespace {

/// By `SlotIcon`.
constexpr struct {
    const char* sprite;
    Color crayon;
} kSlotIcons[] = {{"icons/clock", palette::kBlue}, {"icons/star", palette::kYellow},  {"icons/flag", palette::kGreen},
                  {"icons/heart", palette::kPink}, {"icons/crown", palette::kOrange}, {"icons/steps", palette::kTeal},
                  {"icons/target", palette::kRed}};

/// What a title names, as its first word.
constexpr std::pair<std::string_view, SlotIcon> kTitles[] = {
    {"生命", SlotIcon::Lives},  {"Lives", SlotIcon::Lives},   {"最高分", SlotIcon::Best},
    {"Best", SlotIcon::Best},   {"步数", SlotIcon::Steps},    {"Steps", SlotIcon::Steps},
    {"目标", SlotIcon::Target}, {"Target", SlotIcon::Target}, {"Goal", SlotIcon::Target}};

}  // namespace

std::optional<SlotIcon> SlotIconOf(std::string_view title) {
    // Matching by prefix lets "生命：" and "Lives: " both find `Lives`. "得分：" finds nothing, and the
    // caller then falls back on its own icon.
    for (const auto& [word, icon] : kTitles)
        if (title.starts_with(word)) return icon;
    return std::nullopt;
}

void ShowSlotIcon(Node slot, SlotIcon icon) {
    // The enumerator's value is the index: `Steps` is 5 and takes the sixth entry. A new
    // enumerator needs an entry at its own place.
    const auto& look = kSlotIcons[static_cast<int>(icon)];
    slot.Find("Badge").Get<Image>().color = Pastel(look.crayon);
    slot.Find("Badge/Icon").Get<Image>().sprite = look.sprite;
}

void SlotIconFollower::OnLateFrame() {
    const std::string& title = node().ChildAt(0).Get<Text>().text;
    // The sprite and colour are touched only when the title has changed, not on each frame.
    if (title == title_) return;
    title_ = title;
    // An unknown title leaves the present icon standing.
    if (const auto icon = SlotIconOf(title)) ShowSlotIcon(node(), *icon);
}

Node RoundButton(Node parent, std::string name, Asset<Sprite> icon, Color crayon, Action onClick) {
    const Place place{0, 0, kButtonSize, kButtonSize};
    return FilterSafe(IconButton(parent, std::move(name), std::move(icon), place, std::move(onClick)).node(), crayon);
}

void Slot(Node slot) {
    constexpr Vec2 kSize{256, 76};
    auto& plate = slot.Size(kSize).Add<Image>("ui/pill", kPlate);
    plate.type = Image::Type::Sliced;
    plate.borderScale = kSize.y / 104;
    // The plate is only looked at, so it does not catch the pointer.
    plate.raycastTarget = false;
    // Has to be added first, as `SlotIconFollower` reads child 0 as the title.
    Label(slot, "Title", "", {80, 21, 156, 28, anchor::kLeft}, {.size = 20, .align = Align::Left});
    Label(slot, "Value", "", {80, -11, 156, 50, anchor::kLeft}, {.size = 36, .align = Align::Left});
    Node badge = Picture(slot, "Badge", "ui/circle", {7, 0, 62, 62, anchor::kLeft}, Pastel(palette::kGreen)).node();
    Picture(badge, "Icon", "icons/flag", {0, 0, 42, 42}, palette::kInk);
}

}  // namespace orvanta::frame_look
