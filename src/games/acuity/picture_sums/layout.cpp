/*
 * Builds the blackboard scene of the quiz: two digits with a sign between them, four answer cards,
 * and the marks for right and wrong. The pieces are handed to PictureSums, which fills them in
 * with each question.
 */
#include "games/kit/press.h"
#include "games/kit/rules_card.h"
#include "picture_sums.h"
#include "treatment/scene_manager.h"

namespace orvanta::picture_sums {
namespace {

/// Sits on the blackboard's corner.
Node Mark(Node canvas, const char* name, const char* icon, Color color) {
    // Both marks lie on the same spot, so the game must show one at a time.
    const Node mark = widgets::Picture(canvas, name, "ui/circle", {570, 330, 170, 170}, color).node();
    widgets::Picture(mark, "Icon", icon, {0, 0, 110, 110});
    return widgets::PopsUp(mark).Hide();
}

void Scene(Node root) {
    auto& game = root.Add<PictureSums>();
    const Node canvas = game.AddScenery("classroom", "music/playground");
    // The sprites named here just fill the places; the first question sets all three anew.
    game.firstDigit = widgets::Picture(canvas, "Num1Img", "candy_0", {-390, 140, 200, 260});
    game.sign = widgets::Picture(canvas, "sumOrSub", "icons/plus", {-195, 140, 120, 120});
    game.secondDigit = widgets::Picture(canvas, "Num2Img", "block_0", {10, 140, 200, 260});
    widgets::Label(canvas, "Equals", "", {330, 150, 360, 260}, {.size = 170, .color = palette::kWhite}).text = "= ?";
    // The cards' centres are at x = -435, -145, 145 and 435.
    for (int i = 0; i < kAnswers; ++i) {
        Image& card = widgets::Card(canvas, fmt::format("Answer{}", i), {(i - 1.5f) * 290, -290, 240, 190},
                                    palette::Darker(palette::kCrayons[i], 0.15f));
        // Pushed in the order of i, the index that Answer gets. The text sits directly on the
        // card, because Answer pulses the text's parent.
        game.answerTexts.push_back(widgets::Label(card.node(), "Text", "", {0, 6, 200, 150},
                                                  {.size = 96, .color = palette::kWhite, .outline = palette::kNight}));
        kit::OnPress(card, [&game, i] { game.Answer(i); });
    }
    game.right = Mark(canvas, "Right", "icons/check", palette::kGreen);
    game.wrong = Mark(canvas, "Wrong", "icons/close", palette::kRed);
    kit::AddRulesCard(canvas);
}

const RegisterScene kScene("sjjx_picture_sums", Scene);

}  // namespace
}  // namespace orvanta::picture_sums
