/*
 * Runs the game: planes and bullets move in each frame, while a dragged stick turns the child's
 * plane in the fixed step. Contacts are sorted by component and node name into hits, crashes and
 * power-ups, which change the plane's PlaneState; bars, shield and wingmen then follow it. A
 * fallen plane reports to the manager, which scores and replaces a computer plane or ends the
 * game. The classes find the manager through ZFJManager::Ins, which is null until one is created.
 */
#include "planes.h"

#include "engine/base/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "games/kit/game.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::paper_planes {
namespace {

/// Where the stereo rig stands, so that the canvas lies in its view.
const Vec3 kRigPlace{-20.83128f, -14.92807f, -2425};
constexpr int kPlayerBullets = 3;
/// Canvas units ahead of a plane's middle where its bullets appear: half a world unit.
constexpr float kMuzzle = 0.5f * kUnit;
constexpr char kCreateDaoJu[] = "CreateDaoJu";
/// Power-ups stand this far inside the canvas, clear of the frame's bars, where the child's plane can reach them.
constexpr Vec2 kDaoJuMargin{140, 170};
constexpr int kFirstPowerUp = 3, kLastPowerUp = 9;
/// Canvas units from the middle within which a new computer plane appears.
constexpr Vec2 kSpawnHalf{960, 540};

}  // namespace

ZFJManager* ZFJManager::Ins = nullptr;

// The stick

void Joystick::OnStarted() { mRadius = content.size().x / 2; }

void Joystick::OnEnabled() {
    joyIsCanUse = false;
    offsetValue = {};
    SetAlpha(0);
}

void Joystick::SetAlpha(float alpha) {
    if (auto* group = viewport.TryGet<CanvasGroup>()) group->alpha = alpha;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    // The base moves under the finger at once but stays unseen until a drag, and OnDrag then
    // measures the knob from this new place.
    viewport.At(ScreenToLocal(node(), event.position));
    content.At(0, 0);
}

void Joystick::OnDrag(const PointerEvent& event) {
    joyIsCanUse = true;
    SetAlpha(1);
    Vec2 knob = ScreenToLocal(viewport, event.position);
    // With a radius of 55, a finger at (300, 400) is 500 away and puts the knob at (33, 44), its
    // direction kept.
    if (glm::length(knob) > mRadius) knob = Normalized(knob) * mRadius;
    content.At(knob);
}

void Joystick::OnFixedStep() {
    if (!joyIsCanUse) return;
    if (JoystickMoveHandle) JoystickMoveHandle(content);
    offsetValue = content.anchoredPosition();
}

void Joystick::OnEndDrag(const PointerEvent&) {
    SetAlpha(0);
    // With the flag down OnFixedStep no longer steers. Otherwise the knob, put back in the middle,
    // would give angle 0 and turn the nose straight up.
    joyIsCanUse = false;
    offsetValue = {};
    content.At(0, 0);
    if (JoystickEndHandle) JoystickEndHandle(content);
}

void Joystick::OnPointerUp(const PointerEvent&) { viewport.At(0, 0); }

// The pulse

void ZFJXinTiao::OnEnabled() {
    // The pulse loops for ever, so a second enabling has to end the first one, or two would drive
    // the same scale.
    heartbeatSequence_.Kill();
    heartbeatSequence_ = Tween(node())
                             .Scale(Vec3{0.8f, 0.8f, 1}, 0.5f)
                             .With(Ease::OutBack)
                             .Scale(Vec3{0.6f, 0.6f, 1}, 0.5f)
                             .With(Ease::OutBack)
                             .Loops(Tween::kForever, Tween::Loop::Yoyo);
}

void ZFJXinTiao::OnDestroyed() { heartbeatSequence_.Kill(); }

// A bullet

void ZFJBullet::OnFrame() {
    Node self = node();
    const Vec2 at = self.anchoredPosition() + Heading(self.localEuler().z + 90) * speed * kUnit * Time::delta();
    self.At(at);
    // Measured on the canvas, whatever the screen's pixels.
    const Vec2 half = (ZFJManager::Ins ? ZFJManager::Ins->canvasSize() : Vec2{1920, 1080}) / 2.f + bianJieJuLi;
    // On a canvas of 1920 by 1080 a bullet is gone beyond 1060 to the side or 640 up or down.
    if (std::abs(at.x) > half.x || std::abs(at.y) > half.y) self.Destroy();
}

void ZFJBullet::OnTriggerEnter(const Contact& contact) {
    // A bullet passes over power-ups, the plane that fired it and other bullets, and ends on other
    // contacts. The loss of a bar is left to the plane's own OnTriggerEnter.
    const std::string& name = contact.name;
    if (DaoJuIndex(name) >= 0 || name == playerName || name == node().name() ||
        name.find("Bullet") != std::string::npos)
        return;
    node().Destroy();
}

// A plane

void ZFJPlayer::OnStarted() {
    InitSpeed = 1;
    if (!isAiPlayer && ZFJManager::Ins && ZFJManager::Ins->joystick)
        ZFJManager::Ins->joystick->JoystickMoveHandle = [this](Node knob) { Steer(knob); };
    Init();
}

void ZFJPlayer::Init() {
    // The pictures built in the layout give the count: 5 bars for the child's plane, 3 for a
    // computer plane. The state must be reset before SetXueTiaoActive, which lights the first
    // lifeValue bars. GameStart runs Init on the child's plane too, so it has to be repeatable.
    state.bars = static_cast<int>(xueTiaoArray.size());
    state.Init(InitSpeed);
    if (baoHuZhaoObj) baoHuZhaoObj.Hide();
    SetXueTiaoActive();
    for (size_t i = 1; i < feiJIArray.size(); ++i) feiJIArray[i].Hide();
    state.wingmen = static_cast<int>(feiJIArray.size()) - 1;
    fireTimer = 0;
}

void ZFJPlayer::SetXueTiaoActive() {
    for (size_t i = 0; i < xueTiaoArray.size(); ++i) xueTiaoArray[i].SetActive(static_cast<int>(i) < state.lifeValue);
}

Vec2 ZFJPlayer::nose() const { return Heading(node().localEuler().z + 90); }

void ZFJPlayer::Steer(Node knob) {
    // The knob's own offset: the plane's place on the screen has nothing to do with where the finger points.
    node().SetLocalEuler({0, 0, SteerAngle(knob.anchoredPosition())});
}

void ZFJPlayer::OnFrame() {
    if ((ZFJManager::Ins && ZFJManager::Ins->isGameOver) || state.isDie) return;
    if (isAiPlayer)
        MarkStartMove();
    else
        PlayerMove();
    // The timer starts again from 0 after a burst, so with a fireInterval of 2 a burst begins
    // about every 2 seconds. Hidden wingmen stay silent.
    fireTimer += Time::delta();
    if (fireTimer < state.fireInterval) return;
    for (const Node& plane : feiJIArray)
        if (plane.activeSelf()) Burst(plane);
    fireTimer = 0;
}

void ZFJPlayer::OnLateFrame() {
    // Done late, after OnFrame may have turned the plane: 90 degrees on the plane and -90 on the
    // holder add up to 0.
    if (upright) upright.SetLocalEuler({0, 0, -node().localEuler().z});
}

void ZFJPlayer::PlayerMove() {
    Node self = node();
    const Vec2 moved = self.anchoredPosition() + nose() * state.speed * kUnit * Time::delta();
    const Vec2 canvas = ZFJManager::Ins ? ZFJManager::Ins->canvasSize() : Vec2{1920, 1080};
    self.At(ClampToCanvas(moved, canvas, self.size(), self.pivot(), kScreenPadding));
}

void ZFJPlayer::MarkStartMove() {
    Node self = node();
    if (isMoveOK) {
        // The canvas, not the screen's pixels: on any screen the goal lies on its edge.
        const Vec2 boundary = ZFJManager::Ins ? ZFJManager::Ins->canvasSize() : Vec2{1920, 1080};
        targetPos = edges.Next(boundary, Random());
        isMoveOK = false;
    }
    const Vec2 at = self.anchoredPosition();
    // At the goal itself there is no direction to take, so the old heading stays. The 90 degrees
    // turn an angle from the x axis into a rotation from straight up.
    if (targetPos != at) self.SetLocalEuler({0, 0, AngleOf(targetPos - at) - 90});
    const Vec2 next = MoveTowards(at, targetPos, state.speed * kUnit * Time::delta());
    self.At(next);
    if (std::abs(next.x - targetPos.x) < 1 && std::abs(next.y - targetPos.y) < 1) isMoveOK = true;
}

void ZFJPlayer::Burst(Node from) {
    // A computer plane fires 1 to 3 bullets. Bullet i leaves after i times fireRate, at 0, 0.2 and
    // 0.4 seconds for a rate of 0.2. The checks are made as it leaves, because the plane may have
    // fallen or the game ended since the burst began.
    const int count = isAiPlayer ? Random().Range(1, 4) : kPlayerBullets;
    for (int i = 0; i < count; ++i)
        After(state.fireRate * i, [this, from] {
            if (from && !state.isDie && !(ZFJManager::Ins && ZFJManager::Ins->isGameOver)) FireOne(from);
        });
}

void ZFJPlayer::FireOne(Node from) {
    if (ZFJManager::Ins) ZFJManager::Ins->PlayerSound(isAiPlayer ? ZFJManager::AiFires : ZFJManager::PlayerFires);
    // The copy is placed, turned and named before it is shown, so that contacts find its names
    // set. A wingman's bullets take the main plane's turn and name, so they fly parallel to its
    // nose and pass it by.
    const Node bullet = Node::Instantiate(bulletPrefab, bulletParent);
    const float turn = node().localEuler().z;
    // From the firing plane's middle, on the bullets' canvas.
    const Vec2 place = ScreenToLocal(bulletParent, LocalToScreen(from)) + Heading(turn + 90) * kMuzzle;
    bullet.At(place).SetLocalEuler({0, 0, turn});
    bullet.SetName(bulletName);
    bullet.Get<ZFJBullet>().playerName = node().name();
    bullet.Show();
}

void ZFJPlayer::OnTriggerEnter(const Contact& contact) {
    if (state.isDie || !contact.other) return;
    ZFJManager* game = ZFJManager::Ins;
    if (const auto* bullet = contact.other.TryGet<ZFJBullet>()) {
        // Bullets of the same name do no harm, be they the plane's own or those of a computer
        // plane of its kind.
        if (contact.name == bulletName) return;
        if (game) game->PlayerSound(ZFJManager::Hit);
        Log::Info("碰撞到子弹，血条减少" + bullet->playerName + " , " + bulletName);
        return Damage();
    }
    if (contact.name.find("AiPlayer") != std::string::npos) {
        Log::Info("碰撞敌机，血条减少");
        return Damage();
    }
    const int kind = DaoJuIndex(contact.name);
    if (kind < 0) return;
    if (game) {
        // Hides the power-ups, the one just taken included, and starts the wait for the next.
        // CreateDaoJu does not call for a successor, so without this no other would come. Computer
        // planes that touch a power-up take it as well.
        game->InvokeCreateAiPlayer();
        game->PlayerSound(ZFJManager::PowerUp);
    }
    static constexpr const char* kLogs[] = {"碰到道具，添加僚机", "碰到道具，加血条", "碰到道具，攻速",
                                            "碰到道具，无敌", "碰到道具，加速"};
    Log::Info(kLogs[kind]);
    const int wingmenBefore = state.wingmenShown;
    state.PickUp(static_cast<DaoJu>(kind));
    if (state.wingmenShown > wingmenBefore) feiJIArray[static_cast<size_t>(state.wingmenShown)].Show();
    if (baoHuZhaoObj) baoHuZhaoObj.SetActive(state.isHaveBaoHuZhao);
    SetXueTiaoActive();
}

void ZFJPlayer::Damage() {
    const bool died = state.Damage();
    if (baoHuZhaoObj) baoHuZhaoObj.SetActive(state.isHaveBaoHuZhao);
    SetXueTiaoActive();
    if (!died) return;
    ZFJManager* game = ZFJManager::Ins;
    if (!game) return;
    game->PlayerSound(ZFJManager::Destroyed);
    // DesAiPlayer destroys this very plane, so nothing after the call may rely on it. The points
    // come whoever brought the plane down.
    if (isAiPlayer)
        game->DesAiPlayer(*this);
    else
        game->GameOver();
}

// The game

void ZFJManager::OnCreated() { Ins = this; }

void ZFJManager::OnDestroyed() {
    // If a newer manager has already put itself into Ins, it must stay there.
    if (Ins == this) Ins = nullptr;
}

Vec2 ZFJManager::canvasSize() const { return canvas ? canvas->node().size() : Vec2{1920, 1080}; }

void ZFJManager::OnStarted() {
    if (QZController::ZERO) QZController::ZERO.SetPosition(kRigPlace);
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgmSound->Stop(); });
    bgmSound->loop = true;
    PlayerText->text = TipsController::Text("我的飞机");
    GameStart();
}

void ZFJManager::GameStart() {
    isGameOver = false;
    // Emptied together with the nodes it refers to, or it would keep planes that are gone.
    aiPlayerList.clear();
    for (Node plane : poolTrans.children()) plane.Destroy();
    bgmSound->Play();
    curScore = 0;
    ScoreText->text = "0";
    play_.SetScore(0);
    GameOverPanel.Hide();
    player->Init();
    CreateAiPlayer();
    CreateAiPlayer();
    InvokeCreateAiPlayer();
}

void ZFJManager::ReStartGame() {
    // The frame uploads the score as it stands and loads the game anew, which starts it afresh.
    play_.Replay();
}

void ZFJManager::CreateAiPlayer() {
    const Node plane =
        Node::Instantiate(aiPlayerPrefabs[static_cast<size_t>(Random().Index(aiPlayerPrefabs))], poolTrans);
    aiPlayerList.push_back(plane);
    plane.At(Random().Range(-kSpawnHalf.x, kSpawnHalf.x), Random().Range(-kSpawnHalf.y, kSpawnHalf.y));
    plane.Show();
}

void ZFJManager::InvokeCreateAiPlayer() {
    for (Node daoJu : daoJuPrefabs) daoJu.Hide();
    // An earlier call still waiting would bring a power-up of its own, so it is dropped before a
    // new wait starts.
    CancelCalls(kCreateDaoJu);
    After(
        static_cast<float>(Random().Range(kFirstPowerUp, kLastPowerUp + 1)), [this] { CreateDaoJu(); }, kCreateDaoJu);
}

void ZFJManager::CreateDaoJu() {
    const int index = Random().Index(daoJuPrefabs);
    const Node daoJu = daoJuPrefabs[static_cast<size_t>(index)];
    // On a canvas of 1920 by 1080 this leaves 820 to either side and 370 up and down.
    const Vec2 half = canvasSize() / 2.f - kDaoJuMargin;
    daoJu.At(Random().Range(-half.x, half.x), Random().Range(-half.y, half.y));
    daoJu.SetName(std::string(kDaoJuNames[static_cast<size_t>(index)]));
    daoJu.Show();
}

void ZFJManager::DesAiPlayer(ZFJPlayer& plane) {
    const Node gone = plane.node();
    std::erase(aiPlayerList, gone);
    gone.Destroy();
    SetAddScore();
    CreateAiPlayer();
}

void ZFJManager::SetAddScore() {
    curScore += kPoints;
    ScoreText->text = ToText(curScore);
    play_.SetScore(curScore);
}

void ZFJManager::PlayerSound(Sound sound) {
    if (sound < std::ssize(gameingSounds)) kit::PlayEffect(gameingSounds[static_cast<size_t>(sound)]);
}

void ZFJManager::GameOver() {
    // A waiting power-up must not appear after the end. The flag then halts the planes and what is
    // left of their bursts.
    CancelCalls(kCreateDaoJu);
    isGameOver = true;
    Log::Info("成功");
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
    bgmSound->Stop();
    const int best = kit::Play::KeepBest(kBestKey, curScore);
    // The format is looked up while the game runs, so fmt cannot check it when compiling; a
    // translation may use no placeholders beyond {0} and {1}.
    gameContextText->text =
        fmt::format(fmt::runtime(TipsController::Text("游戏结束！\n本次分数：{0} \n最高分数：{1}")), curScore, best);
}

}  // namespace orvanta::paper_planes
