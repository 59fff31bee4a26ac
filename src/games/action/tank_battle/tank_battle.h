#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "games/kit/interval.h"
#include "games/kit/level_file.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::tank_battle {

Map ReadMap(kit::LevelRow& row);
/// The maps come round again; four times those shipped.
inline const kit::LevelFile<Map> kMaps("tank_battle", "levels/maps", ReadMap, {.most = 20});

class TankLevelManager;

/// A tank: it moves in its level's plane by its status, turns to face its way, and fires.
class TankBase : public Component {
public:
    Template bulletCloneObj;
    std::string bulletName;
    Template explosionCloneObj;
    Node bulletPool, effectPool;
    float moveSpeed = 2;
    TankStatus tankStatus = TankStatus::Idle;
    TankCheckWallDirection _tankCheckWallDirection = TankCheckWallDirection::None;
    std::function<void()> _destroyCallBack;
    Ref<TankLevelManager> level;
    /// Set once, as the tank is hit: a dead tank neither fires nor counts again.
    bool destroyed = false;

    Box box() const;
    void LaunchBullet();
    void DestroyTank();
    void SetDestroyAction(std::function<void()> destroyAction) { _destroyCallBack = std::move(destroyAction); }
    /// Turns to the facing of a motion and takes it.
    void Take(TankStatus status);

protected:
    void OnFrame() override { OnUpdate(); }
    virtual void OnUpdate();
    /// Ran into a wall while moving.
    virtual void OnWall() {}
};

/// The player's tank: the arrow keys and space, and the drag pad.
class TankController : public TankBase {
public:
    void LeftDown() { KeyDown(TankStatus::LeftMove); }
    void RightDown() { KeyDown(TankStatus::RightMove); }
    void UpDown() { KeyDown(TankStatus::UpMove); }
    void DownDown() { KeyDown(TankStatus::DownMove); }
    void LeftUp() { KeyUp(TankStatus::LeftMove); }
    void RightUp() { KeyUp(TankStatus::RightMove); }
    void UpUp() { KeyUp(TankStatus::UpMove); }
    void DownUp() { KeyUp(TankStatus::DownMove); }
    void KeyDown(TankStatus status);
    void KeyUp(TankStatus status);

protected:
    void OnUpdate() override;
};

/// A computer tank: it roams a new way every second, away from the wall it last met, and fires now and then.
class TankAI : public TankBase {
private:
    void OnStarted() override;
    void OnWall() override;
    void StartMoving();
    Routine MoveRoutine();
    Routine FireRoutine();

    RoutineHandle moving_;
};

/// A bullet flies straight on until it meets a wall, a tank or a bullet.
class TankBullet : public Component {
public:
    Template explosionCloneObj;
    Node effectPool;
    float speed = 5;
    BulletDirection _bulletDirection = BulletDirection::Left;
    Ref<TankLevelManager> level;
    bool spent = false;
    static constexpr float kHalfLength = 0.04f;

    void InitDirection(float degrees) { _bulletDirection = DirectionFromAngle(degrees, _bulletDirection); }
    Box box() const;
    void Explode();

private:
    void OnFrame() override;
};

/// A level: its map, its tanks and what flies; it tells the game of a result and of points.
class TankLevelManager : public Component {
public:
    Ref<TankController> playerTank;
    std::vector<Ref<TankAI>> aiTanks;
    std::function<void(bool)> _resultCallBack;
    std::function<void()> _addScoreCallBack;
    int aiCount = 0;
    std::vector<Box> walls;

    void SetResultCallBack(std::function<void(bool)> result, std::function<void()> addScore) {
        _resultCallBack = std::move(result);
        _addScoreCallBack = std::move(addScore);
    }
    /// What holds a tank back: the walls and the other tanks.
    std::vector<Box> ObstaclesFor(const TankBase& tank) const;
    std::vector<TankBase*> Tanks() const;

private:
    void OnCreated() override;
    void OnStarted() override;
};

/// The drag pad: its knob follows the finger within its ring and steers the tank by the larger part of its offset.
class TankMoveController : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float kReach = 100;
    Ref<TankController> tankController;
    Ref<Canvas> canvas;
    Node knob;

    void Init(TankController& tank);

private:
    void OnPointerDown(const PointerEvent& event) override { Steer(event); }
    void OnDrag(const PointerEvent& event) override { Steer(event); }
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnEndDrag(const PointerEvent&) override { Release(); }
    void Steer(const PointerEvent& event);
    void Release();

    TankStatus steering_ = TankStatus::Idle;
};

/// The game: levels in turn, 180 seconds each, points over the whole game.
class TankGameManager : public Component {
public:
    static constexpr const char* kBestKey = "TankGame_TopScore";
    static constexpr int kLevelSeconds = 180;
    /// The strip of the canvas (1920 wide on every screen) at its left edge that the drag pad takes: the view leaves
    /// it beside the map, so that the finger on the pad hides no part of the arena.
    static constexpr float kPadRoom = 340;
    static inline TankGameManager* Ins = nullptr;

    Ref<Canvas> canvas;
    Node resultPanel;
    Ref<Text> resultContext, resultBtnText;
    Ref<AudioSource> music, clipPlaySource;
    Asset<AudioClip> failClip, winClip;
    std::vector<Map> maps;
    std::function<void(Node, const Map&)> buildLevel;
    Node LevelGroup, moveObj, fireObj, levelObj;
    Ref<TankMoveController> movePad;
    Ref<TankLevelManager> levelManager;
    kit::Interval second_;
    static inline bool _start = false;
    int currentLevel = 0;

    int currentScore() const { return score_; }
    int gameTime() const { return seconds_; }
    static int topScore();
    void InitLevel();
    void SetPauseStatus(bool isPause) { _start = !isPause; }
    /// Half the view's height, in world units, for a map on a screen of that shape: the whole map and the frame's
    /// bar, and the drag pad's strip beside the map.
    static float ViewHalfHeight(const Map& map, float aspect);
    /// The fire button: the present level's tank, while it lives.
    void Fire();
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void SetScore(int score);
    void SetTime(int seconds);
    void Result(bool won);

    kit::Play play_;
    int score_ = 0, seconds_ = 0;
    /// The level's result has come: a bullet still in flight can change nothing.
    bool resultDue_ = false;
};

}  // namespace orvanta::tank_battle
