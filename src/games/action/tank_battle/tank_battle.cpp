/*
 * Runs the tank battle: it checks maps, moves tanks and bullets, and keeps the clock, score and
 * change of levels. Keys, the drag pad or an AI routine set a tank's status, which
 * TankBase::OnUpdate turns into a step held back by the boxes TankLevelManager supplies. Bullets
 * test the same boxes and call DestroyTank, whose callback goes through the level manager to the
 * game manager's SetScore and Result. The static `_start` gates the player's input, the AI's shots
 * and the clock; InitLevel sets it and Result clears it.
 */
#include "tank_battle.h"

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "mainscene/frame/ui_frame.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::tank_battle {
namespace {

/// The rig looks straight down on the level, which lies in the x-z plane.
const Vec3 kRigPlace{0, 1, 0}, kRigTurn{90, 0, 0};
/// Half the view's height, in world units, at the least: the whole map and the frame's bar.
constexpr float kViewHalfHeight = 6.4f;
/// The canvas's width in its own units, on every screen.
constexpr float kCanvasWidth = 1920;
/// In front of the gun, clear of the tank's own collider.
constexpr float kMuzzle = 0.57f;
// Place and scale apply to the level's node as a whole, so movement and hits, which use local
// positions, never see them. ViewHalfHeight has to count both.
const Vec3 kLevelPlace{-0.35f, 0, 0};
constexpr float kLevelScale = 0.9f;

// Local, not world, position: walls, tanks and bullets can be compared because they all use the
// level's own units.
Vec2 Plane(Node node) {
    const Vec3 at = node.localPosition();
    return {at.x, at.y};
}

}  // namespace

Map ReadMap(kit::LevelRow& row) {
    if (row.Word() != "map") row.Fail("a level begins with \"map\"");
    Map map;
    while (!row.AtEnd()) {
        std::string cells = row.Word();
        // The first row sets the width that the later ones must match.
        if (!map.rows.empty() && cells.size() != map.rows[0].size()) row.Fail("every row of a map is as long");
        if (cells.find_first_not_of("WPE.") != std::string::npos) row.Fail("a map has only W, P, E and .");
        map.rows.push_back(std::move(cells));
    }
    // What the view shows at either shape of screen.
    constexpr int kMostRows = 10, kMostColumns = 14;
    // Ten rows are 10 * 1.2 * 0.9 = 10.8 world units high, half of which, 5.4, fits within
    // kViewHalfHeight. An empty map fails here too, with height 0.
    if (map.height() < 3 || map.height() > kMostRows || map.width() < 3 || map.width() > kMostColumns)
        row.Fail("a map has 3 to 10 rows of 3 to 14 cells");
    // BuildLevel takes the first 'P' without looking for more.
    if (map.CellsOf('P').size() != 1) row.Fail("a map has one player's tank");
    if (map.CellsOf('E').empty()) row.Fail("a map has a computer tank");
    // As many computer tanks as a child can meet and destroy within the level's clock, each by a way through open
    // cells.
    constexpr int kSecondsATank = 20, kMostTanks = TankGameManager::kLevelSeconds / kSecondsATank;
    // The division is between integers, so a remainder of less than 20 seconds allows no further
    // tank.
    if (std::ssize(map.CellsOf('E')) > kMostTanks)
        row.Fail(fmt::format("a map has at most {} computer tanks", kMostTanks));
    // Only walls block this search, so a computer tank standing behind another one still counts as
    // reachable.
    const auto reachable = map.Reachable();
    for (const auto& tank : map.CellsOf('E'))
        if (std::ranges::find(reachable, tank) == reachable.end())
            row.Fail("a computer tank stands where the player's cannot go");
    return map;
}

// The tanks

Box TankBase::box() const { return {Plane(node()), Vec2{Map::kTankHalf}}; }

// Idle has no facing, so a tank that stops keeps its heading and its gun's direction. Taking a new
// direction forgets the remembered wall: after being held on the left, a turn up resets it to
// None, and left may be chosen again.
void TankBase::Take(TankStatus status) {
    if (const auto facing = FacingOf(status)) node().SetLocalEuler({0, 0, *facing});
    tankStatus = status;
    if (_tankCheckWallDirection != WallDirectionOf(status)) _tankCheckWallDirection = TankCheckWallDirection::None;
}

void TankBase::OnUpdate() {
    if (destroyed || tankStatus == TankStatus::Idle || !level) return;
    Box moved = box();
    // The obstacles include the other living tanks, so `held` can mean a tank in the way as well
    // as a wall.
    const bool held = MoveBox(moved, StepOf(tankStatus) * (Time::delta() * moveSpeed), level->ObstaclesFor(*this));
    node().SetLocalPosition({moved.centre.x, moved.centre.y, 0});
    if (held) {
        // The direction is stored before OnWall, because the AI's new choice of direction must
        // exclude it.
        _tankCheckWallDirection = WallDirectionOf(tankStatus);
        OnWall();
    }
}

void TankBase::LaunchBullet() {
    if (destroyed || !level) return;
    const float facing = node().localEuler().z;
    const Vec2 ahead = StepOf(DirectionFromAngle(facing, BulletDirection::Right));
    const Node bullet = Node::Instantiate(bulletCloneObj, bulletPool);
    bullet.SetName(bulletName);
    // A tank at (0, 0) facing 90 fires from (0, 0.57), while its own box ends at 0.52.
    const Vec2 at = Plane(node()) + ahead * kMuzzle;
    bullet.SetLocalPosition({at.x, at.y, 0}).SetLocalEuler({0, 0, facing}).SetScale(1.f);
    auto& flight = bullet.Get<TankBullet>();
    // A bullet without a level does not move, so this and the direction are set before it is
    // shown.
    flight.level = level;
    flight.effectPool = effectPool;
    flight.explosionCloneObj = explosionCloneObj;
    flight.InitDirection(facing);
    bullet.Show();
    kit::PlayEffect("tank_fire", bulletName == "playerBullet" ? 1.f : 0.8f);
}

void TankBase::DestroyTank() {
    // Setting the flag first makes a second hit do nothing, so a tank is scored once, and Tanks()
    // already leaves it out when the callback runs.
    if (std::exchange(destroyed, true)) return;
    if (_destroyCallBack) _destroyCallBack();
    const Node boom = Node::Instantiate(explosionCloneObj, effectPool);
    const Vec2 at = Plane(node());
    // The negative z lifts the explosion from the level's plane towards the rig; the scale comes
    // to 1.2, the size of a map cell.
    boom.SetLocalPosition({at.x, at.y, -0.1f}).SetScale(0.5f * 2.4f).Show();
    kit::PlayEffect("tank_boom");
    node().Destroy();
}

void TankController::KeyDown(TankStatus status) { Take(status); }

void TankController::KeyUp(TankStatus status) {
    // Releasing a key stops the tank only if it still moves that way. With Left held, pressing Up
    // and then releasing Left leaves it moving up.
    if (tankStatus == status) tankStatus = TankStatus::Idle;
}

void TankController::OnUpdate() {
    struct Arrow {
        Key key;
        TankStatus status;
    };
    static constexpr Arrow kArrows[] = {{Key::Left, TankStatus::LeftMove},
                                        {Key::Right, TankStatus::RightMove},
                                        {Key::Up, TankStatus::UpMove},
                                        {Key::Down, TankStatus::DownMove}};
    // Returning before TankBase::OnUpdate also freezes the player's movement once a result is in.
    if (!TankGameManager::_start) return;
    for (const Arrow& arrow : kArrows) {
        // If several arrows go down in one frame, the last in kArrows wins.
        if (Input().KeyDown(arrow.key)) KeyDown(arrow.status);
        if (Input().KeyUp(arrow.key)) KeyUp(arrow.status);
    }
    // Firing comes after the arrows and before the move, so the shot has this frame's facing but
    // leaves from the last frame's position.
    if (Input().KeyDown(Key::Space)) LaunchBullet();
    TankBase::OnUpdate();
}

void TankAI::OnStarted() {
    After(0.5f, [this] { StartMoving(); });
    // FireRoutine waits another second itself, so the first shot comes about 2 seconds after the
    // start.
    After(1.0f, [this] { Start(FireRoutine()); });
}

void TankAI::StartMoving() {
    // Without stopping the old routine, two of them would steer the same tank.
    moving_.Stop();
    moving_ = Start(MoveRoutine());
}

// A blocked tank picks a new way at once instead of waiting out its second.
void TankAI::OnWall() { StartMoving(); }

Routine TankAI::MoveRoutine() {
    while (!destroyed) {
        TankStatus status;
        // The draw must give 1 to 4, the moving states. At most one is refused, so the loop ends:
        // after a hit on the left, 1 is drawn again while 2, 3 and 4 pass. None is 0 and refuses
        // nothing.
        do {
            status = static_cast<TankStatus>(Random().Range(1, 5));
        } while (WallDirectionOf(status) == _tankCheckWallDirection);
        Take(status);
        co_await Seconds(1);
    }
}

Routine TankAI::FireRoutine() {
    co_await Seconds(1);
    while (!destroyed) {
        // The flag is checked on each round, so the routine outlasts a pause in play and merely
        // skips the shot.
        if (TankGameManager::_start) LaunchBullet();
        co_await Seconds(Random().Range(0.5f, 1.5f));
    }
}

// The bullets

Box TankBullet::box() const { return {Plane(node()), Vec2{kHalfLength}}; }

void TankBullet::Explode() {
    // Two colliding bullets can both reach this call; the flag lets each explode once.
    if (std::exchange(spent, true)) return;
    const Node boom = Node::Instantiate(explosionCloneObj, effectPool);
    const Vec2 at = Plane(node());
    boom.SetLocalPosition({at.x, at.y, -0.1f}).SetScale(0.15f * 2.4f).Show();
    // The node stays for another second, unseen; `spent` keeps it from moving or hitting anything
    // in that time.
    if (auto* sprite = node().TryGet<SpriteRenderer>()) sprite->SetEnabled(false);
    After(1, [this] { node().Destroy(); });
}

void TankBullet::OnFrame() {
    if (spent || !level) return;
    const Vec2 step = StepOf(_bulletDirection) * (speed * Time::delta());
    node().SetLocalPosition(node().localPosition() + Vec3{step.x, step.y, 0});
    const Box here = box();
    // Walls are tested first, then tanks, then bullets, and the first hit ends the bullet's
    // flight.
    for (const Box& wall : level->walls)
        if (here.Overlaps(wall)) return Explode();
    for (TankBase* tank : level->Tanks()) {
        if (tank->destroyed || !here.Overlaps(tank->box())) continue;
        // A computer tank's bullet that meets another computer tank explodes but does no harm.
        const bool hurts = (node().name() == "aiBullet" && tank == level->playerTank.get()) ||
                           (node().name() == "playerBullet" && tank != level->playerTank.get());
        Explode();
        if (hurts) tank->DestroyTank();
        return;
    }
    // Whose bullets they are does not matter here: any two live ones that overlap destroy each
    // other. Explosions go to the effect pool, so the list being walked does not grow.
    for (const Node other : node().parent().children()) {
        if (other == node()) continue;
        auto* bullet = other.TryGet<TankBullet>();
        if (bullet && !bullet->spent && here.Overlaps(bullet->box())) {
            bullet->Explode();
            return Explode();
        }
    }
}

// The level

void TankLevelManager::OnCreated() { UIFrame::dirtyObjects.push_back(node()); }

void TankLevelManager::OnStarted() {
    // The lambdas look up the game's callbacks when a tank dies, so SetResultCallBack may be
    // called after this hook is set.
    playerTank->SetDestroyAction([this] {
        if (_resultCallBack) _resultCallBack(false);
    });
    for (const Ref<TankAI>& tank : aiTanks)
        tank->SetDestroyAction([this] {
            if (_addScoreCallBack) _addScoreCallBack();
            // The count must rise even with no callback set, so the increment stays first. With
            // three tanks, the third loss makes it 3 and wins the level.
            if (++aiCount == static_cast<int>(aiTanks.size()) && _resultCallBack) _resultCallBack(true);
        });
}

// The raw pointers are meant for immediate use; callers ask again each time instead of keeping
// them.
std::vector<TankBase*> TankLevelManager::Tanks() const {
    std::vector<TankBase*> tanks;
    if (playerTank && !playerTank->destroyed) tanks.push_back(playerTank.get());
    for (const Ref<TankAI>& tank : aiTanks)
        if (tank && !tank->destroyed) tanks.push_back(tank.get());
    return tanks;
}

std::vector<Box> TankLevelManager::ObstaclesFor(const TankBase& tank) const {
    // Works on a copy, so the tanks' boxes, which change every frame, never end up among the fixed
    // walls.
    std::vector<Box> obstacles = walls;
    for (const TankBase* other : Tanks())
        if (other != &tank) obstacles.push_back(other->box());
    return obstacles;
}

// The drag pad

void TankMoveController::Init(TankController& tank) {
    // InitLevel calls this for each new level, since the former tank goes with its level; Release
    // then clears any direction left from it.
    tankController = tank;
    Release();
}

void TankMoveController::Release() {
    if (tankController && steering_ != TankStatus::Idle) tankController->KeyUp(steering_);
    steering_ = TankStatus::Idle;
    knob.At(Vec2{0, 0});
}

void TankMoveController::Steer(const PointerEvent& event) {
    if (!tankController || !TankGameManager::_start) return;
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    // Dividing by the scale turns screen distance into canvas units: 100 at scale 2 moves the knob
    // 50. Each axis is clamped alone, so a drag beyond reach on both ends up equal and steers
    // sideways.
    const Vec2 offset = glm::clamp((event.position - event.pressPosition) / scale, Vec2{-kReach}, Vec2{kReach});
    knob.At(offset);
    const TankStatus steer = SteerOf(offset);
    // Drag events repeat, but the tank is told only when the direction changes.
    if (steer == steering_) return;
    if (steering_ != TankStatus::Idle) tankController->KeyUp(steering_);
    steering_ = steer;
    if (steer == TankStatus::Idle) return;
    Log::Info(steer == TankStatus::UpMove ? "向上移动" : steer == TankStatus::DownMove ? "向下移动" : "左右移动");
    tankController->KeyDown(steer);
}

// The game

int TankGameManager::topScore() { return Preferences::GetInt(kBestKey, 0); }

void TankGameManager::OnCreated() {
    Ins = this;
    fireObj.Show();
    resultPanel.Hide();
}

void TankGameManager::OnDestroyed() {
    // Leaves `Ins` alone if another manager has already taken it.
    if (Ins == this) Ins = nullptr;
}

void TankGameManager::OnStarted() {
    music->volume = FrameActions::sound_music();
    clipPlaySource->volume = FrameActions::sound_sound();
    // SetScore and InitLevel below both write to `play_`, so it has to begin first.
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { music->Stop(); });
    if (QZController::ZERO) QZController::ZERO.SetPosition(kRigPlace).SetEuler(kRigTurn);
    SetScore(0);
    currentLevel = 0;
    InitLevel();
}

void TankGameManager::SetScore(int score) {
    score_ = score;
    play_.SetScore(score);
}

void TankGameManager::SetTime(int seconds) {
    seconds_ = seconds;
    play_.Show(kit::Slot::Time, std::to_string(seconds));
}

void TankGameManager::InitLevel() {
    _start = true;
    resultDue_ = false;
    second_.Restart();
    SetTime(kLevelSeconds);
    play_.SetLevel(currentLevel + 1);
    // The old level goes before the new one is built under the same group; its tanks, bullets and
    // effects are its children and go with it.
    if (levelObj) levelObj.Destroy();
    levelObj = LevelGroup.Child(fmt::format("Level{}", currentLevel + 1));
    levelObj.SetLocalPosition(kLevelPlace).SetScale(kLevelScale);
    buildLevel(levelObj, maps.at(currentLevel));
    // The level manager exists only once buildLevel has added it, so the callbacks and the pad are
    // connected after that.
    levelManager = levelObj.Get<TankLevelManager>();
    levelManager->SetResultCallBack([this](bool won) { Result(won); }, [this] { SetScore(score_ + 1); });
    movePad->Init(*levelManager->playerTank);
    SteroController::SetOrthographicSize(ViewHalfHeight(maps.at(currentLevel), Screen::aspect()));
}

float TankGameManager::ViewHalfHeight(const Map& map, float aspect) {
    // Distance from the view's centre to the map's left edge, the farther one as the level is
    // shifted left: 14 columns give 7.56 + 0.35 = 7.91.
    const float mapLeft = map.width() * Map::kCell / 2 * kLevelScale - kLevelPlace.x;
    // Widens the view so that kPadRoom canvas units stay free at each side. If the room were 320,
    // the map would get 1 - 640 / 1920 = 2/3 of the width, and 7.91 would become about 11.87. The
    // room must stay below half of kCanvasWidth.
    const float halfWidth = mapLeft / (1 - 2 * kPadRoom / kCanvasWidth);
    return std::max(kViewHalfHeight, halfWidth / aspect);
}

void TankGameManager::Fire() {
    // The button can be pressed at any time, also after the tank is gone or the level has ended.
    if (_start && levelManager && levelManager->playerTank && !levelManager->playerTank->destroyed)
        levelManager->playerTank->LaunchBullet();
}

void TankGameManager::OnFrame() {
    if (!_start) return;
    if (!second_.Tick(Time::delta())) return;
    SetTime(seconds_ - 1);
    // Running out of time counts as a loss, even with one computer tank left.
    if (seconds_ <= 0) Result(false);
}

void TankGameManager::Result(bool won) {
    // The first result of a level is final: a bullet still in flight changes nothing.
    if (std::exchange(resultDue_, true)) return;
    _start = false;
    After(1, [this, won] {
        clipPlaySource->clip = won ? winClip : failClip;
        clipPlaySource->Play();
        Log::Info(fmt::format("Game Over:{}", won));
        // Only a win moves on, and the last level leads back to the first: with 3 levels, 2
        // becomes 0. After a loss the index stays.
        if (won) currentLevel = (currentLevel + 1) % static_cast<int>(maps.size());
        const int best = kit::Play::KeepBest(kBestKey, score_);
        // The pattern is looked up at run time, so fmt cannot check it when compiling; a
        // translation must keep to the arguments {0}, {1} and {2}.
        const std::string text =
            fmt::format(fmt::runtime(TipsController::Text("闯关{0} \n 当前得分：{1} \n 最高分：{2}")),
                        TipsController::Text(won ? "成功" : "失败"), score_, best);
        resultContext->text = text;
        resultBtnText->text = TipsController::Text(won ? "下一关" : "重玩");
        if (won) {
            // The next level is built only when this callback runs, and it carries the score on,
            // as InitLevel does not reset it.
            play_.LevelWon([this] { InitLevel(); }, "下一关", text);
        } else {
            play_.GameOver(kit::Outcome::Lost, "游戏结束");
        }
    });
}

}  // namespace orvanta::tank_battle
