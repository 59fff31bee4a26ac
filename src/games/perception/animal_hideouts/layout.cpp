#include "games/kit/scenery.h"
#include "games/kit/tip_line.h"
#include "hideout_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::animal_hideouts {
namespace {

/// Two rows of four bushes; the back row a little narrower, as if further away, and the front one clear of the
/// remaining training time in the lower right corner.
constexpr int kColumns = 4;
constexpr float kBackRowY = 170, kFrontRowY = -190, kBackPitch = 400, kFrontPitch = 440;
/// Where the animal stands in its place: its hole and its bush lie below its head.
constexpr float kBurrowY = -190, kBushY = -160;
constexpr float kAnimalSize = 190;
/// The score sign between the frame's corners, and the hint just above the back row.
constexpr float kSignY = 478, kHintY = 350;
constexpr const char* kAnimals[] = {"rabbit-face", "fox", "hamster", "panda", "koala", "frog", "bear", "mouse-face"};

void Place(Node canvas, JYZXMGameManager& game, int index, Vec2 at) {
    const Node place = widgets::Group(canvas, fmt::format("Place{}", index), {at.x, at.y, 320, 360});
    widgets::Picture(place, "Burrow", "burrow", {0, kBurrowY, 260, 90});
    const Node animal = widgets::Picture(place, "Animal", fmt::format("emoji/{}", kAnimals[index]),
                                         {0, JYZXMGameManager::kHiddenY, kAnimalSize, kAnimalSize})
                            .node();
    Image& bush = widgets::Picture(place, "Bush", "bush", {0, kBushY, 320, 220});
    bush.raycastTarget = true;
    widgets::Pressable(bush.node());
    game.maoTransList.push_back(animal);
    game.maoParentBtnList.push_back(bush.node());
}

void Scene(Node root) {
    auto& game = root.Add<JYZXMGameManager>();
    game.bgmSource = root.Add<AudioSource>();
    game.bgmSource->volume = Edata::VolBGM();
    game.music = "music/peekaboo";
    game.onClickSound = "peek";
    game.cuoWuSound = "oops";

    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "hideout_meadow").node());
    for (int column = 0; column < kColumns; ++column) {
        const float offset = column - (kColumns - 1) / 2.f;
        Place(canvas, game, column, {offset * kBackPitch, kBackRowY});
    }
    for (int column = 0; column < kColumns; ++column) {
        const float offset = column - (kColumns - 1) / 2.f;
        Place(canvas, game, kColumns + column, {offset * kFrontPitch, kFrontRowY});
    }

    const Node sign = widgets::Picture(canvas, "Sign", "sign", {0, kSignY, 260, 100}).node();
    game.scoreText = widgets::Label(sign, "Score", "", {0, 4, 220, 64}, {.size = 38, .color = palette::kWhite});
    Text& hint = kit::TipLine(canvas, "");
    game.hintText = hint;
    game.hintObj = hint.node().parent().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).At({0, kHintY});
}

const RegisterScene kScene("animal_hideouts", Scene);

}  // namespace
}  // namespace orvanta::animal_hideouts
