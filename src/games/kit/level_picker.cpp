#include "games/kit/level_picker.h"

#include "core/look/widgets.h"
#include "engine/ui/button.h"

namespace orvanta::kit {

Node LevelPicker(Node canvas, int count, int unlocked, std::function<void(int)> onPick, int columns) {
    constexpr float kButton = 150, kPitch = 180;
    const Int2 grid{std::min(count, columns), (count + columns - 1) / columns};
    const Node panel = widgets::Dialog(canvas, "LevelPicker", "选择关卡",
                                       glm::max(Vec2(grid) * kPitch + Vec2{140, 190}, Vec2{700, 0}));
    const Node picker = panel.parent();

    for (int level = 0; level < count; ++level) {
        const Vec2 at = (Vec2{level % grid.x, level / grid.x} - Vec2(grid - 1) / 2.f) * kPitch;
        const widgets::Place place{at.x, -at.y - 20, kButton, kButton};
        const std::string number = std::to_string(level + 1);
        const auto pick = [=] {
            picker.Hide();
            onPick(level);
        };
        if (level < unlocked)
            widgets::TextButton(panel, "Level" + number, number, place, pick,
                                palette::kCrayons[level % std::size(palette::kCrayons)]);
        else
            widgets::IconButton(panel, "Level" + number, "icons/lock", place, {}, palette::kGrey).interactable = false;
    }
    return picker.SetLayerOfTree(layers::kCanvas2d).Show();
}

}  // namespace orvanta::kit
