/*
 * Builds the game's scene under one root: backdrop, track and end mark, shooter, sound, canvas and
 * buttons. The game manager is added first, and each later part is handed to it, while the shooter
 * and the UI get a pointer back to it.
 */
#include "ball_chain_game.h"
#include "core/look/widgets.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::ball_chain {
namespace {

// The loaded ball lies over the shooter's body, the end mark beneath both, and the canvas above
// them all.
constexpr int kShooterOrder = 7, kLoadedOrder = 8, kEndOrder = 3, kCanvasOrder = 20;

void Scene(Node root) {
    auto& backdrop = kit::WorldBackdrop(root, "meadow");
    kit::AsBackground(backdrop.node());
    auto& game = root.Add<BallChainGameManager>();
    game.bgRender = backdrop;
    game.levels = kChainLevels.Load();
    game.bgAudio = kit::AddMusic(root, "music/ball_chain");

    game.Track = root.Child("Track");
    game.EndPoint = root.Child("EndPoint");
    AddSprite(game.EndPoint, "end_mark", kEndOrder);
    game.BallPool = root.Child("BallPool");
    // At the world's origin: their children stand at world positions.
    game.ShotParent = root.Child("ShootBallManager");
    game.FxParent = root.Child("FXManager");

    const Node shooter = root.Child("Shooter");
    AddSprite(shooter.Child("Body"), "shooter", kShooterOrder);
    auto& aim = shooter.Add<BallChainShooter>();
    // The shooter and the manager refer to each other, so both must live equally long.
    aim.game = &game;
    aim.shootBall = AddSprite(shooter.Child("Ball").At(0, 0.18f), "ball_red", kLoadedOrder);
    game.shooter = aim;

    auto& sound = root.Child("Sound").Add<BallChainSoundManager>();
    sound.SoundFiles = {"chain_destroy", "chain_shoot", "chain_insert", "chain_bomb", "chain_fail", "chain_fast"};
    game.sound = sound;

    // Over the world's sprites, as the stage puts the canvas among them.
    const Node canvas = widgets::ScreenCanvas(root, "Canvas", kCanvasOrder);
    game.canvas = canvas.Get<Canvas>();
    auto& ui = root.Child("UI").Add<BallChainUIManager>();
    ui.game = &game;
    ui.canvas = canvas;
    game.ui = ui;
    // The frame's row at the top right takes them as the game begins.
    const Node buttons = canvas.Child("Buttons");
    // The click handlers hold the UI component by reference and run long after this function has
    // returned, so it must outlive the buttons.
    game.SelectButton =
        widgets::IconButton(buttons, "SelectButton", "icons/level", {0, 0, 90, 90}, [&ui] { ui.OpenMenu(); }).node();
    game.ReplayButton =
        widgets::IconButton(
            buttons, "ReplayButton", "icons/replay", {0, 0, 90, 90}, [&ui] { ui.OnClickReStart(); }, palette::kOrange)
            .node();
}

// Registers the scene during static initialisation, under the same name as the bot.
const RegisterScene kScene("ball_chain", Scene);

}  // namespace
}  // namespace orvanta::ball_chain
