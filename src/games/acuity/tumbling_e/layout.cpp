#include "e_game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::tumbling_e {
namespace {

using namespace widgets;

/// Each arrow sits on the side of the screen that it points to, and the E passes over it. The E's places are
/// counted from the middle of a field at `fieldAt`.
void Board(Node root, EGame& game, const char* backdrop, const char* carrier, Place carrierPlace, Vec2 fieldAt = {}) {
    const Node canvas = ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(Backdrop(canvas, backdrop).node());
    for (kit::Direction direction : kit::kDirections) {
        const Vec2 step = kit::StepOf(direction);
        const Place place{-14 * step.x, -14 * step.y, 150, 150, anchor::kCenter + step / 2.f};
        IconButton(canvas, kit::NameOf(direction), "icons/arrow_" + ToLower(kit::NameOf(direction)), place,
                   [&game, direction] { game.Press(direction); });
    }
    const Node field = canvas.Child("Field").At(fieldAt);
    game.carrier = field.Child("Carrier");
    Picture(game.carrier, "Picture", carrier, carrierPlace);
    game.carrier.Child("Verdict").At(0, 170);
    game.e = Picture(field, "E", "e", {0, 0, 120, 120}, colors::kBlack).node();
}

void Wandering(Node root) {
    kit::AddMusic(root, "music/starlight");
    Board(root, root.Add<WanderingE>(), "night", "planet", {0, 0, 260, 260});
}

void Jumping(Node root) {
    kit::AddMusic(root, "music/meadow");
    auto& game = root.Add<JumpingE>();
    // The E jumps within 1500 x 700 units; so that the rabbit's card stays on the screen and clear of the frame's top
    // bar wherever it lands, the field lies a little low.
    Board(root, game, "backdrops/meadow", "rabbit", {0, 30, 220, 293}, {0, -120});

    const Node panel = Dialog(ScreenCanvas(root, "Screens", 10), "LevelScreen", "太棒了", {720, 620});
    Floats(Picture(panel, "Rabbit", "emoji/rabbit-face", {0, 110, 200, 200}).node());
    game.nextLevel = Label(panel, "Level", "", {0, -60, 600, 100}, {.size = 72});
    TextButton(panel, "btnNext", "下一关", {0, -200, 360, 112}, [&game] { game.OnClickBtnNext(); });
    game.levelScreen = panel.parent().Hide();
}

const RegisterScene kWandering("sjjx_wandering_e", Wandering);
const RegisterScene kJumping("sjjx_jumping_e", Jumping);

}  // namespace
}  // namespace orvanta::tumbling_e
