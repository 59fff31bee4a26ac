#include "engine/physics/physics_2d.h"
#include "games/kit/scenery.h"
#include "stacking.h"
#include "treatment/scene_manager.h"

namespace orvanta::block_stacking {
namespace {

/// The base's top face, where the stack stands, and its size.
const Vec2 kBaseTop{0.5f, -3}, kBaseSize{4.4f, 1.2f};

struct Shape {
    const char* sprite;
    Vec2 size;  ///< world units, 100 pixels of the picture each
};
constexpr Shape kShapes[] = {
    {"block_crate", {1.6f, 1.6f}}, {"block_toy", {1.2f, 1.2f}}, {"block_plank", {2.6f, 0.8f}},
    {"block_pillar", {1, 1.8f}},   {"block_gift", {2, 1.2f}},   {"block_brick", {1.8f, 0.9f}},
};

/// A block as it waits: sliding, weightless, and a trigger until it is dropped.
Template Block(const Shape& shape) {
    return Template(shape.sprite, [shape](Node block) {
        AddSprite(block.Child("Picture"), shape.sprite, 2);
        AddBody2D(block, 0);
        AddBoxTrigger(block, shape.size);
        block.Add<FKDGGMove>();
        block.Add<FKDDKCubeItem>();
    });
}

void Scene(Node root) {
    kit::AsBackground(kit::WorldBackdrop(root, "toy_room").node());
    auto& game = root.Add<FDKDDGameManager>();

    const Node base = root.Child("Qiang").At(kBaseTop);
    AddSprite(base.Child("Wall").At(0, -kBaseSize.y / 2), "base", 1);
    AddBoxCollider(base, kBaseSize).Offset({0, -kBaseSize.y / 2});
    game.base = base.Add<FKDGGMoveQiang>();

    game.blockParent = root.Child("Blocks");
    for (const Shape& shape : kShapes) game.blockTemplates.push_back(Block(shape));

    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 10);
    game.canvas = canvas.Get<Canvas>();
    const Node board = widgets::Panel(canvas, "Board", {-70, -150, 300, 220, anchor::kTopRight});
    widgets::Label(board, "Title", "得分", {0, 62, 260, 56}, {.size = 40, .color = palette::kSoftInk});
    game.scoreText = widgets::Label(board, "Score", "0", {0, -10, 260, 96}, {.size = 88, .color = palette::kOrange});
    widgets::Picture(board, "Clock", "icons/clock", {-46, -78, 38, 38}, palette::kSoftInk);
    game.timeText = widgets::Label(board, "Time", "", {24, -78, 110, 44}, {.size = 34, .color = palette::kInk});

    // Filled at the end; the game ends with the frame's panel.
    game.gameOverPanel = widgets::Panel(canvas, "GameOverPanel", {0, 0, 760, 400});
    game.gameContextText = widgets::Label(game.gameOverPanel, "Context", "", {0, 0, 680, 300}, {.size = 48});
    game.gameOverPanel.Hide();

    game.bgmSource = kit::AddMusic(root, "music/block_tower");
}

const RegisterScene kScene("block_stacking", Scene);

}  // namespace
}  // namespace orvanta::block_stacking
