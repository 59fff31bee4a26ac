#include "core/look/filter_safe.h"
#include "cube_game.h"
#include "games/kit/scenery.h"
#include "games/kit/stage_look.h"
#include "treatment/scene_manager.h"

namespace orvanta::cube_dodge {
namespace {

/// Of a cube at scale 1, in world units; at the game's scale of 1.5 it is narrower than a lane.
constexpr float kCubeSide = 0.7f;
constexpr float kFloorTop = kFigureY - 0.5f, kFloorHeight = 1;
constexpr int kSceneryOrder = 0, kFloorOrder = 1, kCubeOrder = 2, kFigureOrder = 3;
constexpr const char* kCubePictures[] = {"cube_star", "cube_heart", "cube_moon", "cube_drop"};

/// In front of the backdrop, for both eyes: the moon, and a pine on each side of the lanes.
const struct {
    const char* sprite;
    Vec2 at;
    float scale;
} kScenery[] = {{"moon", {-5.6f, 2.9f}, 0.9f}, {"pine", {-5.4f, -4.85f}, 0.8f}, {"pine", {5.1f, -4.85f}, 0.95f}};

void Cube(Node cube) {
    AddSprite(cube, kCubePictures[0], kCubeOrder);
    AddBoxCollider(cube, {kCubeSide, kCubeSide});
    AddBody2D(cube).freezeRotation = true;
    cube.Add<CubeItem>();
}

void Scene(Node root) {
    auto& game = root.Add<HideCubeGameManager>();
    game.music = kit::AddMusic(root, "music/snowfall");
    kit::AsBackground(kit::WorldBackdrop(root, "snow_night").node());

    game.scenery = root.Child("Scenery");
    for (const auto& [sprite, at, scale] : kScenery) {
        const Node node = game.scenery.Child(sprite).At(at).SetScale(scale);
        AddSprite(node, sprite, kSceneryOrder);
    }

    const Node floor = root.Child(kBottomWall).At(0, kFloorTop - kFloorHeight / 2);
    AddSprite(floor, "ice_floor", kFloorOrder);
    AddBoxCollider(floor, {30, kFloorHeight});

    game.cubeGroup = root.Child("Cubes");
    game.cubeCloneObj = {"Cube", Cube};
    for (const char* picture : kCubePictures) game.cubeSprites.emplace_back(picture);

    const Node canvas = widgets::ScreenCanvas(root);
    const Node figure = root.Child(kCharacter).At(kLaneX[kMiddleLane], kFigureY);
    AddSprite(figure, "hero", kFigureOrder);
    AddBoxCollider(figure, {0.8f, 0.9f});
    auto& character = figure.Add<CharacterControl>();
    character.leftBtn =
        widgets::IconButton(canvas, "Left", "icons/arrow_left", {40, 150, 200, 200, anchor::kBottomLeft});
    character.rightBtn =
        widgets::IconButton(canvas, "Right", "icons/arrow_right", {-40, 150, 200, 200, anchor::kBottomRight});
    // Ink on pastel, legible through either filter.
    for (const Ref<Button>& button : {character.leftBtn, character.rightBtn})
        widgets::FilterSafe(button->node(), palette::kBlue);
    game.character = character;
    game.bottomWall = floor;
}

const RegisterScene kScene("cube_dodge", Scene);

}  // namespace
}  // namespace orvanta::cube_dodge
