/*
 * Runs the ball chain on screen: in each frame of play the manager steps the rules object `chain`,
 * plays sounds for the events it returns and copies balls and shots onto sprite nodes. A release
 * of the pointer goes from the shooter through the manager into the chain. The end of a level goes
 * the other way, to the UI manager, which records the unlocked level and opens the panel. The
 * static LevelIndex joins the two: the UI manager sets it, and StartGameOnClick reads it to pick
 * the path. The chain is created stopped, and starting a level sets it going.
 */
#include "ball_chain_game.h"

#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/event_system.h"
#include "games/kit/game.h"
#include "games/kit/level_picker.h"
#include "mainscene/frame/frame_actions.h"
#include "mainscene/frame/ui_frame.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"
#include "treatment/treat_manager.h"

namespace orvanta::ball_chain {
namespace {

// The shooter takes this z as the depth when it turns the pointer into a point of the field at z
// 0, so the camera and the aim move together.
const Vec3 kRigPlace{0, 0, -10};
constexpr float kOrthographicSize = 5.5f;
constexpr float kBackSeconds = 3, kFxSeconds = 0.5f;
constexpr int kShotPool = 3, kFxPool = 10;
constexpr int kStimulationStage = 4;
/// Sprite orders, back to front.
constexpr int kTrackOrder = 1, kHoleOrder = 2, kBallOrder = 5, kShotOrder = 6, kShooterOrder = 7, kFxOrder = 8;

// Indexed by the value of BallChainBallType, so the order must follow that enum.
constexpr const char* kSpriteOfType[] = {"ball_red", "ball_blue", "ball_yellow", "ball_green", "ball_bomb"};

}  // namespace

BallChainGameManager* BallChainGameManager::Instance = nullptr;

// The one-shot wait

BallChainScheduleOnce BallChainScheduleOnce::Start(Component& host, std::function<void()> action, float seconds) {
    // The count gives each wait a name of its own, so Stop cancels this call and no other wait of
    // the host. The handle keeps a bare pointer, so the host must outlive it.
    static int made = 0;
    BallChainScheduleOnce once;
    once.host_ = &host;
    once.name_ = fmt::format("BallChainScheduleOnce{}", ++made);
    host.After(seconds, std::move(action), once.name_);
    return once;
}

void BallChainScheduleOnce::Stop() {
    if (IsDoing()) host_->CancelCalls(name_);
    host_ = nullptr;
}

bool BallChainScheduleOnce::IsDoing() const { return host_ && host_->HasCall(name_); }

// Sounds

void BallChainSoundManager::OnCreated() { audioSource_ = node().GetOrAdd<AudioSource>(); }

void BallChainSoundManager::Play(Clip clip) {
    // A clip without a file returns before Stop, so the sound in play goes on. SoundFiles must
    // follow the order of the Clip enum, whose value is the index.
    if (clip >= std::ssize(SoundFiles)) return;
    audioSource_->Stop();
    audioSource_->clip = SoundFiles[static_cast<size_t>(clip)];
    audioSource_->Play();
}

// The shooter

void BallChainShooter::OnEnabled() { RefrashBallType(); }

void BallChainShooter::RefrashBallType() {
    curBallChainBallType = BallChainGameStrategy::SpawnShootBallStrategy(Random());
    shootBall->sprite = BallChainGameManager::GetSpriteByBallType(curBallChainBallType);
    shootBall->node().Show();
}

// The visible sprite is itself the loaded flag: Shoot hides it and RefrashBallType shows it again.
bool BallChainShooter::loaded() const { return shootBall->node().activeSelf(); }

// The shooter points up at rotation 0, hence the 90 degrees added here and taken off in AimAt: for
// a point straight above, angle 90 becomes rotation 0, and up() makes it 90 again.
Vec2 BallChainShooter::up() const { return Heading(node().localEuler().z + 90); }

void BallChainShooter::AimAt(Vec2 point) {
    const Vec2 d = point - Vec2(node().position());
    if (d == Vec2{0}) return;
    node().SetLocalEuler({0, 0, AngleOf(d) - 90});
}

void BallChainShooter::OnFrame() {
    if (isOnClickUI) {
        if (Input().PointerUp()) isOnClickUI = false;
        return;
    }
    if (!game || game->state() != BallChainGameState::Game || !SteroController::CurrentCamera) return;
    const Vec2 pointer = Input().pointer();
    if (EventSystem::IsOverGraphic(pointer)) return;
    // Aimed before the release is read, so a tap fires towards the place where it ended, not where
    // the pointer was a frame earlier.
    AimAt(Vec2(SteroController::CurrentCamera->ScreenToWorld(Vec3{pointer, -kRigPlace.z})));
    if (Input().PointerUp()) Shoot();
}

void BallChainShooter::Shoot() {
    if (!loaded()) return;
    game->sound->Play(BallChainSoundManager::Shoot);
    game->Shoot(curBallChainBallType, Vec2(node().position()), up());
    shootBall->node().Hide();
    reload_ = BallChainScheduleOnce::Start(
        *this, [this] { RefrashBallType(); }, kReloadSeconds);
}

// The level menu and the end of a level

int BallChainUIManager::HighLevel() { return Preferences::GetInt(kHighLevelKey, 1); }

void BallChainUIManager::OnStarted() {
    // Left at the last level's panel, the index that starts over is -1.
    if (BallChainGameData::LevelIndex < 0) BallChainGameData::LevelIndex = 0;
    UpdateSelectSuo();
    StartGame();
}

void BallChainUIManager::UpdateSelectSuo() {
    Log::Info(fmt::format("BallChain Max Level : {}", HighLevel()));
    // The picker takes the unlocked count when it is built, so a new count needs a new panel.
    // Whether the old one was open must be read before it is destroyed.
    const bool shown = selectPanel && selectPanel.activeSelf();
    if (selectPanel) selectPanel.Destroy();
    // Winning level 15 stores 16, one more than there are levels; the clamp brings it back to 15.
    selectPanel =
        kit::LevelPicker(canvas, BallChainGameData::MaxLevel, std::clamp(HighLevel(), 1, BallChainGameData::MaxLevel),
                         [this](int level) { StartGameSelect(level); });
    selectPanel.SetActive(shown);
}

void BallChainUIManager::OpenMenu() {
    UpdateSelectSuo();
    selectPanel.Show();
}

void BallChainUIManager::StartGame() {
    selectPanel.Hide();
    Log::Info(fmt::format("StartGameSelect : {}", BallChainGameData::LevelIndex));
    game->StartGameOnClick();
    SetLevelText();
}

void BallChainUIManager::SetLevelText() { game->play().SetLevel(std::max(BallChainGameData::LevelIndex, 0) + 1); }

void BallChainUIManager::StartGameSelect(int level) {
    BallChainGameData::LevelIndex = level;
    StartGame();
}

void BallChainUIManager::OnClickReStart() {
    // The frame uploads the record and loads the game anew, which starts the level by itself.
    game->play().Replay();
}

void BallChainUIManager::OnClickNext() {
    // After the last level the index is -1, so this step lands on 0, the first level.
    ++BallChainGameData::LevelIndex;
    game->StartGameOnClick();
    SetLevelText();
}

void BallChainUIManager::GameOver(bool isWin) {
    if (!isWin) return game->play().GameOver(kit::Outcome::Lost, "游戏结束");
    const int index = BallChainGameData::LevelIndex;
    // Index 0 won with one level unlocked gives 1 >= 1 and stores 2. Level 3 won again with five
    // unlocked gives 3 >= 5, which is false, and the record stays.
    if (index + 1 >= HighLevel()) {
        Preferences::SetInt(kHighLevelKey, index + 2);
        UpdateSelectSuo();
    }
    const bool last = index >= BallChainGameData::MaxLevel - 1;
    if (last) BallChainGameData::LevelIndex = -1;
    game->play().LevelWon([this] { OnClickNext(); }, last ? "再玩一次" : "下一关",
                          last ? "恭喜你，通关成功！" : "恭喜你，闯关成功！");
}

// The game

Asset<Sprite> BallChainGameManager::GetSpriteByBallType(BallChainBallType type) {
    return kSpriteOfType[static_cast<size_t>(type)];
}

void BallChainGameManager::OnCreated() {
    Instance = this;
    chain.ballChainGameState = BallChainGameState::Stop;
    shotPool_ = BallChainObjectPool<Node>(
        [this] {
            const Node shot = ShotParent.Child("ShootBall");
            AddSprite(shot, "ball_red", kShotOrder);
            return shot.Hide();
        },
        kShotPool);
    destroyFXPool_ = BallChainObjectPool<Node>(
        [this] {
            const Node fx = FxParent.Child("DestroyFX");
            AddSprite(fx, "pop", kFxOrder);
            return fx.Hide();
        },
        kFxPool);
}

void BallChainGameManager::OnDestroyed() {
    // Another manager may have taken Instance by now, so only the one still registered clears it.
    if (Instance == this) Instance = nullptr;
}

void BallChainGameManager::OnStarted() {
    play_.Begin(node(), canvas);
    if (QZController::UI) QZController::UI->EnableRankPanel = false;
    const Node rig = kit::CameraRig();
    if (rig) rig.SetPosition(kRigPlace);
    SteroController::SetOrthographicSize(kOrthographicSize);
    for (Node button : {ReplayButton, SelectButton}) {
        if (!button) continue;
        // Without the frame, as in a test of the rules, they would stand in the field.
        if (QZController::UI)
            FrameActions::AddTopRightTop(button);
        else
            button.Hide();
    }
    // Where the gratings take the backdrop's place, the end of the path is marked; the track stays, as a piece of play.
    EndPoint.SetActive(TreatManager::currentStage == kStimulationStage);
    chain.random = RandomSource(static_cast<uint64_t>(Random().Range(1, 1 << 30)));
    bgAudio->loop = true;
}

const ChainLevel& BallChainGameManager::SelectLevel() {
    int index = BallChainGameData::LevelIndex;
    if (index < 0 || index >= std::ssize(levels)) index = Random().Range(0, static_cast<int>(levels.size()));
    const ChainLevel& level = levels[static_cast<size_t>(index)];
    bgRender->sprite = level.backdrop;
    shooter->node().SetLocalPosition(Vec3{level.shooter, 0});
    // Replaying the same path keeps its track nodes. levelShown_ starts at -1, which no chosen
    // index equals, so the first call lays them.
    if (levelShown_ != index) LayTrack(level);
    levelShown_ = index;
    return level;
}

void BallChainGameManager::LayTrack(const ChainLevel& level) {
    for (Node child : Track.children()) child.Destroy();
    const std::vector<Vec2>& points = level.map.pathPointList;
    for (size_t i = 0; i < points.size(); ++i) AddSprite(Track.Child("Groove").At(points[i]), "groove", kTrackOrder);
    AddSprite(Track.Child("StartHole").At(points.front()), "start_hole", kHoleOrder);
    AddSprite(Track.Child("EndHole").At(points.back()), "end_hole", kHoleOrder);
}

void BallChainGameManager::StartGameOnClick() {
    // A level restarted within its fast phase still has the old slow-down waiting, which would cut
    // the new fast phase short.
    fastStart_.Stop();
    for (Node child : BallPool.children()) child.Destroy();
    ballNodes_.clear();
    shownType_.clear();
    for (Node shot : shotsShown_) shotPool_.AddObject(shot.Hide());
    shotsShown_.clear();
    const ChainLevel& level = SelectLevel();
    // The number sets how many balls are fed, for example 50 for index 0, 60 for 1 and 80 for 3. A
    // negative index counts as 0 here.
    chain.StartLevel(level.map, std::max(BallChainGameData::LevelIndex, 0));
    bgAudio->Play();
    EndPoint.SetLocalPosition(Vec3{level.map.pathPointList.back(), 0});
    chain.moveSpeed = kFastSpeed;
    sound->Play(BallChainSoundManager::FastMove);
    fastStart_ = BallChainScheduleOnce::Start(
        *this, [this] { chain.moveSpeed = kMoveSpeed; }, kFastSeconds);
}

void BallChainGameManager::Stop(bool isStop) {
    chain.ballChainGameState = isStop ? BallChainGameState::Stop : BallChainGameState::Game;
}

void BallChainGameManager::StartBack() {
    chain.ballChainGameState = BallChainGameState::Game;
    chain.ballChainMoveState = BallChainMoveState::Back;
    // A second call replaces the first wait: called at 0 s and again at 2 s, the chain turns
    // forward at 5 s, not at 3 s.
    back_.Stop();
    back_ = BallChainScheduleOnce::Start(
        *this, [this] { chain.ballChainMoveState = BallChainMoveState::Forword; }, kBackSeconds);
}

void BallChainGameManager::Shoot(BallChainBallType type, Vec2 from, Vec2 up) { chain.Shoot(type, from, up); }

void BallChainGameManager::OnFrame() {
    if (state() != BallChainGameState::Game) return;
    // A win or a loss takes the state out of Game, so the check above ends the stepping and the
    // result is handled once.
    const BallChain::Events events = chain.Step(Time::delta());
    if (events.bombs > 0) sound->Play(BallChainSoundManager::Bomb);
    if (events.removals > 0)
        sound->Play(BallChainSoundManager::Destroy);
    else if (events.inserts > 0)
        sound->Play(BallChainSoundManager::Insert);
    for (const Vec2& at : events.removedAt) ShowDestroyFX(at);
    ShowChain();
    ShowShots();
    if (events.failed) {
        sound->Play(BallChainSoundManager::Fail);
        Log::Info("展示失败面板...");
        bgAudio->Stop();
        ui->GameOver(false);
    } else if (events.won) {
        Log::Info("展示成功面板...");
        ui->GameOver(true);
        bgAudio->Stop();
    }
}

void BallChainGameManager::ShowChain() {
    // Node i shows chain.balls[i], so the nodes grow with that vector. Type -1 matches no ball,
    // which makes a new node take its sprite when its ball is first active.
    while (ballNodes_.size() < chain.balls.size()) {
        const Node made = BallPool.Child("Ball");
        AddSprite(made, "ball_red", kBallOrder);
        ballNodes_.push_back(made.Hide());
        shownType_.push_back(-1);
    }
    for (size_t i = 0; i < chain.balls.size(); ++i) {
        const BallChainBall& ball = chain.balls[i];
        const Node shown = ballNodes_[i];
        shown.SetActive(ball.active);
        if (!ball.active) continue;
        shown.SetLocalPosition(Vec3{ball.position, 0});
        const int type = static_cast<int>(ball.ballChainBallType);
        if (shownType_[i] != type) shown.Get<SpriteRenderer>().sprite = GetSpriteByBallType(ball.ballChainBallType);
        shownType_[i] = type;
    }
}

void BallChainGameManager::ShowShots() {
    while (shotsShown_.size() < chain.shootBallList.size()) shotsShown_.push_back(shotPool_.GetObject().Show());
    // Nodes follow the place in the list, not a particular shot: when the first of two shots goes,
    // the last node is returned and the first node shows the other shot. So position and sprite
    // are both set anew each frame.
    while (shotsShown_.size() > chain.shootBallList.size()) {
        shotPool_.AddObject(shotsShown_.back().Hide());
        shotsShown_.pop_back();
    }
    for (size_t i = 0; i < shotsShown_.size(); ++i) {
        const BallChainShootBall& shot = chain.shootBallList[i];
        shotsShown_[i].SetLocalPosition(Vec3{shot.position, 0});
        shotsShown_[i].Get<SpriteRenderer>().sprite = GetSpriteByBallType(shot.ballChainBallType);
    }
}

void BallChainGameManager::ShowDestroyFX(Vec2 at) {
    const Node fx = destroyFXPool_.GetObject();
    // A reused node was left at scale 1.3 by its last tween, so the starting size has to be set
    // again.
    fx.SetLocalPosition(Vec3{at, 0}).SetScale(0.6f).Show();
    Tween(fx).Scale(Vec3{1.3f, 1.3f, 1}, kFxSeconds);
    After(kFxSeconds, [this, fx] {
        // The node may have been destroyed during the wait; only a living one is hidden and goes
        // back to the pool.
        if (!fx) return;
        fx.Hide();
        destroyFXPool_.AddObject(fx);
    });
}

}  // namespace orvanta::ball_chain
