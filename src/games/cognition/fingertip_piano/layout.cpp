#include "engine/ui/canvas_group.h"
#include "games/kit/volume_follower.h"
#include "piano_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::fingertip_piano {
namespace {

constexpr int kLanes = 6;
constexpr float kLaneWidth = 200, kTileWidth = 184, kTileHeight = 254;
constexpr Color kLaneColor = colors::kWhite.WithAlpha(0.07f), kEdgeColor = colors::kWhite.WithAlpha(0.16f);
/// Tall enough for a 4:3 screen, where the canvas is 1440 high.
constexpr float kLaneHeight = 1440;
/// Where a tile's top starts, above the top of the screen: its lower part is already in sight.
constexpr float kSpawnAboveTop = 100;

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

    // The lanes, drawn on the canvas so that they meet the tiles at every aspect.
    const Node lanes = widgets::Group(canvas, "Lanes");
    for (int lane = 0; lane < kLanes; ++lane)
        widgets::Box(lanes, fmt::format("Lane{}", lane),
                     {(lane - (kLanes - 1) / 2.0f) * kLaneWidth, 0, kLaneWidth - 12, kLaneHeight}, kLaneColor);
    for (int edge = 0; edge <= kLanes; ++edge)
        widgets::Box(lanes, fmt::format("Edge{}", edge), {(edge - kLanes / 2.0f) * kLaneWidth, 0, 4, kLaneHeight},
                     kEdgeColor);

    game.initPoint = widgets::Group(canvas, "InitPoint");
    for (int lane = 0; lane < kLanes; ++lane)
        widgets::Group(game.initPoint, fmt::format("Lane{}", lane),
                       {(lane - (kLanes - 1) / 2.0f) * kLaneWidth, kSpawnAboveTop, kTileWidth, 10, anchor::kTop});
    game.blocks = widgets::Group(canvas, "Block");
    game.templates = {TileOf(E_Block::Black, "tile_black"), TileOf(E_Block::Red, "tile_red"),
                      TileOf(E_Block::Star, "tile_star")};
}

const RegisterScene kScene("fingertip_piano", Scene);

}  // namespace
}  // namespace orvanta::fingertip_piano
