#include "engine/physics/physics_2d.h"
#include "fruit_pairs.h"
#include "treatment/scene_manager.h"

namespace orvanta::tss_006 {
namespace {

constexpr int kColumns = 4;
const Vec2 kPitch{1.48f, 1.29f};

void Fruit(Node node, int number, SteroSide side) {
    auto& fruit = node.Add<FruitController_tss_006>();
    fruit.Id = number;
    fruit.side = side;
    kit::EyeSprite(node, std::to_string(number), side);
    AddBoxTrigger(node, {1.6f, 1.4f});
    fruit.kuang = node.Child("kuang").Hide();
    kit::EyeSprite(fruit.kuang, "selection", side, 1);
}

void Line(Node node) { kit::EyeSprite(node, "line", SteroSide::Both, 2).drawMode = SpriteDrawMode::Sliced; }

/// A fruit hangs half a unit below its slot.
Node Tray(Node root, std::string name, float x) {
    const Node tray = root.Child(std::move(name)).At(x, -0.05f);
    kit::EyeSprite(tray, "tray", SteroSide::Both, -1);
    for (int slot = 0; slot < kFruitCount; ++slot)
        tray.Child("Slot").At(Vec2{slot % kColumns - 1.5f, 2.5f - slot / kColumns} * kPitch + Vec2{0, 0.5f});
    return tray;
}

void Scene(Node root) {
    kit::AddMusic(root, "music/orchard");
    kit::FaintBackdrop(root, "stall");
    auto& game = root.Add<Controller_tss_006>();
    game.fruit = Fruit;
    game.line = Line;
    game.redpoint = Tray(root, "redpoint", 3.35f);
    game.bluepoint = Tray(root, "bluepoint", -3.35f);
    game.board = root.Child("object");
    // Drawn for both eyes from its brightness, so that each sees the whole cup: over the coloured ground its gold
    // would leave the eye behind the red glass only the dark foot.
    constexpr int kInFront = 50;
    game.winImg = root.Child("Win");
    kit::EyeSprite(game.winImg, "emoji/trophy", SteroSide::Both, kInFront);
    widgets::PopsUp(game.winImg).Hide();
}

const RegisterScene kScene("tss_zhaopipei", Scene);

}  // namespace
}  // namespace orvanta::tss_006
