/*
 * Builds the puzzle's scene and hands its nodes to the game component, which fills them in for
 * each deal. The pictures that vary start without a sprite, and a press on an option card comes
 * back to the game as that card's index. All four cards are built once, and the game hides those a
 * level does not use.
 */
#include "games/kit/scenery.h"
#include "halves_game.h"
#include "mainscene/frame/frame_facades.h"
#include "treatment/scene_manager.h"

namespace orvanta::other_half {
namespace {

void Question(Node canvas, FindOtherHalfGameManager& game) {
    constexpr widgets::Place kLeft{-100, 4, 200, 400}, kRight{100, 4, 200, 400};
    game.question = widgets::Card(canvas, "Question", {0, 190, 540, 460}, palette::kPaper).node();
    game.givenImage = widgets::Picture(game.question, "Given", nullptr, kLeft);
    game.answerImage = widgets::Picture(game.question, "Answer", nullptr, kRight);
    // The reveal animates fillAmount, which has an effect only on a filled image.
    game.answerImage->type = Image::Type::Filled;
    game.gap = widgets::Picture(game.question, "Gap", "gap", kRight).node();
}

void Option(Node canvas, FindOtherHalfGameManager& game, int index) {
    // The x of 0 is provisional: ShowOptions spreads the cards for each deal and keeps just this
    // y.
    const Node holder = widgets::Card(canvas, fmt::format("Option{}", index), {0, -245, 290, 370}).node();
    game.options[index] = {holder, widgets::Picture(holder, "Picture", nullptr, {8, 4, 160, 320}),
                           widgets::Picture(holder, "Cut", "cut", {-78, 4, 12, 300}).node()};
    widgets::Pressable(holder, [&game, index] { game.OnOptionClick(index); });
}

void Scene(Node root) {
    kit::AddMusic(root, "music/garden");
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "studio").node()).eyeBrightness = 0.2f;

    auto& game = root.Add<FindOtherHalfGameManager>();
    game.canvas = canvas.Get<Canvas>();
    Question(canvas, game);
    for (int index = 0; index < kOptions; ++index) Option(canvas, game, index);
}

const RegisterScene kScene("other_half", Scene);

}  // namespace
}  // namespace orvanta::other_half
