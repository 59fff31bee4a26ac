/*
 * Runs a game in which the player's ball follows the pointer, grows by touching balls it can eat
 * and loses on touching one it can't. MainAction owns the shared state, growth and isOver, and the
 * other components read it through MainAction::Instance. EnemyController keeps spawning balls that
 * roll across the field; contacts come to Player, which either feeds growth through AddSize or
 * ends the game through Lose. Once isOver is set, spawning and rolling stop.
 */
#include "ball_game.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "mainscene/frame/ui_frame.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::big_ball {
namespace {

/// The field spans 30 by 20 units around its middle.
constexpr Vec2 kField{30, 20};
/// The player's ball stands this far above the finger, which would hide it.
constexpr float kAboveFinger = 0.8f;

}  // namespace

void MainAction::OnCreated() {
    // Set before Init, as the player and the spawner reach for Instance in their own Init.
    Instance = this;
    Init();
}

void MainAction::Init() {
    // Growth comes first, since the player takes its scale from it.
    growth = Growth{};
    isOver = false;
    player->Init();
    enemyController->Init();
    play_.SetScore(growth.score);
}

void MainAction::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { audioSource->Stop(); });
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
    Camera& camera = stage->camera();
    camera.orthographic = true;
    camera.node().SetPosition(kCameraAt).SetEuler({0, 0, 0});
    // The whole field shows, at either shape of screen.
    stage->Frame(enemyController->field.position(), kField);
}

void MainAction::OnFrame() {
    // Copied every frame, so a change of the music setting is heard at once.
    audioSource->volume = FrameActions::sound_music();
    kit::Stage3D::ShowPointerFor(isOver);
}

void MainAction::OnDestroyed() {
    Screen::cursorVisible = true;
    if (Instance == this) Instance = nullptr;
}

void MainAction::AddSize() {
    growth.Eat();
    play_.SetScore(growth.score);
    player->RefershSize();
}

void MainAction::Lose() {
    Log::Info("游戏结束");
    isOver = true;
    play_.SetScore(growth.score);
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
}

void MainAction::Rank() {
    if (QZController::UI) QZController::UI->EnableRankPanel = true;
}

void Player::Init() {
    RefershSize();
    node().SetLocalPosition(Vec3{0});
}

void Player::RefershSize() {
    MainAction& game = *MainAction::Instance;
    game.play().SetScore(game.growth.score);
    node().SetScale(game.growth.playerCurrentSize);
}

void Player::OnFixedStep() {
    const MainAction& game = *MainAction::Instance;
    // Without a steering point the ball stays where it is; a finger at y = 2 puts it at 2.8.
    if (const auto world = game.stage->SteerAcross(game.isOver))
        node().SetPosition(Vec3{world->x, world->y + kAboveFinger, 0});
}

void Player::OnTriggerEnter(const Contact& contact) {
    if (contact.name.find("enemy") == std::string::npos) return;
    MainAction& game = *MainAction::Instance;
    const Enemy* ball = contact.other ? contact.other.TryGet<Enemy>() : nullptr;
    if (!ball) return;
    if (!game.growth.CanEat(ball->size)) return game.Lose();
    game.AddSize();
    contact.other.Destroy();
    kit::PlayEffect("eat");
}

void EnemyController::Init() { enemyObj = MainAction::Instance->enmyPre; }

void EnemyController::OnFrame() {
    // The short circuit keeps the clock from ticking after the end, and a frame spawns one ball at
    // most.
    if (!MainAction::Instance->isOver && clock.Tick(Time::delta(), kSpawnPeriod)) InstantiaEnemy();
}

void EnemyController::InstantiaEnemy() {
    const Launch launch = Launch::Draw(Random());
    // The field's middle is the middle of the edges.
    const Node ball = Node::Instantiate(enemyObj, field);
    ball.SetLocalPosition(launch.start);
    auto& enemy = ball.Get<Enemy>();
    enemy.arm = launch.arm;
    enemy.Init();
}

void Enemy::Init() {
    if (!mlist.empty()) node().Find("Sphere").Get<MeshRenderer>().color = Random().Pick(mlist);
    // Drawn against the player's present size, then kept in the field, since the contact test
    // compares that and not the scale.
    size = DrawSize(MainAction::Instance->growth.playerCurrentSize, Random());
    node().SetScale(size);
    node().ChildAt(0).Get<SpriteRenderer>().color = DrawColor(Random());
}

void Enemy::OnFixedStep() {
    if (MainAction::Instance->isOver) return;
    const Vec3 at = node().localPosition();
    // Tested before the step, so a ball that reaches its end is removed on the following fixed
    // step.
    if (Roll::Arrived(at, arm)) return node().Destroy();
    // Speed comes from the shared growth at each step, so a change reaches balls already rolling.
    node().SetLocalPosition(Roll::Step(at, arm, Time::delta(), MainAction::Instance->growth.speed));
}

void GameOver::SetOverScore(std::string_view text) { node().Find("Image/Image/OverScore").Get<Text>().text = text; }

void GameOver::ReStart() {
    kit::PlayHost::Current().Replay();
    Log::Info("重新开始");
}

void GameOver::Quit() {
    kit::PlayHost::Current().Leave();
    Log::Info("退出游戏");
}

}  // namespace orvanta::big_ball
