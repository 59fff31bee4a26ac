/*
 * Builds the scene: a backdrop, a row of cups over the ball, a sign for level and score, and a
 * button to leave. The builders hand the nodes they make to the game component, which works on
 * them from its start.
 */
#include "cup_game.h"
#include "games/kit/frame_button.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::cup_shuffle {
namespace {

/// The row is laid out in the units of its rules and shown at this scale.
constexpr float kRowScale = 3;
constexpr float kCupPitch = 110;
constexpr int kCups = 3;

void Row(Node canvas, FindBallGameManager2& game) {
    widgets::Picture(canvas, "Table", "table", {0, -342, 1300, 300});
    const Node row = widgets::Group(canvas, "Row", {0, -280, 0, 0}).SetScale(kRowScale);
    game.ballObj = widgets::Picture(row, "Ball", "ball", {0, FindBallGameManager2::kBallY, 36, 36}).node();
    for (int cup = 0; cup < kCups; ++cup) {
        // Centres the row on 0: three cups stand at -110, 0 and 110, which the row's scale spreads
        // to 330 canvas units apart.
        const float x = (cup - (kCups - 1) / 2.f) * kCupPitch;
        const Node node =
            widgets::Picture(row, fmt::format("Cup{}", cup), "cup", {x, FindBallGameManager2::kShowY, 70, 76}).node();
        node.Get<Image>().raycastTarget = true;
        node.Add<Button>();
        // The game plays this clip when the cup is drawn as the ball's partner, so a cup without
        // the source would break the swap.
        node.Add<AudioSource>("swish");
        game.cupObjs.push_back(node);
    }
}

void Sign(Node canvas, FindBallGameManager2& game) {
    const Node sign = widgets::Pill(canvas, "Sign", {150, 470, 520, 90}, palette::kPaper).node();
    // Both labels start empty, as the game writes them when it starts.
    game.levelText = widgets::Label(sign, "Level", "", {-120, 0, 220, 70}, {.size = 46, .color = palette::kPurple});
    game.scoreText = widgets::Label(sign, "Score", "", {120, 0, 220, 70}, {.size = 40});
    widgets::IconButton(canvas, "Return", "icons/home", {-720, -400, 110, 110}, {}, palette::kRed)
        .node()
        .Add<kit::GameGlobalBtn>(kit::GameGlobalBtn::Btn_Type::Quit);
}

void Scene(Node root) {
    kit::AddMusic(root, "music/magic_show");
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "magic_stage").node());

    // Added before the row and the sign, which fill its fields. The cups must be in it before it
    // starts, when it reads their places.
    auto& game = root.Add<FindBallGameManager2>();
    game.canvas01 = canvas.Get<Canvas>();
    Row(canvas, game);
    Sign(canvas, game);
}

const RegisterScene kScene("cup_shuffle", Scene);

}  // namespace
}  // namespace orvanta::cup_shuffle
