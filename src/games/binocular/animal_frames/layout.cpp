/*
 * Builds the scene: the game's node at x 6, paired templates for animals and frames, and a canvas
 * with buttons and faces. The game makes one pair at a time out of the templates. The arrows keep
 * a flag set for as long as they are held, which the frame's component reads on each frame, while
 * the catch button sets a flag that the game clears once it has read it.
 */
#include "animal_frames.h"
#include "engine/physics/physics_3d.h"
#include "engine/ui/pointer_events.h"
#include "figures.h"
#include "treatment/scene_manager.h"

namespace orvanta::tss_002 {
namespace {

struct Family {
    const char* frame;
    std::array<const char*, 6> animals;
};

constexpr Family kFamilies[] = {
    {"frame_barn", {"cow", "pig", "horse", "ewe", "goat", "rooster"}},
    {"frame_tank", {"tropical-fish", "dolphin", "spouting-whale", "blowfish", "turtle", "octopus"}},
    {"frame_cage", {"parrot", "owl", "duck", "swan", "flamingo", "penguin"}},
    {"frame_jar", {"butterfly", "snail", "lady-beetle", "honeybee", "ant", "cricket"}},
    {"frame_wagon", {"elephant", "giraffe", "zebra", "tiger", "camel", "kangaroo"}},
};

/// Small, so that the two touch only while the whole animal is within the frame.
const Vec3 kHeart{0.7f};

// Both lists must grow together, since the game uses one index for the two.
void AddPair(ktdw& game, const Family& family) {
    // The template keeps this function beyond the call, so the captured reference needs a family
    // that lasts, as those in kFamilies do.
    game.animalList.emplace_back("Animal", [&family](Node animal) {
        // All six start hidden, and AnimalChose, the base of AinmalControlelr, shows one of them
        // when the animal starts. It picks among all children, so a child that is no animal could
        // be picked too.
        for (const char* name : family.animals)
            kit::EyeSprite(animal.Child(name).Hide(), fmt::format("emoji/{}", name), SteroSide::Right);
        AddBoxTrigger3D(animal.With<AinmalControlelr>(), kHeart);
    });
    game.coopList.emplace_back("Coop", [&family](Node coop) {
        kit::EyeSprite(coop, family.frame, SteroSide::Left, 1);
        AddBoxTrigger3D(coop.With<MoveController>().With<TriggerDecide>(), kHeart);
    });
}

// Both handlers keep a reference to `held`, so it has to live as long as the button; the callers
// pass fields of the game.
void Arrow(Node canvas, std::string name, Asset<Sprite> icon, float x, bool& held) {
    const widgets::Place place{x, 120, 170, 170, anchor::kBottomLeft};
    auto& events =
        widgets::IconButton(canvas, std::move(name), icon, place, {}, palette::kInk).node().Add<PointerEvents>();
    events.onDown.Add([&held](const PointerEvent&) { held = true; });
    events.onUp.Add([&held](const PointerEvent&) { held = false; });
}

Node Face(Node canvas, std::string name, Asset<Sprite> sprite) {
    return widgets::PopsUp(widgets::Picture(canvas, std::move(name), sprite, {0, 340, 220, 220}).node()).Hide();
}

void Scene(Node root) {
    kit::AddMusic(root, "music/meadow");
    kit::FaintBackdrop(root, "park");
    auto& game = root.Child("Start").At(6, 0).Add<ktdw>();
    for (const Family& family : kFamilies) AddPair(game, family);
    // NextPair leaves out the last index, so with six pairs it draws from 0 to 4, and without this
    // one the wagon would never come up.
    AddPair(game, kFamilies[0]);  // the spare

    const Node canvas = widgets::ScreenCanvas(root);
    Arrow(canvas, "MoveLeft", "icons/arrow_left", 60, game.isBtnLeftPress);
    Arrow(canvas, "MoveRight", "icons/arrow_right", 270, game.isBtnRightPress);
    widgets::TextButton(
        canvas, "Catch", "抓住", {-60, 130, 340, 150, anchor::kBottomRight}, [&game] { game.IsButtonDownClick = true; },
        palette::kInk);
    game.winImg = Face(canvas, "Caught", "emoji/star-struck");
    game.loseImg = Face(canvas, "Missed", "emoji/crying-face");
}

const RegisterScene kScene("tss_kuangtaodongwu", Scene);

}  // namespace
}  // namespace orvanta::tss_002
