/*
 * Runs the game: the root shows one level at a time, and that level's GameManager owns the wheel,
 * the pins and the score. A tap sends the waiting pin off, raises the score and brings up the next
 * pin; each pin then moves itself through its states until it hangs on the wheel. Heads that touch
 * report through a message centre shared by the levels, which leads to ToGameOver, as the last
 * pin's score does. DestroyAll must therefore run on the old level before Init registers the new
 * one.
 */
#include "pin_game.h"

#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::pin_circle {
namespace {

constexpr const char* kProgressKey = "121-jianfengchazhen-curLevel";
constexpr float kPlayingSize = 5;

}  // namespace

// The root.

void JianFengChaZheng::OnStarted() {
    play_.Begin(node(), canvasBG);
    if (QZController::ZERO) QZController::ZERO.SetPosition(place::kRig);
    canvasBG->SetCamera(SteroController::CurrentCamera).SetPlaneDistance(100);
    // Kept before a level can end, because the end's animation tints this camera.
    sky_ = SteroController::CurrentCamera->clearColor;
    levelList.clear();
    for (int i = 0; i < kLevels; ++i) levelList.push_back(node().Find("Level" + std::to_string(i)));
    for (int i = 0; i < kLevels; ++i) levelList[i].SetActive(i == 0);
    curGameManager = levelList[0].Find("GameManager").Get<GameManager>();
    ShowLevel(0);
}

void JianFengChaZheng::OnDestroyed() {
    // The rig's camera serves the next game too.
    if (SteroController::CurrentCamera) SteroController::CurrentCamera->clearColor = sky_;
    // Cleared only if it still points here, so a root that has already taken over stays in place.
    if (ins == this) ins = nullptr;
}

// loadLevel must be from 0 to kLevels - 1. The old level is cleared first: its DestroyAll empties
// the shared message centre and would otherwise wipe out what the new level registers. On the
// first call nothing is loaded yet, which DestroyAll allows for.
void JianFengChaZheng::ShowLevel(int loadLevel) {
    if (curGameManager) curGameManager->DestroyAll();
    SteroController::CurrentCamera->clearColor = sky_;
    for (int i = 0; i < kLevels; ++i) levelList[i].SetActive(i == loadLevel);
    curGameManager = levelList[loadLevel].Find("GameManager").Get<GameManager>();
    curGameManager->LoadLevel();
}

// The wheel and the pins.

void TargetCircleManager::UpdateRotateSelf() const {
    // A negative turn about z is clockwise. At speed 40 and 60 frames a second it is 0.67 degrees
    // a frame.
    if (m_TargetCircleTrans && m_IsRotated) m_TargetCircleTrans.Rotate({0, 0, -m_Speed * Time::delta()});
}

void PinsManager::SpawnPin(Node parent) {
    // One pin at a time rises or waits; FlyPin empties m_ReadyPin to make room for the next.
    if (!m_PinPrefab || m_ReadyPin) return;
    const Node made = Node::Instantiate(m_PinPrefab, parent);
    made.SetPosition(m_PinSpawnPos);
    auto& pin = made.Add<Pin>();
    m_ReadyPin = pin;
    // The pin holds the manager weakly, so it does not keep it alive after the level is cleared.
    // This needs the manager to be owned by a shared_ptr, as Init makes it.
    pin.Init(weak_from_this(), m_PinReadyPos, m_PinFlyTargetPos, m_PinFlyTargetPosDistance, m_PinMoveSpeed,
             m_PinTargetParentTrans);
    m_PinsList.push_back(made);
}

// False until a pin has come to rest and reported itself, so a tap during the rise neither scores
// nor spawns.
bool PinsManager::FlyPin() {
    if (!m_CurPin) return false;
    m_ReadyPin = nullptr;
    if (m_CurPin->CurPinState() == PinState::ReadyOK) m_CurPin->SetState(PinState::Fly);
    return true;
}

void PinsManager::DestroyAll() {
    // Takes the shot pins off the wheel as well. Pins that the level itself put there are not in
    // the list and stay for its next showing.
    for (auto pin = m_PinsList.rbegin(); pin != m_PinsList.rend(); ++pin) pin->Destroy();
    m_PinsList.clear();
}

void Pin::Init(std::weak_ptr<PinsManager> manager, Vec3 ready, Vec3 flyTarget, float stopDistance, float moveSpeed,
               Node circle) {
    m_PinsManager = std::move(manager);
    m_PinReadyPos = ready;
    m_PinFlyTargetPos = flyTarget;
    m_PinFlyTargetPosDistance = stopDistance;
    m_PinMoveSpeed = moveSpeed;
    m_PinTargetParentTrans = circle;
    node().Find("PinHead").Add<PinHead>();
    m_CurPinState = PinState::Readying;
}

void Pin::OnFrame() {
    const std::shared_ptr<PinsManager> manager = m_PinsManager.lock();
    switch (m_CurPinState) {
        case PinState::Readying: {
            node().SetPosition(Approach(node().position(), m_PinReadyPos, Time::delta(), m_PinMoveSpeed));
            // Each frame covers a share of the way left, so the pin slows as it nears. Within 0.1
            // it is put exactly in place and may be shot.
            if (glm::distance(node().position(), m_PinReadyPos) <= 0.1f) {
                node().SetPosition(Vec3{Vec2{m_PinReadyPos}, node().position().z + 1});
                m_CurPinState = PinState::ReadyOK;
            }
            break;
        }
        case PinState::ReadyOK:
            if (manager) manager->SetCurPin(this);
            break;
        case PinState::Fly:
            node().SetPosition(Approach(node().position(), m_PinFlyTargetPos, Time::delta(), m_PinMoveSpeed));
            // The pin's point stops at the disc's rim, not at the middle it aims for. As a child
            // of the wheel it then turns with it.
            if (glm::distance(node().position(), m_PinFlyTargetPos) <= m_PinFlyTargetPosDistance) {
                m_CurPinState = PinState::Idle;
                if (m_PinTargetParentTrans) node().SetParent(m_PinTargetParentTrans);
            }
            // This withdraws whichever pin is current in each frame of flight, so a pin must take
            // longer to rise than to fly.
            if (manager) manager->SetCurPin(nullptr);
            break;
        case PinState::Idle: break;
    }
}

SimpleMessageCenter& SimpleMessageCenter::Instance() {
    static SimpleMessageCenter center;
    return center;
}

void SimpleMessageCenter::SendMsg(MsgType type) {
    const auto found = m_MsgDict.find(type);
    // After ClearAllMsg a late touch finds nothing here and is dropped.
    if (found == m_MsgDict.end()) return;
    // A callback may clear the centre.
    const std::vector<std::function<void()>> callbacks = found->second;
    for (const auto& callback : callbacks) callback();
}

void PinHead::OnTriggerEnter(const Contact& contact) {
    if (contact.name == "PinHead") SimpleMessageCenter::Instance().SendMsg(MsgType::GameOver);
}

// A level.

void GameManager::OnCreated() {
    illustrateBtn->onClick.Add([this] { illustrateWin->Open(); });
    backBtn->onClick.Add([] { JianFengChaZheng::ins->play().Leave(); });
}

void GameManager::OnStarted() { canvas->SetCamera(SteroController::CurrentCamera); }

void GameManager::OnEnabled() {
    if (SteroController::CurrentCamera) canvas->SetCamera(SteroController::CurrentCamera);
    bgBtn->onClick.Add([this] { Shoot(); });
}

// OnEnabled adds the tap again each time the level is shown, so without this one tap would shoot
// several times.
void GameManager::OnDisabled() { bgBtn->onClick.Clear(); }

void GameManager::Init() {
    isInit = true;
    m_MainCamera = SteroController::CurrentCamera;
    m_TargetCircle = node().parent().Find("World/TargetCircle");

    m_TargetCircleManager = std::make_unique<TargetCircleManager>(m_TargetCircle, RotateSpeed);
    m_PinsManager = std::make_shared<PinsManager>(pinPrefab, m_TargetCircle, m_PinSpawnPos.position(),
                                                  m_PinReadyPos.position(), m_PinFlyTargetPosDistance, m_PinMoveSpeed);
    m_ScoreManager = std::make_unique<ScoreManager>();

    // The levels share this window, so each start has to claim it anew.
    floatWin->Init(level);
    floatWin->progressKey = kProgressKey;
    m_IsGameOver = m_IsWin = false;
    floatWin->node().Hide();

    leftCount = totalCount;
    LeftCountTxt->text = std::to_string(leftCount);
    ScoreTxtUi->text = "0";

    m_TargetCircleManager->StartRotateSelf();
    m_PinsManager->SpawnPin(node().parent().Find("World"));

    SimpleMessageCenter::Instance().RegisterMsg(MsgType::GameOver, [this] { ToGameOver(); });
    m_ScoreManager->OnChangeValue = [this](int score) { OnScoreChanged(score); };

    m_MainCamera->orthographicSize = kPlayingSize;
    PlaceScore({0, 230}, 1);
}

void GameManager::OnFrame() {
    if (JianFengChaZheng::ins && JianFengChaZheng::ins->bgMusic)
        JianFengChaZheng::ins->bgMusic->volume = FrameActions::sound_music();
    if (!m_IsGameOver && m_TargetCircleManager) m_TargetCircleManager->UpdateRotateSelf();
}

void GameManager::Shoot() {
    // A level that has ended takes no more pins, and its score stays as it was.
    if (!isInit || m_IsGameOver || !m_PinsManager || !m_PinsManager->FlyPin()) return;
    // Scores at the shot, not at the landing. The last pin ends the level inside this call;
    // another pin still rises afterwards, but m_IsGameOver keeps it from being shot.
    m_ScoreManager->SetScore(m_ScoreManager->Score() + 1);
    if (m_PinsManager) m_PinsManager->SpawnPin(node().parent().Find("World"));
    kit::PlayEffect(effectA);
}

void GameManager::OnScoreChanged(int score) {
    ScoreTxtUi->text = std::to_string(score);
    leftCount = totalCount - score;
    LeftCountTxt->text = std::to_string(leftCount);
    JianFengChaZheng::ins->play().SetScore(score);
    if (leftCount < 1) {
        // Must be set before ToGameOver, which picks the sound, the tint and the panel by it.
        m_IsWin = true;
        ToGameOver();
    }
}

void GameManager::ToGameOver() {
    // The first end decides: a second touch, or a touch after the winning shot, changes nothing.
    if (m_IsGameOver) return;
    m_IsGameOver = true;
    if (m_TargetCircleManager) m_TargetCircleManager->StopRotateSelf();
    Start(EndAnimation());
    kit::PlayEffect(m_IsWin ? winA : loseA);
    if (!m_IsWin) return JianFengChaZheng::ins->play().GameOver(kit::Outcome::Lost, "游戏结束");
    floatWin->node().Show();
    floatWin->SetState(true);
}

Routine GameManager::EndAnimation() {
    const Color tint = m_IsWin ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    while (m_MainCamera) {
        co_await EndOfFrame();
        // The camera may go during the wait, so it is asked for again before use.
        if (!m_MainCamera) break;
        Camera& camera = *m_MainCamera;
        // At 60 frames a second each step takes a sixth of what is left, so a difference of 1
        // falls below 0.01 after 26 frames, and the loop ends.
        camera.orthographicSize += (m_OrthographicSize - camera.orthographicSize) * Clamp01(Time::delta() * 10);
        PlaceScore({0, 373.3f}, 1.5f);
        camera.clearColor = Lerp(camera.clearColor, tint, Time::delta() * 5);
        if (std::abs(camera.orthographicSize - m_OrthographicSize) <= 0.01f) break;
    }
}

void GameManager::PlaceScore(Vec2 at, float scale) { ScoreTxtUi->node().At(at).SetScale(Vec3{scale, scale, 0}); }

void GameManager::DestroyAll() {
    if (m_PinsManager) m_PinsManager->DestroyAll();
    // The registered callback holds this manager, so it must not outlast the level.
    SimpleMessageCenter::Instance().ClearAllMsg();
    if (m_ScoreManager) m_ScoreManager->OnChangeValue = nullptr;
    m_TargetCircleManager.reset();
    m_PinsManager.reset();
    m_ScoreManager.reset();
    // A running EndAnimation would go on tinting the camera after ShowLevel has restored its
    // colour.
    StopRoutines();
}

Wheel WheelAtLanding(const GameManager& game) {
    const Vec2 middle{game.circle().position()};
    Wheel wheel;
    for (const Node& pin : game.circle().children()) {
        const Node head = pin.Find("PinHead");
        // Skips the disc, which has no head.
        if (!head) continue;
        const Vec2 away = Vec2{head.position()} - middle;
        wheel.pins.push_back({std::atan2(away.y, away.x) * kRadToDeg, glm::length(away)});
    }
    // Turns the wheel ahead by the flight's time, so that the heads stand where a pin shot now
    // would meet them.
    wheel.Turn(game.RotateSpeed, static_cast<float>(Flight::Of().flyFrames) * Time::kFrame);
    return wheel;
}

}  // namespace orvanta::pin_circle
