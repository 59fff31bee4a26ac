#include "mainscene/frame/frame_look.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orvanta::frame_look {

using namespace widgets;

Node RoundButton(Node parent, std::string name, Asset<Sprite> icon, Color crayon, Action onClick) {
    const Place place{0, 0, kButtonSize, kButtonSize};
    return FilterSafe(IconButton(parent, std::move(name), std::move(icon), place, std::move(onClick)).node(), crayon);
}

void Slot(Node slot) {
    constexpr Vec2 kSize{256, 76};
    auto& plate = slot.Size(kSize).Add<Image>("ui/pill", kPlate);
    plate.type = Image::Type::Sliced;
    plate.borderScale = kSize.y / 104;
    plate.raycastTarget = false;
    Label(slot, "Title", "", {80, 21, 156, 28, anchor::kLeft}, {.size = 20, .align = Align::Left});
    Label(slot, "Value", "", {80, -11, 156, 50, anchor::kLeft}, {.size = 36, .align = Align::Left});
    Node badge = Picture(slot, "Badge", "ui/circle", {7, 0, 62, 62, anchor::kLeft}, Pastel(palette::kGreen)).node();
    Picture(badge, "Icon", "icons/flag", {0, 0, 42, 42}, palette::kInk);
}

}  // namespace orvanta::frame_look
