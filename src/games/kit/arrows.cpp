/*
 * Answers for the four directions from one table: their steps, names and keys, and the buttons of
 * the on-screen pad.
 */
#include "games/kit/arrows.h"

#include "core/look/filter_safe.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"

namespace orvanta::kit {
namespace {

struct Arrow {
    const char* name;
    const char* icon;
    int x, y;
    Key key, letter;
};

// Indexed by the value of `Direction`, so the rows must keep the order of that enum. Up is a y of
// +1.
constexpr Arrow kArrows[] = {
    {"Right", "icons/arrow_right", 1, 0, Key::Right, Key::D},
    {"Up", "icons/arrow_up", 0, 1, Key::Up, Key::W},
    {"Left", "icons/arrow_left", -1, 0, Key::Left, Key::A},
    {"Down", "icons/arrow_down", 0, -1, Key::Down, Key::S},
};

const Arrow& ArrowOf(Direction direction) { return kArrows[static_cast<int>(direction)]; }

}  // namespace

Int2 StepOf(Direction direction) { return {ArrowOf(direction).x, ArrowOf(direction).y}; }
const char* NameOf(Direction direction) { return ArrowOf(direction).name; }

std::optional<Direction> PressedDirection() {
    // When two keys go down in the same frame, the earlier in `kDirections` wins: Right before Up.
    for (Direction direction : kDirections)
        if (Input().KeyDown(ArrowOf(direction).key) || Input().KeyDown(ArrowOf(direction).letter)) return direction;
    return std::nullopt;
}

Node ArrowPad(Node canvas, std::function<void(Direction)> onPress, widgets::Place place) {
    const Node pad = widgets::Group(canvas, "ArrowPad", place).SetLayer(layers::kCanvas2d);
    const float size = place.width * 0.36f;
    // Puts the outer edges of the buttons on the pad's edge: a width of 360 gives a size of 129.6
    // and a reach of 115.2, and 115.2 + 64.8 = 180.
    const float reach = (place.width - size) / 2;
    for (Direction direction : kDirections) {
        const Arrow& arrow = ArrowOf(direction);
        const widgets::Place at{arrow.x * reach, arrow.y * reach, size, size};
        const auto& button = widgets::IconButton(pad, arrow.name, arrow.icon, at, [=] { onPress(direction); });
        widgets::FilterSafe(button.node(), palette::kBlue);
    }
    return pad;
}

}  // namespace orvanta::kit
