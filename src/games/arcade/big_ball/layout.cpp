#include "ball_game.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::big_ball {
namespace {

/// A ball is drawn 10 units across at scale 1, so that at its scales of 0.05 to 0.25 it stands 0.5 to 2.5 across.
constexpr float kBallSize = 10;
/// The looks of the rolling balls' spheres: light, so that the rim's colour reads against them.
const std::vector<Color> kLooks{Color::Hex(0xfffaee), Color::Hex(0xe1f2fc), Color::Hex(0xfff3d6), Color::Hex(0xf2e6ff)};

/// Its first child is the rim, which takes the ball's colour; then the sphere.
void Ball(Node ball, Asset<Sprite> rim, Color sphere) {
    AddSprite(ball.Child("Rim"), std::move(rim), 1);
    AddMesh(ball.Child("Sphere").SetScale(kBallSize), primitives::Sphere(), sphere);
    AddSphereCollider(ball, kBallSize / 2);
}

void Enemy(Node ball) {
    Ball(ball, "rim", kLooks.front());
    ball.Add<big_ball::Enemy>().mlist = kLooks;
}

const Template kEnemy("enemy", Enemy);

Node PlayerBall(Node field) {
    const Node ball = field.Child("Player");
    Ball(ball, "rim_player", Color::Hex(0xffcb38));
    AddSprite(ball.Child("Face").At(0, 0, -kBallSize / 2 - 0.1f).SetScale(0.9f), "face", 2);
    ball.Get<Collider3D>().AsTrigger();
    AddBody3D(ball, 0);
    return ball;
}

Node ResultPanel(Node canvas) {
    const Node panel = widgets::Panel(canvas, "GameOver", {0, 0, 700, 460}).Hide();
    auto& result = panel.Add<GameOver>();
    const Node inner = widgets::Group(widgets::Group(panel, "Image"), "Image");
    widgets::Label(inner, "Title", "本局得分", {0, 120, 560, 80}, {.color = palette::kSoftInk});
    widgets::Label(inner, "OverScore", "0", {0, 30, 560, 110}, {.size = 90});
    widgets::TextButton(panel, "ReStart", "重新开始", {-150, -140, 260, 110}, [&result] { result.ReStart(); });
    widgets::TextButton(
        panel, "Quit", "退出游戏", {150, -140, 260, 110}, [&result] { result.Quit(); }, palette::kOrange);
    return panel;
}

void Scene(Node root) {
    auto& game = root.Add<MainAction>();
    game.audioSource = kit::AddMusic(root, "music/marble_run");
    game.stage = root.Add<kit::Stage3D>();
    // Behind the field and every ball, so that none reaches through it.
    kit::AsBackground(kit::WorldBackdrop(root, "playroom").node().At(0, 0, 8));

    const Node field = root.Child("117DaQiuChiXiaoQiuPrefab").At(MainAction::kCameraAt.x, MainAction::kCameraAt.y, 0);
    kit::AsBackground(AddSprite(field.Child("Field").At(0, 0, 6), "field", -5).node());
    game.player = PlayerBall(field).Add<Player>();
    auto& spawner = root.Child("EnemyController").Add<EnemyController>();
    spawner.field = field;
    game.enemyController = spawner;
    game.enmyPre = kEnemy;

    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    ResultPanel(canvas);
}

const RegisterScene kScene("big_ball", Scene);

}  // namespace
}  // namespace orvanta::big_ball
