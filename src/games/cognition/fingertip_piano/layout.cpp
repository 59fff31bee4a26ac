#include "engine/ui/canvas_group.h"
#include "games/kit/volume_follower.h"
#include "piano_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::fingertip_piano {
namespace {

constexpr int kLanes = 6;
constexpr float kLaneWidth = 216, kTileWidth = 196, kTileHeight = 270;
/// Where a tile's top starts: above the screen, with its lower part already in sight.
constexpr float kSpawnY = 540 + 100;

Template TileOf(E_Block kind, const char* sprite) {
    return Template(sprite, [kind, sprite](Node tile) {
        tile.Size({kTileWidth, kTileHeight}).SetPivot({0.5f, 1});
        tile.Add<Image>().sprite = sprite;
        tile.Add<CanvasGroup>();
        tile.Add<Block>(kind);
    });
}

void Scene(Node root) {
    auto& game = root.Add<MainAction>();
    const Node music = root.Child("Music");
    game.bg = kit::AddMusic(music, "music/fingertip_piano");
    music.Add<kit::AudioColum>(true);
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    game.gameBg = widgets::Backdrop(canvas, "concert").node();

    game.initPoint = widgets::Group(canvas, "InitPoint");
    for (int lane = 0; lane < kLanes; ++lane)
        widgets::Group(game.initPoint, fmt::format("Lane{}", lane),
                       {(lane - (kLanes - 1) / 2.0f) * kLaneWidth, kSpawnY, kTileWidth, 10});
    game.blocks = widgets::Group(canvas, "Block");
    game.templates = {TileOf(E_Block::Black, "tile_black"), TileOf(E_Block::Red, "tile_red"),
                      TileOf(E_Block::Star, "tile_star")};
}

const RegisterScene kScene("fingertip_piano", Scene);

}  // namespace
}  // namespace orvanta::fingertip_piano
