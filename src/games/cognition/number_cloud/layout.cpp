#include "cloud_game.h"
#include "engine/physics/collider_2d.h"
#include "games/kit/rules_card.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::number_cloud {
namespace {

/// The sky below the first background, and the grass that the avatar starts on.
constexpr float kSkyBottom = -6, kGrassTop = -3.2f;
constexpr Vec2 kFloor{30, 1};

void Background(Node background) { kit::AsBackground(AddSprite(background, "sky_tile", -19).node()); }

/// A solid floor across all lanes, so that a miss bounces back up rather than falling for ever.
void Ground(Node root) {
    kit::AsBackground(AddSprite(root.Child("Sky").At(0, kSkyBottom), "sky_base", -20).node());
    const Node floor = root.Child("Floor").At(0, kGrassTop - kFloor.y / 2).SetTag("Cloud");
    AddBoxCollider(floor, kFloor);
    AddSprite(root.Child("Grass").At(0, kGrassTop), "grass", -5);
}

NumberCloudAvatarController& Avatar(Node root) {
    const Node holder = root.Child("Holder").SetScale(
        Vec3{NumberCloudAvatarController::kRestScaleY, NumberCloudAvatarController::kRestScaleY, 1});
    const Node avatar = holder.Child("Avatar").At(0, NumberCloudAvatarController::kStartHeight);
    // Over the clouds and under their numbers, so that the one it stands on can still be read.
    AddSprite(avatar, "avatar", -1);
    AddBody2D(avatar).freezeRotation = true;
    AddBoxCollider(avatar, {1.1f, 1.4f});
    auto& controller = avatar.Add<NumberCloudAvatarController>();
    controller.holder = holder;
    for (const char* clip : {"land", "miss"}) {
        auto& source = avatar.Child(clip).Add<AudioSource>();
        source.clip = clip;
        controller._audioClips.emplace_back(source);
    }
    return controller;
}

void Scene(Node root) {
    Ground(root);
    auto& game = root.Child("NumberCloudGameManager").Add<NumberCloudGameManager>();
    game.music = kit::AddMusic(game.node(), "music/cloud_steps");
    game.resultAudio = game.node().Child("Result").Add<AudioSource>();
    game.resultAudio->clip = "over";
    game.backgrounds = root.Child("Backgrounds");
    game.bgItemClone = Template("Background", Background);
    game.lines = root.Child("Lines");
    game.cloudItemClone = Template("Line", NumberCloudLine::Build);
    game.avatar = Avatar(root);

    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AddRulesCard(canvas);
    game.avatar->explainPanel = canvas.Find("RulesCard");
}

const RegisterScene kScene("number_cloud", Scene);

}  // namespace
}  // namespace orvanta::number_cloud
