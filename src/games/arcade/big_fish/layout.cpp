#include <array>

#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "fish_game.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::big_fish {
namespace {

/// Around a fish at scale 1, which is drawn 1.46 long and 0.8 high: its body, along its length.
constexpr Vec3 kBodySize{0.55f, 0.6f, 1.25f};

struct Look {
    const char* name;
    Color body, fins;
};

/// The kinds that swim by: one fish drawn in thirteen colours, so that only their sizes tell them apart.
const std::array<Look, NewFish::kKinds> kLooks{{
    {"enemy_blue", Color::Hex(0x4f8fe8), Color::Hex(0x9cc8ff)},
    {"enemy_green", Color::Hex(0x3fbf6f), Color::Hex(0xa5eaa0)},
    {"enemy_purple", Color::Hex(0x9a6ce0), Color::Hex(0xd2b8ff)},
    {"enemy_pink", Color::Hex(0xf06ca8), Color::Hex(0xffc0dc)},
    {"enemy_teal", Color::Hex(0x23b5b0), Color::Hex(0x9ff0e6)},
    {"enemy_red", Color::Hex(0xe5484d), Color::Hex(0xffb199)},
    {"enemy_ink", Color::Hex(0x3a3f4f), Color::Hex(0x8a93a8)},
    {"enemy_silver", Color::Hex(0xa9b6c8), Color::Hex(0xe3eaf3)},
    {"enemy_lime", Color::Hex(0x9ccc3b), Color::Hex(0xe2f59a)},
    {"enemy_navy", Color::Hex(0x3451a8), Color::Hex(0x8fb0ff)},
    {"enemy_white", Color::Hex(0xf2f4f8), Color::Hex(0xb8c6d8)},
    {"enemy_violet", Color::Hex(0xc04fd0), Color::Hex(0xf0b0ff)},
    {"enemy_brown", Color::Hex(0xb07a4a), Color::Hex(0xe8c49a)},
}};

/// The fish model faces left as drawn and stands on its belly; turned to face +z and centred on the object, so that
/// a turn of +90° about the vertical makes it look right.
Node Fish(Node node, const Look* look) {
    const Node model = AddModel(node.Child("Model").At(0, -0.4f, 0.09f).SetLocalEuler({0, 90, 0}), "models/fish");
    if (look) {
        model.Find("body").Get<MeshRenderer>().color = look->body;
        for (const char* part : {"tail", "fins"}) model.Find(part).Get<MeshRenderer>().color = look->fins;
    }
    return node;
}

std::vector<Template> FishList() {
    std::vector<Template> kinds;
    for (const Look& look : kLooks)
        kinds.emplace_back(look.name, [&look](Node fish) { AddBoxCollider3D(Fish(fish, &look), kBodySize); });
    return kinds;
}

/// Its fish turns on a child, so that the glow behind it, which tells the child's own fish from the others, stays
/// facing the view.
void PlayerFish(Node prefab) {
    const Node player = prefab.Child("player");
    Fish(player.Child("Turn").SetLocalEuler({0, -90, 0}), nullptr);
    AddSprite(player.Child("Glow").At(0, 0, 0.8f), "glow", -1);
    AddBoxTrigger3D(player, {kBodySize.z, kBodySize.y, kBodySize.x});
    AddBody3D(player, 0);
}

void Scene(Node root) {
    // Behind every fish, so that none reaches through it.
    kit::AsBackground(kit::WorldBackdrop(root, "sea").node().At(0, 0, 5));
    const Node prefab = root.Child("118DaYuChiXiaoYuPrefab");
    PlayerFish(prefab);
    auto& game = prefab.Add<MainAction>();
    game.audioSource = kit::AddMusic(prefab, "music/coral_reef");
    game.stage = prefab.Add<kit::Stage3D>();
    game.fishList = FishList();
    game.canvas = widgets::ScreenCanvas(root).Get<Canvas>();
}

const RegisterScene kScene("big_fish", Scene);

}  // namespace
}  // namespace orvanta::big_fish
