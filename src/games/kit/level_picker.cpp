/*
 * Builds a dialog of level buttons, and works out where a picker's cards stand when there may be
 * too many for full size. Both fill a grid row by row from the top left and centre it, turning the
 * row index round because y grows upwards. The dialog has a fixed button size and grows with its
 * grid, while the cards have a fixed area and shrink to it.
 */
#include "games/kit/level_picker.h"

#include <algorithm>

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
        // With 12 levels in 5 columns the grid is 5 by 3, and level 7 falls in column 2, row 1,
        // the exact middle, so `at` is (0, 0).
        const Vec2 at = (Vec2{level % grid.x, level / grid.x} - Vec2(grid - 1) / 2.f) * kPitch;
        const widgets::Place place{at.x, -at.y - 20, kButton, kButton};
        const std::string number = std::to_string(level + 1);
        // Captures by value, since the press comes after this function has returned. The picker
        // hides first, so an `onPick` that shows it again has the last word.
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

CardGrid LayCards(int count, widgets::Place area, Vec2 card, Vec2 gap, int columns) {
    // The scale at which `across` columns fit, at most 1. For 16 cards of 315 x 245 with gaps of
    // 20 x 15 in 1340 x 530, 4 columns give 530 / 1025, about 0.52, and 6 give 1340 / 1990, about
    // 0.67.
    const auto scaleIn = [&](int across) {
        const Vec2 grid{across, (count + across - 1) / across};
        const Vec2 fit = Vec2{area.width, area.height} / (grid * card + (grid - 1.f) * gap);
        return std::min({1.f, fit.x, fit.y});
    };
    // Must come before the clamp, whose upper bound may not be less than its lower one.
    if (count <= 0) return {};
    // The columns asked for win a tie, then more of them before fewer: a dialog is wider than it is high.
    int best = std::clamp(columns, 1, count);
    for (int across = best + 1; across <= count; ++across)
        if (scaleIn(across) > scaleIn(best)) best = across;
    for (int across = std::min(columns, count) - 1; across >= 1; --across)
        if (scaleIn(across) > scaleIn(best)) best = across;

    CardGrid laid{{}, scaleIn(best)};
    const Vec2 grid{best, (count + best - 1) / best}, pitch = (card + gap) * laid.scale;
    for (int i = 0; i < count; ++i) {
        const Vec2 at = (Vec2{i % best, i / best} - (grid - 1.f) / 2.f) * pitch;
        laid.places.push_back({area.x + at.x, area.y - at.y, card.x * laid.scale, card.y * laid.scale, area.anchor});
    }
    return laid;
}

}  // namespace orvanta::kit
