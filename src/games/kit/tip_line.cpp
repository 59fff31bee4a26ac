/*
 * Nests a white label of 980 x 62 in a pill of 1040 x 70, which leaves 30 units free at each end.
 */
#include "games/kit/tip_line.h"

#include "games/kit/game.h"

namespace orvanta::kit {

Text& TipLine(Node canvas, std::string_view text) {
    const Image& pill = widgets::Pill(canvas, "Tip", {0, -112, 1040, 70, anchor::kTop}, palette::kNight);
    return widgets::Label(pill.node(), "Text", text, {0, 0, 980, 62}, {.size = 38, .color = palette::kWhite});
}

}  // namespace orvanta::kit
