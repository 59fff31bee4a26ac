/*
 * Builds the ring toss scene: the sign with the question, a row of sticks that answer when
 * pressed, and the ring that follows the pointer.
 */
#include "games/kit/press.h"
#include "games/kit/rules_card.h"
#include "ring_toss.h"
#include "treatment/scene_manager.h"

namespace orvanta::ring_toss {
namespace {

void Ring(Node ring) { widgets::Picture(ring, "Picture", "ring", {0, 0, 140, 70}); }

// The order of the children matters: RingToss reads the number as child 0 and the ring's resting
// place as child 1. With 11 sticks, x runs from -800 through 0 at index 5 to 800, and odd sticks
// stand 35 higher.
Node Stick(Node canvas, RingToss& game, int index) {
    const widgets::Place place{(index - kSticks / 2) * 160.f, index % 2 ? -90.f : -125.f, 130, 330};
    Image& stick = widgets::Picture(canvas, fmt::format("Stick{}", index), "stick", place);
    widgets::Label(stick.node(), "Number", "", {0, 110, 84, 76}, {.size = 50});
    stick.node().Child("Rest").At(0, -105);
    kit::OnPress(stick, [&game, index] { game.Answer(index); });
    return stick.node();
}

void Scene(Node root) {
    auto& game = root.Add<RingToss>();
    const Node canvas = game.AddScenery("fair", "music/circus");
    const Node sign = widgets::Panel(canvas, "Sign", {0, 225, 720, 200});
    game.questionText = widgets::Label(sign, "Question", "", {0, 8, 640, 160}, {.size = 104});
    for (int i = 0; i < kSticks; ++i) game.sticks.push_back(Stick(canvas, game, i));
    game.ring = Ring;
    game.moveRing = canvas.Child("moveRing", Ring).At(0, -405);
    kit::AddRulesCard(canvas);
}

const RegisterScene kScene("sjjx_shuzitaoquan", Scene);

}  // namespace
}  // namespace orvanta::ring_toss
