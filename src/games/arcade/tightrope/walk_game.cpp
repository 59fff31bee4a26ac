/*
 * Runs the walk from the start control to the fall. The manager holds time and score and is
 * reached through Ins. While walking, the player turns input into Controls on each frame, steps
 * the balance, moves itself and the camera, and then either ends the game or reports points. The
 * rope and the sky follow in the late frame, after those moves. The player relies on the manager
 * and the shared camera, so both must exist before it moves.
 */
#include "walk_game.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_info.h"
#include "treatment/treat_manager.h"

namespace orvanta::tightrope {

void ZouGangSiGameManager::OnCreated() { Ins = this; }

void ZouGangSiGameManager::OnDestroyed() {
    // A newer game may already have taken Ins; then it is left alone.
    if (Ins == this) Ins = nullptr;
}

void ZouGangSiGameManager::OnStarted() {
    // Its canvas stays over the screen, in front of the 3D view.
    play_.Begin(node());
    play_.Show(kit::Slot::Time, "0");
    play_.onOver.Add([this] { bgmSource->Stop(); });
    Camera& camera = *SteroController::CurrentCamera;
    if (QZController::ZERO) QZController::ZERO.SetPosition(kRigAt).SetEuler(kRigTurn);
    camera.node().SetPosition(kRigAt).SetEuler(kRigTurn);
    camera.orthographic = false;
    camera.fieldOfView = kFieldOfView;
    if (SteroController::_instance) SteroController::_instance->directionalLight.Show();
    if (TreatmentType{TreatManager::currentStage} == TreatmentType::VisualStimulation)
        for (const Node& ground : scenery) ground.Hide();
    player->SetRestart();
}

void ZouGangSiGameManager::OnFrame() {
    bgmSource->volume = FrameActions::sound_music();
    onClickSource->volume = FrameActions::sound_sound();
    if (Input().PointerDown()) onClickSource->Play();
}

void ZouGangSiGameManager::StartGame() {
    bgmSource->Play();
    startPanel.Hide();
    player->StartMove(true);
    curTime = 0;
    curScore = 0;
    play_.SetScore(0);
    // The first call comes at once and shows 0, so curTime runs one ahead of the display. The name
    // lets GameOver cancel it.
    Every(
        0, 1, [this] { play_.Show(kit::Slot::Time, std::to_string(curTime++)); }, "clock");
}

// Adds n to the score, rather than replacing it.
void ZouGangSiGameManager::SetScore(int n) {
    curScore += n;
    play_.SetScore(curScore);
}

void ZouGangSiGameManager::GameOver() {
    CancelCalls("clock");
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
    kit::Play::KeepBest(kHighScoreKey, curScore);
}

void ZouGangSiPlayer::OnCreated() {
    halfScreenWidth = static_cast<float>(Screen::width) / 2;
    balance.Reset(Random());
}

void ZouGangSiPlayer::StartMove(bool isMove) {
    // Progress is measured on the camera, as in OnFrame, so the starting mark is taken from it
    // too.
    distance.lastZ = SteroController::CurrentCamera->node().position().z;
    playerAni->Play(isMove ? "walk" : "idle");
    isStartMove = isMove;
    if (!isMove) return;
    node().SetRotation(Quat{1, 0, 0, 0});
    balance.Start(Random(), Time::elapsed());
}

void ZouGangSiPlayer::SetRestart() {
    node().SetPosition(kStartPlayerPos).SetRotation(Quat{1, 0, 0, 0});
    balance.Start(Random(), Time::elapsed());
    PlaceCamera();
}

// Follows only the walker's z, eight units ahead; x stays fixed, so the sideways sway shows on
// screen.
void ZouGangSiPlayer::PlaceCamera() const {
    const Vec3 at{ZouGangSiGameManager::kRigAt.x, ZouGangSiGameManager::kRigAt.y, node().position().z + 8};
    SteroController::CurrentCamera->node().SetPosition(at);
    if (QZController::ZERO) QZController::ZERO.SetPosition(at);
}

void ZouGangSiPlayer::OnFrame() {
    if (!isStartMove) return;
    const float t = Time::delta();
    const Vec2 pointer = Input().pointer();
    Controls controls;
    // A press on the frame never reaches the game; one on the game's own card is not a balancing push.
    controls.press = Input().PointerDown() && !EventSystem::IsOverGraphic(pointer);
    controls.held = Input().PointerHeld();
    controls.release = Input().PointerUp();
    controls.side = SideOf(pointer.x);
    controls.leftKey = Input().KeyHeld(Key::Left);
    controls.rightKey = Input().KeyHeld(Key::Right);
    balance.Step(controls, t, Time::elapsed(), Random());

    node().SetRotation(FromEuler({0, 0, balance.currentRotationZ}));
    Vec3 at = node().position();
    at.x = balance.x();
    at.z += speed * t;
    node().SetPosition(at);
    PlaceCamera();

    // SetRestart throws the camera back to the start, so the frame ends here, before that jump
    // could be measured as distance.
    if (balance.Falls()) {
        ZouGangSiGameManager::Ins->GameOver();
        StartMove(false);
        SetRestart();
        return;
    }
    if (const int points = distance.Step(SteroController::CurrentCamera->node().position().z))
        ZouGangSiGameManager::Ins->SetScore(points);
}

void RopeTrack::OnLateFrame() {
    const ZouGangSiGameManager* game = ZouGangSiGameManager::Ins;
    if (!game || !game->player) return;
    const float walker = game->player->node().position().z;
    const float loop = kPieceLength * static_cast<float>(pieces.size());
    // Each piece starts within one loop from here; after a fall, back at the start, they come back with the walker.
    const float first = walker - kBehind;
    // With the walker at 25 and twelve pieces, the range is -75 up to 45: a piece at -80 moves to
    // 40.
    for (const Node& piece : pieces) {
        Vec3 at = piece.position();
        while (at.z < first) at.z += loop;
        while (at.z >= first + loop) at.z -= loop;
        piece.SetPosition(at);
    }
}

void SkyBehind::OnLateFrame() {
    if (!SteroController::CurrentCamera) return;
    const Camera& camera = *SteroController::CurrentCamera;
    const Node eye = camera.node();
    // How many times the picture must grow to fill the view in each direction. The larger ratio is
    // used for both, so it covers without distortion: 3 and 2 give 3.3, with a tenth to spare.
    const Vec2 needed = camera.ViewSize(kDistance) / node().Get<SpriteRenderer>().sprite->size();
    node()
        .SetPosition(eye.position() + eye.forward() * kDistance)
        .SetRotation(eye.rotation())
        .SetScale(Vec2{std::max(needed.x, needed.y) * 1.1f});
}

}  // namespace orvanta::tightrope
