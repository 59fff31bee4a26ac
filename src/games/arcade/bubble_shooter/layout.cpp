#include "core/look/filter_safe.h"
#include "games/kit/scenery.h"
#include "mainscene/frame/frame_facades.h"
#include "shooter_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::bubble_shooter {
namespace {

/// From the middle of the canvas to what stands beside the board.
constexpr float kSideX = 750;

widgets::TextStyle OnPicture(int size) {
    return {.size = size, .color = palette::kWhite, .outline = palette::kOutline};
}

/// Both eyes see the machine, and it lies in the screen's plane: the bubbles float in front of it.
Node MachinePart(Node root, const char* sprite, Vec2 at, int order) {
    return kit::InOwnColors(AddSprite(root.Child(sprite).At(at), sprite, order).node());
}

ScoreBoard& Scores(Node canvas) {
    auto& scores = canvas.Add<ScoreBoard>();
    scores.scoreText = widgets::Label(canvas, "Points", "", {0, 0, 500, 110}, OnPicture(80));
    scores.scoreText->node().Hide();
    // On a blue disc: on the magenta ground or a light picture the golden cup would be gone for the eye behind the red
    // glass, and only its base left.
    widgets::Picture(canvas, "TrophyDisc", "ui/circle", {kSideX, 90, 160, 160}, palette::kBlue);
    widgets::Picture(canvas, "Trophy", "emoji/trophy", {kSideX, 90, 120, 120});
    scores.highText = widgets::Label(canvas, "Best", "", {kSideX, -25, 340, 70}, OnPicture(48));

    const Node panel = scores.gameOverPanel = widgets::Panel(canvas, "Result", {-kSideX, 0, 360, 400}).Hide();
    widgets::Label(panel, "ScoreTitle", "本局得分", {0, 115, 300, 60}, {.color = palette::kSoftInk});
    scores.gameOverScoreText = widgets::Label(panel, "Score", "", {0, 50, 300, 70}, {.size = 56});
    widgets::Label(panel, "BestTitle", "最高分", {0, -35, 300, 60}, {.color = palette::kSoftInk});
    scores.gameOverHighText = widgets::Label(panel, "Best", "", {0, -100, 300, 70}, {.size = 56});
    return scores;
}

void Scene(Node root) {
    kit::AddMusic(root, "music/island");
    kit::AsBackground(kit::WorldBackdrop(root, "reef").node()).eyeBrightness = 0.3f;
    kit::AsBackground(AddSprite(root.Child("Water"), "water", -10).node());

    auto& game = root.Add<PPLBubbleManager>();
    game.compressor = MachinePart(root, "ceiling", {0, kTop}, -3);
    MachinePart(root, "walls", {0, 0}, -2);
    game.cannon = MachinePart(root, "cannon", kShooterPosition, -1);
    game.bubbleHolder = root.Child("Bubbles");

    const Node canvas = widgets::ScreenCanvas(root);
    game.scores = Scores(canvas);
    game.startSign =
        widgets::Floats(widgets::Label(canvas, "Start", "点击屏幕开始", {0, -200, 500, 90}, OnPicture(60)).node());
    game.restartButton = widgets::IconButton(canvas, "NewBoard", "icons/replay", {kSideX, -170, 140, 140}, [&game] {
                             game.OnClickRestart();
                         }).node();
    widgets::FilterSafe(game.restartButton, palette::kGreen);
}

const RegisterScene kScene("bubble_shooter", Scene);

}  // namespace
}  // namespace orvanta::bubble_shooter
