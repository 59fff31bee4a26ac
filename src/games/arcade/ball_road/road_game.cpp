/*
 * Drives the ball from start to end of a run. Each frame turns the pointer or the arrow keys into
 * a sideways move, raises the speed, rolls the ball on and reports its distance as the score; the
 * late frame then brings the camera rig after it and spins the model. The triggers on the road
 * reach the ball through Player::ins, either to add a segment or to end the run. Once crashed is
 * set, movement and further endings stop until Begin clears it.
 */
#include "road_game.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "games/kit/game.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::ball_road {

void Player::OnCreated() {
    ins = this;
    originPos = node().position();
    illustrateWin->node().Hide();
    gameOver->node().Find("Panel/Restart/Text").Get<Text>().text = Tr("重新开始");
}

void Player::OnStarted() {
    play_.Begin(node().parent(), canvas, 2);
    // Nearer than the ball, so that the road and the ground never cover the buttons in the lower corners.
    canvas->SetPlaneDistance(kCanvasDistance);
    play_.onOver.Add([this] { musicBg->Stop(); });
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
    // Comes after play_.Begin, because it already reports a score through play_.
    Begin();
}

void Player::OnDestroyed() {
    // Another player may have taken the place since, and its pointer must not be cleared.
    if (ins == this) ins = nullptr;
}

void Player::Begin() {
    isShowMouse = false;
    crashed = false;
    Camera& camera = stage->camera();
    camera.orthographic = false;
    camera.node().SetLocalEuler({10, 0, 0});
    // Puts the speed back to 6 but keeps the limits of the stretches, which may have been set for
    // this player.
    run = Roll{.disIndex1 = run.disIndex1, .disIndex2 = run.disIndex2, .disIndex3 = run.disIndex3};
    score = 0;
    if (QZController::ZERO) QZController::ZERO.SetPosition(kRigStart);
    TotalScoreText->text = "0";
    play_.SetScore(0);
    musicBg->Play();
}

void Player::Restart() {
    node().SetPosition(originPos);
    Begin();
    Time::scale = 1;
}

std::optional<Vec3> Player::PointerPoint() const {
    if (!SteroController::CurrentCamera) return std::nullopt;
    const Ray ray = stage->camera().ScreenRay(kit::Stage3D::AimPoint());
    // The point is taken from the camera, so it travels along the road with it. Steering uses only
    // its x.
    return ray.At(kPointerDepth);
}

void Player::OnFrame() {
    // Once the ball has crashed nothing moves it, whatever the time scale: the frame's panels may set it to 1.
    if (crashed) return;
    const float frameTime = Time::delta();
    // Keeps the ball from jumping to the finger: pressed at 3 with the ball at 1, the offset is 2
    // and the target stays 1.
    if (Input().PointerDown())
        if (const auto point = PointerPoint()) offset = *point - node().position();
    float sideways = 0;
    if (isShowMouse) {
        const float h = Input().KeyHeld(Key::Left) ? -1.f : Input().KeyHeld(Key::Right) ? 1.f : 0.f;
        sideways = run.Sideways(h, frameTime);
    } else if (const auto point = PointerPoint()) {
        newPosition = *point - offset;
    }
    Vec3 at = node().position();
    // Speed and score both use the place before this frame's move.
    run.Speed(at.z, frameTime);
    score = Roll::Score(at.z);
    TotalScoreText->text = std::to_string(score);
    play_.SetScore(score);
    if (!isShowMouse) at.x = Roll::Follow(at.x, newPosition.x, frameTime);
    at += Vec3{sideways, 0, run.speed * frameTime};
    // Clamped after both kinds of steering have been added, so neither can leave the road.
    at.x = Roll::OnRoad(at.x);
    node().SetPosition(at);
}

void Player::OnLateFrame() {
    const Vec3 at = node().position();
    // Done in the late frame, so that the rig takes the place OnFrame has just set and does not
    // trail by a frame.
    if (QZController::ZERO) QZController::ZERO.SetPosition({at.x, kRigHeight, at.z - kRigBehind});
    // About its own down axis, which the model lays across the road, so that it rolls forward.
    if (!crashed) xiaoqiu.Rotate({0, -run.speed * Time::delta() * 20, 0});
}

void Player::ShowFloat(kit::Outcome outcome) {
    // A second block or the finish line touched after the end must not report another result.
    if (crashed) return;
    crashed = true;
    musicBg->Stop();
    gameOver->node().Show();
    const bool won = outcome == kit::Outcome::Won;
    kit::PlayEffect(won ? "sfx/win" : "lose");
    isShowMouse = true;
    play_.GameOver(outcome, "游戏结束");
    // After the card, so that the window stands beside it.
    gameOver->SetState(won);
    Time::scale = 0;
}

void Player::AddBridging() {
    // Raised first, since the scene already holds segment 0: the first one added is number 1, at
    // 1480.
    ++curIndex;
    const Node segment = Node::Instantiate(BarrierPrefab, road);
    segment.SetLocalEuler({0, 0, 0}).SetScale(Vec3{10, 1, 1000}).SetLocalPosition({0, 0, 1000.f * curIndex + 480});
    segment.Show();
}

void Barrier::OnTriggerEnter(const Contact& contact) {
    Log::Info(contact.name + "碰到了我");
    if (contact.name == "player" && Player::ins) Player::ins->ShowFloat(kit::Outcome::Lost);
}

void Bridging::OnTriggerEnter(const Contact& contact) {
    if (contact.name == "player" && Player::ins) Player::ins->AddBridging();
}

void Finsh::OnTriggerEnter(const Contact&) {
    if (Player::ins) Player::ins->ShowFloat(kit::Outcome::Won);
}

}  // namespace orvanta::ball_road
