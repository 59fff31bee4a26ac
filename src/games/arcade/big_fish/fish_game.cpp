/*
 * Runs the fish game on top of the rules: frames tick the spawn clock and move the fish, while
 * fixed steps steer the player's fish and trigger contacts decide between eating and losing.
 * MainAction holds the shared growth and isOver, which Player reaches through Instance, so a
 * MainAction must exist while a Player is running. Once isOver is set, spawning and contacts stop,
 * but fish already in the water swim on.
 */
#include "fish_game.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::big_fish {
namespace {

/// The player's fish swims this far above the finger, which would hide it.
constexpr float kAboveFinger = 0.8f;

}  // namespace

void MainAction::OnCreated() {
    Instance = this;
    Init();
}

void MainAction::Init() {
    isOver = false;
    growth.score = 0;
    growth.currentSize = 1;
    player = node().Find("player").Add<Player>();
    play_.SetScore(0);
}

void MainAction::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { audioSource->Stop(); });
    canvas->SetPlaneDistance(100);
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
    Camera& camera = stage->camera();
    camera.orthographic = true;
    camera.node().SetPosition(kViewCentre - Vec3{0, 0, 10}).SetEuler({0, 0, 0});
    // The whole sea shows, at either shape of screen.
    stage->Frame(kViewCentre, kViewSize);
}

void MainAction::OnFrame() {
    audioSource->volume = FrameActions::sound_music();
    kit::Stage3D::ShowPointerFor(isOver);
    if (clock.Tick(Time::delta())) InitantiateEnemy();
}

void MainAction::OnDestroyed() {
    Screen::cursorVisible = true;
    // Cleared only if it still points here, so a newer MainAction that has taken over keeps its
    // place.
    if (Instance == this) Instance = nullptr;
}

void MainAction::InitantiateEnemy() {
    if (isOver) return;
    const NewFish drawn = NewFish::Draw(growth, Random());
    // The remainder keeps the kind within a shorter list; the list must not be empty.
    const Node fish = Node::Instantiate(fishList[drawn.kind % fishList.size()], node());
    auto& enemy = fish.Add<Enemy>();
    fish.SetLocalEuler({0, Yaw(drawn.facing), 0});
    enemy.speed = drawn.speed;
    enemy.Init(drawn.size);
    fish.SetLocalPosition({drawn.x, drawn.y, 0});
}

void MainAction::AddScore(int addNUm) {
    growth.AddScore(addNUm);
    play_.SetScore(growth.score);
}

void MainAction::Lose() {
    isOver = true;
    kit::PlayEffect("over");
    play_.SetScore(growth.score);
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
}

void MainAction::Rank() {
    if (QZController::UI) QZController::UI->EnableRankPanel = true;
}

void Player::Init() { node().SetLocalPosition(Vec3{0}); }

void Player::OnFixedStep() {
    const MainAction& game = *MainAction::Instance;
    // Applied before the pointer is looked at, so growth shows even on a step that gives no
    // steering.
    node().SetScale(game.growth.currentSize);
    const auto world = game.stage->SteerAcross(game.isOver);
    if (!world) return;
    node().SetLocalPosition({world->x, world->y + kAboveFinger, 0});
    facing = TurnTowards(world->x - lastMousePos.x, facing);
    node().Find("Turn").SetLocalEuler({0, Yaw(facing), 0});
    // Kept even when the fish did not turn, so a slow drift of under 0.02 a step does not add up
    // to a turn.
    lastMousePos = {world->x, world->y, 0};
}

void Player::OnTriggerEnter(const Contact& contact) {
    MainAction& game = *MainAction::Instance;
    if (game.isOver || contact.name.find("enemy") == std::string::npos) return;
    const Enemy* fish = contact.other ? contact.other.TryGet<Enemy>() : nullptr;
    if (!fish) return;
    if (!game.growth.CanEat(fish->size)) return game.Lose();
    contact.other.Destroy();
    // Swallow both counts the fish and tells whether it brought growth, so it must run once per
    // fish.
    kit::PlayEffect(game.growth.Swallow() ? "up" : "eat");
    game.AddScore(1);
}

void Enemy::Init(float newSize) {
    size = newSize;
    node().SetScale(newSize);
}

void Enemy::OnFrame() {
    const Vec3 at = node().position() + Vec3{speed * Time::delta(), 0, 0};
    node().SetPosition(at);
    // Past the other side's spawn line it is out of sight for good.
    if (NewFish::Gone(at.x, speed)) node().Destroy();
}

}  // namespace orvanta::big_fish
