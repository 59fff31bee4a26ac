/*
 * Builds the scene registered as "sjjx_fishing" and connects its nodes to `FishingGame` and
 * `Fisher`. The boat carries the line and the hook, and the hook carries the bait, so moving a
 * parent takes the rest along. The texts start empty, since the game fills them when it starts.
 */
#include "fishing_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::fishing_by_type {
namespace {

using namespace widgets;

Fisher& AddFisher(Node canvas) {
    const Node sea = canvas.Child("Sea");
    const Node boat = canvas.Child("Fisher").At(0, 270);
    auto& fisher = boat.Add<Fisher>();
    fisher.sea = sea;
    Picture(boat, "Boat", "boat", {-90, 10, 260, 200});
    // Held by its top, the line grows downwards only when `Fisher` lengthens it.
    auto& line = boat.Child("Line").SetPivot(anchor::kTop).At(0, 70).Size(3, 60).Add<Image>(nullptr, palette::kInk);
    line.raycastTarget = false;
    fisher.line = line.node();
    fisher.hook = Picture(boat, "Hook", "hook", {0, 0, 36, 48}).node();
    // Caught fish become children of this node and so rise with the hook.
    fisher.bait = fisher.hook.Child("Bait").At(0, -50);
    return fisher;
}

void Scene(Node root) {
    kit::AddMusic(root.Child("Camera").With<Camera>(), "music/island");
    auto& game = root.Add<FishingGame>();
    const Node canvas = ScreenCanvas(root);
    Backdrop(canvas, "sea");
    game.fisher = &AddFisher(canvas);

    const Node wanted = game.goanswerParent = Card(canvas, "Wanted", {-740, 325, 380, 190}).node();
    Label(wanted, "Title", "我想要", {-85, 62, 170, 44}, {.size = 32});
    // The first type only fills the place until `DrawWantedType` sets the real one.
    game.wantedPicture = &Picture(wanted, "Fish", kFishTypes[0].sprite, {-85, -18, 124, 124});
    Label(wanted, "GoalTitle", "目标", {95, 62, 150, 44}, {.size = 32});
    game.GoalText = &Label(wanted, "Goal", "", {95, -18, 150, 110}, {.size = 80, .color = palette::kOrange});

    float x = -540;
    for (const FishType& type : kFishTypes) {
        // `exchange` yields the old x and then moves on by 270, which puts the five cards at -540,
        // -270, 0, 270 and 540. The texts are pushed in the order of `kFishTypes`, because
        // `ShowTally` looks them up by type.
        const Node box = Card(canvas, "Tally", {std::exchange(x, x + 270), -425, 256, 84}).node();
        Picture(box, "Fish", type.sprite, {-82, 2, 64, 64});
        game.txtFishScore.push_back(&Label(box, "Text", "", {36, 2, 160, 60}, {.size = 30}));
    }

    const Node done = game.goBtnNext = PopsUp(Panel(canvas, "LevelDone", {0, 0, 620, 320})).Hide();
    Label(done, "Text", "过关啦！", {0, 70, 540, 90}, {.size = 56});
    TextButton(done, "NextLevel", "下一关", {0, -55, 360, 120}, [&game] { game.BtnNext(); });
}

const RegisterScene kScene("sjjx_fishing", Scene);

}  // namespace
}  // namespace orvanta::fishing_by_type
