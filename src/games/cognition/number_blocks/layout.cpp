/*
 * Builds the scene and hands its nodes to the manager, which reaches its stack, tile and buttons
 * through the fields set here.
 */
#include "cube_game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::number_blocks {
namespace {

constexpr float kLanePitch = 220, kStackTop = 440, kButtonY = -460;

void Scene(Node root) {
    kit::AddMusic(root, "music/blocks");
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "workshop").node());

    auto& game = root.Add<NumberCubeGameManager>();
    game.canvas = canvas.Get<Canvas>();
    const float stackHeight = NumberCubeGameManager::kLinePitch * game.tuning.overLineCount;
    // Fifteen lines of 50 make 750, so the shaft is centred at 440 - 375 = 65, and its height of
    // 780 reaches 15 past the stack at each end.
    widgets::Picture(canvas, "Shaft", "shaft",
                     {0, kStackTop - stackHeight / 2, kLanePitch * kLanes + 40, stackHeight + 30});
    // Has no height of its own: the lines hang at negative offsets below its origin at kStackTop.
    game.cubeGroup = widgets::Group(canvas, "Lines", {0, kStackTop, kLanePitch * kLanes, 0});

    for (int lane = 0; lane < kLanes; ++lane) {
        // Must give the same offsets as the blocks in NumberCubeLine::InitNumber, or the buttons
        // would not stand under their lanes.
        const float x = (lane - (kLanes - 1) / 2.f) * kLanePitch;
        game.selectButtons[lane] = widgets::IconButton(
                                       canvas, fmt::format("Lane{}", lane), "icons/arrow_up", {x, kButtonY, 124, 124},
                                       [&game, lane] { game.Pick(lane); }, palette::kOrange)
                                       .node();
    }

    game.playerObj = widgets::Picture(canvas, "Player", "player", {-720, -150, 230, 110}).node();
    game.playerText = widgets::Label(game.playerObj, "Expression", "", {0, 2, 200, 80},
                                     {.size = 60, .color = palette::kWhite, .outline = palette::kNight});
}

const RegisterScene kScene("number_blocks", Scene);

}  // namespace
}  // namespace orvanta::number_blocks
