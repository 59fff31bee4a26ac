#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "games/kit/frame_button.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "games/kit/tip_line.h"
#include "jump_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::hold_jump {
namespace {

constexpr float kFootRadius = 0.1f;

constexpr const char* kRules =
    "按住屏幕蓄力，小人会压低身子；松开手，它就跳向下一个箱子。按得越久，跳得越远。跳到箱子正中间，得分翻倍；"
    "掉到地上或撞到箱子侧面，游戏就结束了。";

constexpr const char* kTip = "按住蓄力，松手起跳！";

/// A box stands with its bottom at its origin and its top at y = 1 of its own units; the game scales it to half a
/// unit high and places it with its top at the piece's feet.
void BoxShape(Node box, std::shared_ptr<const Mesh> mesh) {
    AddMesh(box.Child("Mesh").At(0, 0.5f, 0), std::move(mesh), colors::kWhite);
    AddBoxCollider3D(box).offset = {0, 0.5f, 0};
}

/// A plain box, and a cushion with a band round its middle.
const Template kBox("Box", [](Node box) { BoxShape(box, primitives::Cube()); });
const Template kCushion("Cushion", [](Node box) {
    BoxShape(box, primitives::RoundedBox(Vec3{1}, 0.12f));
    AddMesh(box.Child("Band").At(0, 0.55f, 0).SetScale(Vec3{1.02f, 0.18f, 1.02f}), primitives::Cube(),
            Color::Hex(0xfff6e0));
});

Node Piece(Node root) {
    // Its origin is the middle of its round foot, which lands on one point of a box's top; the somersault turns it
    // about that point, so that the foot stays where it flies.
    const Node piece = root.Child("Player").At(0, kFootRadius, 0);
    auto& body = AddBody3D(piece);
    body.freezeRotation = kAllAxes;
    AddSphereCollider(piece, kFootRadius);
    // The body is drawn at scale 0.1: from the foot's bottom 0.32 high and 0.2 across, which charging squashes.
    const Node trunk = piece.Child("Body").SetScale(0.1f);
    AddMesh(trunk.Child("Coat").At(0, 0.6f, 0).SetScale(Vec3{2, 3.2f, 2}), primitives::Cylinder(),
            Color::Hex(0x5b4bd6));
    AddMesh(trunk.Child("Sash").At(0, 1.4f, 0).SetScale(Vec3{2.1f, 0.4f, 2.1f}), primitives::Cylinder(),
            Color::Hex(0xffc93c));
    const Node head = piece.Child("Head").At(0, 0.29f, 0);
    AddMesh(head.Child("Face").SetScale(0.15f), primitives::Sphere(), Color::Hex(0x2d2a4a));
    AddMesh(head.Child("Cheek").At(0.05f, 0.01f, -0.045f).SetScale(0.05f), primitives::Sphere(), Color::Hex(0xff8fa3));

    auto& sparks = piece.Child("Particle").Add<ParticleSystem>();
    sparks.sprite = "ui/sparkle";
    sparks.colors = {Color::Hex(0xfff3a0), Color::Hex(0xffffff), Color::Hex(0x9fe8ff)};
    sparks.burst = 4;
    sparks.rate = 24;
    sparks.loop = true;
    sparks.area = {0.5f, 0.05f, 0.5f};
    sparks.node().SetLocalPosition({0, -kFootRadius, 0});
    sparks.heading = {80, 100};
    sparks.speed = {0.3f, 0.7f};
    sparks.lifetime = {0.4f, 0.8f};
    sparks.size = {0.04f, 0.08f};
    sparks.endSize = 0.3f;
    sparks.node().Hide();
    return piece;
}

void Scene(Node root) {
    const Node piece = Piece(root);
    auto& game = piece.Add<HoldJump_Player>();
    game.gameRoot = root;
    game.Particle = piece.Find("Particle");
    game.Head = piece.Find("Head");
    game.Body = piece.Find("Body");
    game.BoxTemplates = {kBox, kCushion};

    game.Stage = Node::Instantiate(kBox, root).At(0, -0.5f, 0).SetScale(Vec3{1, 0.5f, 1});
    game.Stage.Find("Mesh").Get<MeshRenderer>().color = Color::Hex(0xf4f1ea);
    game.ground = root.Child("Ground").At(0, -0.5f, 0);
    AddMesh(game.ground.SetScale(Vec3{4000, 1, 4000}), primitives::Plane(), Color::Hex(0xcfe9dc));
    AddBoxCollider3D(game.ground, {1, 0.001f, 1}).offset = {0, -0.0005f, 0};

    game.bgSound = kit::AddMusic(root, "music/box_hop");
    game.xuli = root.Child("Charge").Add<AudioSource>("charge");
    game.lose = root.Child("Lose").Add<AudioSource>("fall");
    game.luodi = "land";

    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::HelpAndBack(
        canvas, [&game] { game.illustrateWin->Open(); }, [&game] { game.play().Leave(); });
    // The spoken tip stays in words over the play, and a press on it charges as anywhere else.
    kit::TipLine(canvas, kTip).raycastTarget = false;
    game.floatWin = kit::ResultWindow::Add(canvas);
    game.illustrateWin = kit::HowToPlayWindow::Add(canvas, kRules);
}

const RegisterScene kScene("hold_jump", Scene);

}  // namespace
}  // namespace orvanta::hold_jump
