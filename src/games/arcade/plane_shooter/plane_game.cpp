/*
 * Runs a round from start to crash. The manager holds the state and the score and starts the
 * spawner and the plane, whose named repeating calls make enemies, awards and bullets. Triggers
 * settle what touches what: bullets wear enemies down, and the plane picks up awards or ends the
 * game on an enemy. A bomb touches nothing itself; it raises a flag that each living enemy looks
 * at in its own frame. The manager and the bombs are reached through static `instance` pointers,
 * set on creation and cleared on destruction.
 */
#include "plane_game.h"

#include <fmt/format.h>

#include "games/kit/game.h"
#include "games/kit/stage_look.h"
#include "mainscene/frame/frame_actions.h"

namespace orvanta::plane_shooter {
namespace {

// Repeating calls are cancelled by these names, so one can be stopped or restarted while the
// component's others run on.
constexpr std::string_view kHarderCall = "GameHardLevelUp", kFireCall = "fire";
constexpr std::array<std::string_view, kEnemyKinds> kEnemyCalls{"enemy0", "enemy1", "enemy2"};

/// The trained disparity, where the stage has a check to read it from.
float DisPix() { return QZController::checkData ? QZController::checkData->disPix : 0; }

/// What flies is drawn for one eye in simultaneous vision and floats at the trained disparity in stereopsis.
void ForOneEye(Node node, SteroSide side) { kit::ForStage(node, side, DisPix()); }

/// Copies a template at a point of the world, under the game, so that it goes when the game goes.
Node MakeAt(const Template& from, Node holder, Vec3 at) {
    const Node made = Node::Instantiate(from, holder);
    made.SetPosition(at).SetLocalRotation(Quat{1, 0, 0, 0});
    return made;
}

}  // namespace

// The manager

void FJDZGameManager::OnCreated() {
    // Set on creation, before the start, because the plane, guns, enemies and sky reach the game
    // through it.
    instance = this;
    SteroController::SetOrthographicSize(kOrthographicSize);
}

void FJDZGameManager::OnStarted() {
    bgmAudioSource->volume = FrameActions::sound_music();
    play_.onOver.Add([this] { bgmAudioSource->Stop(); });
    play_.Begin(node(), canvas);
    StartGame();
    // Opening either panel pauses the game and closing it resumes. The callbacks hold `this`, so
    // `OnDestroyed` has to take them back.
    if (QZController::UI) {
        QZController::UI->ShowRankPanelAction.Add(*this, [this](bool open) { PauseGame(open); });
        QZController::UI->ShowTipPanelAction.Add(*this, [this](bool open) { PauseGame(open); });
    }
}

void FJDZGameManager::OnDestroyed() {
    if (QZController::UI) {
        QZController::UI->ShowRankPanelAction.Remove(*this);
        QZController::UI->ShowTipPanelAction.Remove(*this);
    }
    // Cleared only if it is still this manager's, so that a newer one that has taken the place is
    // kept.
    if (instance == this) instance = nullptr;
}

void FJDZGameManager::StartGame() {
    bgmAudioSource->Play();
    spawn->StartGame();
    fjPlayer->StartGame();
    score = 0;
    gameState = GameState::Runing;
    // Cancelled first, so that a second start does not leave two calls raising the difficulty.
    CancelCalls(kHarderCall);
    Every(
        Difficulty::kHarderEvery, Difficulty::kHarderEvery, [this] { GameHardLevelUp(); }, std::string(kHarderCall));
}

void FJDZGameManager::GameHardLevelUp() { spawn->HardLevelUp(); }

void FJDZGameManager::OnFrame() {
    // Kills only add to `score`; the label and the play are told here, once a frame at most. Three
    // small enemies killed in one frame make one update of 300.
    if (running() && score != curScore) {
        curScore = score;
        guiText->text = fmt::format("Score:{}", score);
        play_.SetScore(score);
    }
    if (!Input().KeyDown(Key::Escape)) return;
    if (gameState == GameState::Runing)
        PauseGame(true);
    else if (gameState == GameState::Pause)
        PauseGame(false);
}

// Once the game is over nothing here changes the state, so closing a panel cannot bring the round
// back. Enemies, awards and bullets do not look at the state, so it is the time scale that has to
// hold them still.
void FJDZGameManager::PauseGame(bool pause) {
    if (gameState == GameState::GameOver) return;
    Time::scale = pause ? 0 : 1;
    gameState = pause ? GameState::Pause : GameState::Runing;
}

void FJDZGameManager::GameOver() {
    // A second call does nothing, so the result is reported once.
    if (gameState == GameState::GameOver) return;
    CancelCalls(kHarderCall);
    bgmAudioSource->Stop();
    spawn->StopGame();
    if (fjPlayer) fjPlayer->StopGame();
    gameState = GameState::GameOver;
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
}

// The spawner

void FJDZSpawn::StartGame() {
    // This comes first, because the calls below take their rates from `difficulty` as they are
    // made.
    difficulty.Start();
    CancelCalls();
    StartEnemyTimer(0, Difficulty::kFirstSmall);
    StartEnemyTimer(1, Difficulty::kFirstMiddle);
    StartEnemyTimer(2, Difficulty::kFirstBig);
    Every(
        Difficulty::kFirstDoubleGun, difficulty.awardType0Rate, [this] { MakeAward(0); }, "award0");
    Every(
        Difficulty::kFirstBomb, difficulty.awardType1Rate, [this] { MakeAward(1); }, "award1");
    Every(
        Difficulty::kSpeedUpEvery, Difficulty::kSpeedUpEvery, [this] { HardLevelSpeedUp(); }, "speedUp");
}

// The rate is handed over when the call is made, so a new rate takes hold only by making the call
// anew. `first` is the wait before the first enemy.
void FJDZSpawn::StartEnemyTimer(int kind, float first) {
    const std::string name(kEnemyCalls[kind]);
    CancelCalls(name);
    Every(
        first, difficulty.rate[kind], [this, kind] { MakeEnemy(static_cast<FJDZEnemyType>(kind)); }, name);
}

// Only the enemies' calls are restarted; those for awards and for speed keep their rhythm.
void FJDZSpawn::HardLevelUp() {
    difficulty.HardLevelUp();
    for (int kind = 0; kind < kEnemyKinds; ++kind) StartEnemyTimer(kind, Difficulty::kRestartAfter[kind]);
}

// The list holds awards as well as enemies, and some may have gone already, hence the test.
// Bullets are not in it and fly on to the top.
void FJDZSpawn::StopGame() {
    CancelCalls();
    for (const Node made : enemyList)
        if (made) made.Destroy();
    enemyList.clear();
}

Node FJDZSpawn::MakeEnemy(FJDZEnemyType type) {
    const int kind = static_cast<int>(type);
    const auto [low, high] = Difficulty::kEnemyX[kind];
    const Node enemy = MakeAt(enemies[kind], node().parent(), {Random().Range(low, high), node().position().y, 0});
    // The speed is copied now, so a later speed-up changes the enemies still to come and not those
    // in flight.
    enemy.Get<FJDZEnemy>().speed = difficulty.speed[kind];
    // Enemies go to the left eye, bullets and awards to the right.
    ForOneEye(enemy, SteroSide::Left);
    // Nodes that were destroyed test as false; dropping them here keeps the list from growing all
    // through the round.
    std::erase_if(enemyList, [](const Node& made) { return !made; });
    enemyList.push_back(enemy);
    return enemy;
}

Node FJDZSpawn::MakeAward(int type) {
    audioSource->volume = FrameActions::sound_sound();
    audioSource->Play();
    const auto [low, high] = Difficulty::kAwardX[type];
    const Node award = MakeAt(awards[type], node().parent(), {Random().Range(low, high), node().position().y, 0});
    ForOneEye(award, SteroSide::Right);
    std::erase_if(enemyList, [](const Node& made) { return !made; });
    enemyList.push_back(award);
    return award;
}

// The plane and its guns

void FJDZGun::openFire() {
    // Opening a gun that already fires starts its wait again: the first shot comes after one
    // second, the next ones every `rate`.
    CancelCalls(kFireCall);
    Every(
        1, rate, [this] { fire(); }, std::string(kFireCall));
}

void FJDZGun::stopFire() { CancelCalls(kFireCall); }

void FJDZGun::fire() {
    // Under the game, not under the plane, which the bullet leaves behind.
    const Node shot = MakeAt(bullet, FJDZGameManager::instance->node().parent(), node().position());
    kit::PlayEffect("shot");
    ForOneEye(shot, SteroSide::Right);
}

void FJDZPlayer::StartGame() {
    guns = {};
    fjdzGunLeft->stopFire();
    fjdzGunRight->stopFire();
    fjdzGunTop->openFire();
    node().SetPosition(kStart);
}

void FJDZPlayer::StopGame() {
    for (FJDZGun* gun : {&*fjdzGunTop, &*fjdzGunLeft, &*fjdzGunRight}) gun->stopFire();
}

Vec3 FJDZPlayer::PointerInWorld() const {
    Vec3 at = SteroController::CurrentCamera->ScreenToWorld(Vec3{Input().pointer(), 0});
    at.z = 0;
    return at;
}

void FJDZPlayer::OnFrame() {
    const FJDZGameManager* game = FJDZGameManager::instance;
    if (!game || !game->running()) return;
    if (animation) {
        timer += Time::delta();
        // The whole part of the product counts the frames shown, and its remainder picks one of
        // the two sprites: 3.7 gives 3, so `sprites[1]`.
        node().Get<SpriteRenderer>().sprite = sprites[static_cast<int>(timer * frameCountPersconds) % 2];
    }
    const Vec3 touch = PointerInWorld();
    node().SetPosition(Bounds::Clamp(touch));
    if (Input().PointerDown()) isMouseDown = true;
    // Zero stands for no earlier point, so the first frame of the next drag has nothing to measure
    // from and adds no shift.
    if (Input().PointerUp()) {
        isMouseDown = false;
        lastMousePosition = Vec3{0};
    }
    if (isMouseDown) {
        if (lastMousePosition != Vec3{0})
            node().SetPosition(Bounds::Clamp(node().position() + touch - lastMousePosition));
        lastMousePosition = touch;
    }
    if (guns.Tick(Time::delta())) ChangeGuns();
}

// Two guns means the side pair fires and the top one rests; any other count means the reverse.
// Since `openFire` waits a second, each change leaves a short gap in the fire.
void FJDZPlayer::ChangeGuns() {
    const bool twin = guns.gunCount == 2;
    for (FJDZGun* gun : {&*fjdzGunLeft, &*fjdzGunRight}) twin ? gun->openFire() : gun->stopFire();
    twin ? fjdzGunTop->stopFire() : fjdzGunTop->openFire();
}

void FJDZPlayer::OnTriggerEnter(const Contact& contact) {
    FJDZGameManager* game = FJDZGameManager::instance;
    if (!game || game->gameState == GameState::GameOver || !contact.other) return;
    // Awards are handled before the tag is looked at, and each returns early, so picking one up
    // never counts as a crash. A gun award changes no gun here; the change comes through
    // `guns.Tick` in `OnFrame`.
    if (FJDZAward* award = contact.other.TryGet<FJDZAward>()) {
        if (award->type != 0 && award->type != 1) return;
        audioSource->volume = FrameActions::sound_sound();
        audioSource->Play();
        if (award->type == 1)
            FJDZBombManager::instance->AddABomb();
        else
            guns.Award();
        contact.other.Destroy();
        return;
    }
    if (contact.tag != "Enemy") return;
    FJDZBombManager::instance->InitBomb();
    // The game ends before the plane's node is destroyed, since `GameOver` still stops its guns.
    game->GameOver();
    kit::PlayEffect("sfx/explode");
    node().Destroy();
}

// What flies

void FJDZBullet::OnFrame() {
    node().MoveBy(Vec2{0, speed * Time::delta()});
    if (node().position().y > kTop) node().Destroy();
}

void FJDZBullet::OnTriggerEnter(const Contact& contact) {
    if (contact.tag != "Enemy" || !contact.other || !node().activeSelf()) return;
    FJDZEnemy* enemy = contact.other.TryGet<FJDZEnemy>();
    // An enemy that is already exploding does not use up the bullet, which flies on to whatever is
    // behind.
    if (!enemy || enemy->isDeath) return;
    enemy->BeHit();
    // Hidden at once, so that it hits nothing else in this step.
    node().Hide();
    node().Destroy();
}

// The layout sets `hull.hp` after adding the component, so the hull is started here, when the
// value is in place.
void FJDZEnemy::OnStarted() { hull.Start(); }

void FJDZEnemy::OnFrame() {
    node().MoveBy(Vec2{0, -speed * Time::delta()});
    // An enemy that gets past the bottom just goes; points come only from `toDie`.
    if (node().position().y <= kBottom) return node().Destroy();
    if (isDeath) {
        timer += Time::delta();
        const int frame = ExplosionFrame(timer, explosionAnimationFrame, static_cast<int>(explosionSprites.size()));
        // A negative frame means the explosion has run through its sprites.
        if (frame < 0) return node().Destroy();
        look->sprite = explosionSprites[frame];
        return;
    }
    if (type != FJDZEnemyType::smallEnemy) {
        const int flash = hull.FlashFrame(Time::delta(), explosionAnimationFrame);
        look->sprite = hitSprites[flash < 0 ? 1 : flash];
    }
    // Checked every frame, so an enemy that comes in while the blast lasts dies too.
    if (FJDZBombManager::instance && FJDZBombManager::instance->isCanBomb) toDie();
}

void FJDZEnemy::BeHit() {
    if (hull.BeHit()) return toDie();
    kit::PlayEffect("hit");
}

void FJDZEnemy::toDie() {
    // A bullet and a bomb may both kill in the same frame; this lets the score and the sound count
    // once.
    if (isDeath) return;
    isDeath = true;
    look->sprite = explosionSprites.front();
    kit::PlayEffect(type == FJDZEnemyType::smallEnemy ? "pop" : "boom");
    if (FJDZGameManager::instance) FJDZGameManager::instance->AddScore(score);
}

void FJDZAward::OnFrame() {
    node().MoveBy(Vec2{0, -speed * Time::delta()});
    if (node().position().y <= kBottom) node().Destroy();
}

// Bombs and the background

void FJDZBombManager::OnCreated() {
    instance = this;
    InitBomb();
    audioSource->volume = FrameActions::sound_sound();
}

void FJDZBombManager::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

// Called at creation and again on a crash, which takes away the bombs left over.
void FJDZBombManager::InitBomb() {
    bombs.count = 0;
    ShowCount();
}

// The button and its number are separate nodes, so both are switched; with no bombs left, neither
// shows.
void FJDZBombManager::ShowCount() {
    bomb.SetActive(bombs.count > 0);
    bombNumber->node().SetActive(bombs.count > 0);
    bombNumber->text = fmt::format("X {}", bombs.count);
}

void FJDZBombManager::AddABomb() {
    bombs.Add();
    ShowCount();
}

// The button and the space key both end up here. The flag stays up for `kBlastSeconds`, and the
// enemies do the dying themselves.
void FJDZBombManager::UseABomb() {
    if (!bombs.Use()) return;
    audioSource->Play();
    isCanBomb = true;
    After(
        kBlastSeconds, [this] { isCanBomb = false; }, "blast");
    ShowCount();
}

void FJDZBombManager::OnFrame() {
    if (Input().KeyDown(Key::Space) && bombs.count > 0) UseABomb();
}

void FJDZBgTrans::OnFrame() {
    const FJDZGameManager* game = FJDZGameManager::instance;
    if (!game || !game->running()) return;
    node().MoveBy(Vec2{0, -moveSpeed * Time::delta()});
    // Moved by two heights, not set to a fixed place, so the overshoot is kept: a tile 0.1 past
    // `-kHeight` lands 0.1 short of `kHeight`, still flush with the other at -0.1.
    if (node().position().y <= -kHeight) node().MoveBy(Vec2{0, 2 * kHeight});
}

}  // namespace orvanta::plane_shooter
