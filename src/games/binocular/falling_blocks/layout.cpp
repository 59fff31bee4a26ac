/*
 * Builds the three falling-block scenes from one Scene function, each from its own entry of
 * kVariants. The game component comes first, then the yard, canvas and menu, and last the training
 * for the variant's stage, which takes the game and the menu by reference. The stage also decides
 * what surrounds the well: the smiley and a dim sky, the gratings, or neither.
 */
#include "games/kit/gratings.h"
#include "games/kit/scenery.h"
#include "trainings.h"
#include "treatment/scene_manager.h"

namespace orvanta::falling_blocks {
namespace {

using enum TreatmentType;

/// A part of the scenery that both eyes see behind the pieces.
SpriteRenderer& Scenery(Node parent, Asset<Sprite> sprite, Vec2 at, int order = 0) {
    // The node is named after the sprite, and the picture goes to both eyes on the far layer.
    const Node node = parent.Child(sprite->name).At(at);
    auto& renderer = AddSprite(node, sprite, order);
    kit::ForEyes(node, SteroSide::Both, SteroLayer::Far);
    return renderer;
}

/// A frame around an area of cells. On the coloured ground it stays open, so that the pieces stand out.
void Frame(Node parent, const Variant& variant, Vec2 middle, Vec2 cells) {
    for (const char* part : {"backing", "frame"}) {
        if (part == std::string_view("backing") && variant.stage == SimultaneousVision) continue;
        // Order -1 puts the frame behind scenery of the default order 0.
        SpriteRenderer& renderer = Scenery(parent, part, middle, -1);
        renderer.drawMode = SpriteDrawMode::Sliced;
        // The extra 1.2 reaches 0.6 of a cell past the area on each side: 15 by 20 cells give 16.2
        // by 21.2.
        renderer.size = cells + 1.2f;
    }
}

void Yard(Node yard, const Variant& variant) {
    const Vec2 cells{variant.columns, variant.topRow};
    // A position is the middle of a cell, so the centre lies (cells - 1) / 2 from the first one:
    // column 7 of 15, and height 9.5 of 20.
    Frame(yard, variant, variant.firstCell + (cells - 1.f) / 2.f, cells);
    // An unturned piece reaches at most from -1 to 2 across and from 0 to 1 up, so its middle is
    // half a cell from the pivot on both axes.
    Frame(yard, variant, variant.preview + 0.5f, {4, 3});
    if (variant.stage == VisualStimulation) return;

    const Vec2 foot = variant.firstCell;
    const float right = foot.x + variant.columns;
    Scenery(yard, "emoji/building-construction", foot + Vec2{-6.4f, 6.6f}).node().SetScale(2);
    Scenery(yard, "emoji/deciduous-tree", foot + Vec2{-13.5f, 5.2f}).node().SetScale(1.3f);
    Scenery(yard, "emoji/beaver", {right + 3, foot.y + 4.4f});
    Scenery(yard, "emoji/sun-behind-cloud", foot + Vec2{-7, 15.5f});
}

void Smiley(Node canvas) {
    const Node button =
        widgets::IconButton(canvas, "Smiley", "emoji/slightly-smiling-face", {60, 160, 170, 170, anchor::kBottomLeft},
                            FusionTraining::SmalieClick, palette::kWhite)
            .node();
    button.Find("Icon").SetScale(1.4f).Get<Image>().color = colors::kWhite;
}

void Scene(Node root, const Variant& variant) {
    kit::AddMusic(root, variant.music);
    // The training comes before the game, so that the stage is applied before the first piece is made.
    const Node training = root.Child("Training");
    auto& game = root.Child("Game").Add<BlocksGame>(variant);
    Yard(root.Child("Yard"), variant);
    game.blockHolder = root.Child("BlockHolder").At(variant.firstCell);
    game.previewHolder = root.Child("Preview").At(variant.preview);

    const Node canvas = widgets::ScreenCanvas(root);
    // SmalieClick works on the vergence trainer, which is why the button belongs to the fusion
    // stage alone.
    if (variant.stage == FusionVision) Smiley(canvas);
    BlocksMenu& menu = BlocksMenu::Add(canvas, game);

    if (variant.stage == SimultaneousVision) {
        training.Add<SimultaneousTraining>(game, menu);
    } else if (variant.stage == FusionVision) {
        training.Add<FusionTraining>(game, menu);
        kit::AsBackground(kit::WorldBackdrop(root, "backdrops/sky").node()).eyeBrightness = 0.25f;
    } else {
        training.Add<StimulationTraining>(game, menu);
        auto& gratings =
            kit::Gratings::Add(root, root.Child("Camera").At(variant.camera.x, variant.camera.y, -10).Add<Camera>());
        gratings.ShaderValue = 1;
        gratings.AddCaption(canvas);
    }
}

// A variant added to kVariants has no scene until it gets an entry here too.
const RegisterScene kScenes[] = {{kVariants[0].scene, [](Node root) { Scene(root, kVariants[0]); }},
                                 {kVariants[1].scene, [](Node root) { Scene(root, kVariants[1]); }},
                                 {kVariants[2].scene, [](Node root) { Scene(root, kVariants[2]); }}};

}  // namespace
}  // namespace orvanta::falling_blocks
