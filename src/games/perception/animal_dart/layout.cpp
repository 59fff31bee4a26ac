#include "dart_game.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh_renderer.h"
#include "games/kit/figures.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::animal_dart {
namespace {

/// The dart flies this far in front of the grass, through the animals' middles.
constexpr float kDartDepth = -0.35f;
constexpr float kRopeThickness = 0.07f;
const Color kWood = Color::Hex(0xb5743f), kSteel = Color::Hex(0xdfe6ee), kFin = Color::Hex(0xff5a4e);

/// An animal of the field: its look and its points; the small and quick to miss count more.
struct Kind {
    const char* name;
    kit::AnimalLook look;
    int points;
};

const Kind kKinds[] = {
    {"Dog", {.height = 1.8f}, 4},
    {"Calf",
     {.coat = Color::Hex(0xf4efe6), .belly = Color::Hex(0xffd6d0), .height = 2.1f, .length = 1.15f, .legs = 1.1f},
     4},
    {"Pony",
     {.coat = Color::Hex(0x9c6b43),
      .belly = Color::Hex(0xe9c9a2),
      .height = 2.2f,
      .length = 1.2f,
      .legs = 1.3f,
      .ears = 0.7f,
      .pointedEars = true,
      .tail = 1.3f},
     4},
    {"Fox",
     {.coat = Color::Hex(0xf08a3c),
      .belly = Color::Hex(0xfff3e6),
      .height = 1.6f,
      .ears = 1.2f,
      .pointedEars = true,
      .tail = 1.5f},
     5},
    {"Cat",
     {.coat = Color::Hex(0x8f93a8),
      .belly = Color::Hex(0xf2f2f6),
      .nose = Color::Hex(0xe57a8a),
      .height = 1.35f,
      .legs = 0.8f,
      .ears = 1.1f,
      .pointedEars = true,
      .tail = 1.4f},
     5},
};

/// Runs along its forward axis, across the field (world x), with its up axis up the field (world y); the figure
/// stands on the grass towards the viewer.
void Animal(Node animal, const Kind& kind) {
    animal.SetLocalEuler({0, 90, 0});
    const Node stand = animal.Child("Stand").SetLocalEuler({0, 0, -90});
    const Node turn = stand.Child("Turn").SetLocalEuler({0, 180, 0});
    auto& runner = animal.Add<BiShouSuAni>();
    runner.animator = kit::AddAnimal(turn, kind.look);
    runner.score = kind.points;
    const float height = kind.look.height;
    // Its height lies along its own x axis, its breadth along y and its length along z.
    AddBoxTrigger3D(animal, {height, 0.6f * height, 1.2f * height * kind.look.length}).Offset({height / 2, 0, 0});
}

Template AnimalTemplate(const Kind& kind) {
    return {kind.name, [&kind](Node animal) { Animal(animal, kind); }};
}

/// The dart: its z axis points up the field, and its look is built upright inside it.
Node Dart(Node parent) {
    const Node dart = parent.Child("Dart").SetLocalEuler({-90, 0, 0}).SetLocalPosition(BiShouSuArrow::kReady);
    const Node look = dart.Child("Look").SetLocalEuler({90, 0, 0}).SetScale(1.6f);
    AddMesh(look.Child("Shaft").At(0, -0.25f, 0).SetScale(Vec3{0.1f, 0.9f, 0.1f}), primitives::Cylinder(), kWood);
    AddMesh(look.Child("Tip").At(0, 0.36f, 0).SetScale(Vec3{0.26f, 0.36f, 0.26f}), primitives::Cone(), kSteel);
    AddMesh(look.Child("Fins").At(0, -0.62f, 0).SetScale(Vec3{0.36f, 0.22f, 0.05f}), primitives::Cube(), kFin);
    // Deep across the grass, so that it meets an animal of any height.
    AddBoxTrigger3D(dart, {0.4f, 3, 0.7f}).Offset({0, 0, 0.25f});
    return dart;
}

void Launcher(Node root, Vec3 at) {
    const Node launcher = root.Child("Launcher").At(at.x, at.y, at.z);
    AddMesh(launcher.Child("Base").SetLocalEuler({90, 0, 0}).SetScale(Vec3{1.3f, 0.3f, 1.3f}), primitives::Cylinder(),
            Color::Hex(0x3f8efc));
    AddMesh(launcher.Child("Ring").At(0, 0, -0.18f).SetLocalEuler({90, 0, 0}).SetScale(Vec3{0.8f, 0.1f, 0.8f}),
            primitives::Cylinder(), Color::Hex(0xffc93c));
}

void Scene(Node root) {
    auto& game = root.Add<BiShouSuManager>();
    game.bgmSource = kit::AddMusic(root, "music/prairie_dash");
    game.clickSource = root.Child("Throw").Add<AudioSource>("throw");
    game.piaSource = root.Child("Strike").Add<AudioSource>("strike");
    game.sheZhongSource = root.Child("Caught").Add<AudioSource>("sfx/coin");

    // The grass lies in the plane z = 0, facing the viewer; the field's heights run up it.
    const Node meadow = root.Child("Meadow").At(0, 2.5f, 0.02f);
    kit::AsBackground(AddSprite(meadow, "meadow", -1000).node());

    game.aniParent = root.Child("Animals");
    for (const Kind& kind : kKinds) game.aniObjList.push_back(AnimalTemplate(kind));

    game.arrowParent = root.Child("Darts").At(0, 0, kDartDepth - BiShouSuArrow::kReady.z);
    const Node dart = Dart(game.arrowParent);
    auto& arrow = dart.Add<BiShouSuArrow>();
    const Vec3 launcher{0, BiShouSuArrow::kReady.y - 0.75f, kDartDepth};
    Launcher(root, launcher);
    arrow.ropeFrom = launcher;
    for (int i = 0; i < 2; ++i) {
        const Node rope = root.Child(i == 0 ? "Rope" : "Coil").SetScale(Vec3{kRopeThickness, 1, kRopeThickness});
        AddMesh(rope, primitives::Cylinder(), kWood);
        arrow.shengZi[i] = rope.At(launcher.x, launcher.y, launcher.z);
    }
    game.arrowObj = arrow;

    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    const Node quiver = widgets::Group(canvas, "Quiver", {280, 70, 300, 120, anchor::kBottom});
    widgets::Card(quiver, "Card", {0, 0, 300, 120});
    widgets::Picture(quiver, "Icon", "dart", {-90, 0, 96, 96});
    game.jianNumText = widgets::Label(quiver, "Count", "", {50, 0, 180, 90}, {.size = 56});
}

const RegisterScene kScene("animal_dart", Scene);

}  // namespace
}  // namespace orvanta::animal_dart
