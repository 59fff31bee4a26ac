/*
 * Builds the loading ring from dots of shrinking size and turns it every frame. The turning sits
 * on an inner node, so the outer one keeps its placement, and the card simply wraps such a ring.
 */
#include "core/dialogs/spinner.h"

#include "engine/scene/time.h"

namespace orvanta {
namespace {

class Spin : public Component {
    void OnFrame() override {
        constexpr float kDegreesPerSecond = 280;
        // One turn takes 360 / 280, about 1.29 seconds.
        node().Rotate({0, 0, -kDegreesPerSecond * Time::unscaledDelta()});
    }
};

}  // namespace

Node Spinner(Node parent, std::string name, widgets::Place place) {
    Node spinner = widgets::Group(parent, std::move(name), place);
    Node ring = widgets::Group(spinner, "Ring").With<Spin>();
    const int dots = static_cast<int>(std::size(palette::kCrayons));
    for (int i = 0; i < dots; ++i) {
        const Vec2 at = Heading(360.f * i / dots) * place.width * 0.36f;
        // At a width of 160 the first dot measures 43.2 and each next one 3.52 less. The side
        // stays positive for up to 13 colours.
        const float side = place.width * (0.27f - 0.022f * i);
        widgets::Picture(ring, "Dot", "ui/circle", {at.x, at.y, side, side}, palette::kCrayons[i]);
    }
    return spinner;
}

Node LoadingCard(Node parent, std::string name) {
    Node card = widgets::Panel(parent, std::move(name), {0, 0, 260, 270});
    Spinner(card, "Spinner", {0, 5, 160, 160});
    return card;
}

}  // namespace orvanta
