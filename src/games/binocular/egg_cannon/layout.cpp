/*
 * Builds the scene and registers it by name. The controller is created first, because the builders
 * of the eggs, cannon and panels supply the nodes that its code works on. Eggs are drawn for the
 * left eye, cannon and shells for the right, so aiming at an egg takes both.
 */
#include "cannon.h"
#include "engine/physics/physics_2d.h"
#include "treatment/scene_manager.h"

namespace orvanta::tss_001 {
namespace {

constexpr int kColumns = 7, kRows = 3;
constexpr const char* kEggs[] = {"egg_stripes", "egg_zigzag", "egg_dots", "egg_waves"};

void Shell(Node shell) {
    kit::EyeSprite(shell, "shell", SteroSide::Right);
    // Without gravity the velocity set at the shell's start stays as it is, and the flight is a
    // straight line.
    AddBody2D(shell, /*gravityScale=*/0);
    AddCircleTrigger(shell, 0.2f);
    shell.Add<Tss_001_BulletAction>();
}

/// Every slot lies within a shell's reach, also from where a narrow screen puts the cannon.
void Eggs(Node group) {
    for (int slot = 0; slot < kColumns * kRows; ++slot) {
        // Slots fill row by row from the lower left. Slot 9 is column 2, row 1, at (-4.4 + 2.7,
        // 0.9 + 1.35) = (-1.7, 2.25) within the group. A shell looks for the name "BallSprite" in
        // what it hits.
        const Node egg =
            group.Child("BallSprite").At(Vec2{-4.4f, 0.9f} + Vec2{slot % kColumns, slot / kColumns} * 1.35f);
        kit::EyeSprite(egg, Random().Pick(kEggs), SteroSide::Left);
        AddCircleTrigger(egg, 0.5f);
    }
}

void Cannon(Node root, Tss_001_MainControl& game) {
    // The angle equals the gamepad's initial aim, so the barrel doesn't jump when the gamepad
    // takes over.
    game.Paotong1 = root.Child("Barrel").At(-3.86f, -2.4f).SetAngle(-45);
    game.Paotong2 = root.Child("Wheel").At(-4.1f, -2.46f);
    kit::EyeSprite(game.Paotong1, "barrel", SteroSide::Right, 1);
    kit::EyeSprite(game.Paotong2, "wheel", SteroSide::Right, 3);
    auto& cannon = game.Paotong1.Add<Tss_001_PaoAction>();
    cannon.game = game;
    cannon.shell = Template("Shell", Shell);
    // As a child of the barrel the muzzle turns with it, which gives each shell its place and
    // direction.
    cannon.shootPoint = game.Paotong1.Child("Muzzle").At(0, 1.4f);
    kit::EyeSprite(cannon.shootPoint, "muzzle", SteroSide::Right, 2);
}

void Panels(Node canvas, Tss_001_MainControl& game) {
    const Node shells = widgets::Pill(canvas, "Shells", {0, 30, 200, 90, anchor::kBottom}, palette::kPaper).node();
    widgets::Picture(shells, "Icon", "shell", {-50, 0, 56, 56});
    // The count stays empty until the controller's start fills in the number of shells.
    game.paodanText = widgets::Label(shells, "Count", "", {34, 0, 100, 80}, {.size = 56});

    game.blackPannel = widgets::Group(canvas, "BetweenLevels").Hide();
    // The panel lies over the scene between levels but is no target for the pointer.
    game.blackPannel.Add<Image>(Asset<Sprite>(), colors::kBlack).raycastTarget = false;
    widgets::PopsUp(widgets::Picture(game.blackPannel, "Chick", "emoji/hatching-chick", {0, 90, 180, 180}).node());
    widgets::Label(game.blackPannel, "Text", "下一关来啦！", {0, -90, 1200, 120},
                   {.size = 72, .color = palette::kWhite});
}

void Scene(Node root) {
    kit::AddMusic(root, "music/farm");
    kit::FaintBackdrop(root, "farm");
    auto& game = root.Child("MainController").Add<Tss_001_MainControl>();
    game.ballGroup = root.Child("Eggs", Eggs).At(0.8f, 0.6f);
    game.RoleTrans = root.Child("Rooster").At(4.5f, -2.3f);
    kit::EyeSprite(game.RoleTrans, "emoji/rooster", SteroSide::Both);
    Cannon(root, game);
    Panels(widgets::ScreenCanvas(root), game);
}

// Constructing this object registers the scene, so Scene needs no direct call.
const RegisterScene kScene("tss_dacaidan", Scene);

}  // namespace
}  // namespace orvanta::tss_001
