#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/how_to_play_window.h"
#include "games/kit/level_file.h"
#include "games/kit/play.h"
#include "games/kit/result_window.h"
#include "wheel.h"

namespace orvanta::pin_circle {

/// The levels that are played, one after another, each a row of the file of wheels.
inline constexpr int kLevels = 5;

class GameManager;

/// The levels of the game's file, in their order.
std::vector<Level> Levels();
/// One row of the file: the wheel's speed, the pins to shoot and the angles of those on the wheel, read and checked.
Level ReadLevel(kit::LevelRow& row);

/// The five levels under one root, one shown at a time.
class JianFengChaZheng : public Component {
public:
    static inline JianFengChaZheng* ins = nullptr;

    Ref<GameManager> curGameManager;
    std::vector<Node> levelList;
    Ref<AudioSource> bgMusic;
    Ref<Canvas> canvasBG;

    void ShowLevel(int loadLevel);
    kit::Play& play() { return play_; }

private:
    void OnCreated() override { ins = this; }
    void OnStarted() override;
    void OnDestroyed() override;

    kit::Play play_;
    /// The camera's clear colour as the game found it; each level's end tints it.
    Color sky_;
};

/// Turns the wheel clockwise while it is on.
class TargetCircleManager {
public:
    TargetCircleManager(Node circle, float speed) : m_TargetCircleTrans(circle), m_Speed(speed) {}

    void StartRotateSelf() { m_IsRotated = true; }
    void StopRotateSelf() { m_IsRotated = false; }
    void UpdateRotateSelf() const;

private:
    Node m_TargetCircleTrans;
    float m_Speed;
    bool m_IsRotated = false;
};

class Pin;

/// Makes the pins, one waiting at a time, and lets the waiting one fly.
class PinsManager : public std::enable_shared_from_this<PinsManager> {
public:
    PinsManager(Template pinPrefab, Node circle, Vec3 spawn, Vec3 ready, float stopDistance, float moveSpeed)
        : m_PinPrefab(std::move(pinPrefab)),
          m_PinSpawnPos(spawn),
          m_PinReadyPos(ready),
          m_PinFlyTargetPos(circle.position()),
          m_PinFlyTargetPosDistance(stopDistance),
          m_PinMoveSpeed(moveSpeed),
          m_PinTargetParentTrans(circle) {}

    /// Does nothing while a pin is on its way to the ready point or waits there.
    void SpawnPin(Node parent);
    bool FlyPin();
    /// From the last to the first.
    void DestroyAll();

    Pin* CurPin() const { return m_CurPin.get(); }
    void SetCurPin(Pin* pin) { m_CurPin = pin; }
    const std::vector<Node>& pins() const { return m_PinsList; }

private:
    Template m_PinPrefab;
    Vec3 m_PinSpawnPos, m_PinReadyPos, m_PinFlyTargetPos;
    float m_PinFlyTargetPosDistance, m_PinMoveSpeed;
    Node m_PinTargetParentTrans;
    Ref<Pin> m_ReadyPin, m_CurPin;
    std::vector<Node> m_PinsList;
};

/// A pin on its way: to the ready point, waiting, flying, and then stuck on the wheel.
class Pin : public Component {
public:
    void Init(std::weak_ptr<PinsManager> manager, Vec3 ready, Vec3 flyTarget, float stopDistance, float moveSpeed,
              Node circle);
    PinState CurPinState() const { return m_CurPinState; }
    void SetState(PinState state) { m_CurPinState = state; }

private:
    void OnFrame() override;

    PinState m_CurPinState = PinState::Idle;
    /// The level may end, and forget it, before the pin goes.
    std::weak_ptr<PinsManager> m_PinsManager;
    Vec3 m_PinReadyPos{}, m_PinFlyTargetPos{};
    float m_PinFlyTargetPosDistance = 0, m_PinMoveSpeed = 0;
    Node m_PinTargetParentTrans;
};

/// The only message of the level.
enum class MsgType { GameOver = 0 };

/// Tells whoever listens that a level is over.
class SimpleMessageCenter {
public:
    static SimpleMessageCenter& Instance();

    void RegisterMsg(MsgType type, std::function<void()> callback) { m_MsgDict[type].push_back(std::move(callback)); }
    void SendMsg(MsgType type);
    void ClearAllMsg() { m_MsgDict.clear(); }

private:
    std::map<MsgType, std::vector<std::function<void()>>> m_MsgDict;
};

/// A pin's head, which ends the level when it touches another.
class PinHead : public Component, public ContactListener {
private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// The pins shot in this level.
class ScoreManager {
public:
    std::function<void(int)> OnChangeValue;

    int Score() const { return m_Scroe; }
    void SetScore(int score) {
        if (score == m_Scroe) return;
        m_Scroe = score;
        if (OnChangeValue) OnChangeValue(score);
    }

private:
    int m_Scroe = 0;
};

/// One level: its wheel, its pins, its score and its end.
class GameManager : public Component {
public:
    int level = 0;
    float RotateSpeed = 5;
    Node m_PinSpawnPos, m_PinReadyPos;
    float m_PinFlyTargetPosDistance = place::kStopDistance;
    float m_PinMoveSpeed = place::kMoveRate;
    float m_OrthographicSize = 4;
    Ref<Text> ScoreTxtUi, LeftCountTxt;
    int totalCount = 18;
    int leftCount = 0;
    Ref<kit::ResultWindow> floatWin;
    Asset<AudioClip> winA, loseA, effectA;
    Ref<Canvas> canvas;
    Ref<Button> bgBtn, illustrateBtn, backBtn;
    Ref<kit::HowToPlayWindow> illustrateWin;
    Template pinPrefab;

    void LoadLevel() { Init(); }
    void DestroyAll();
    void ToGameOver();

    /// For the bot and the tests.
    bool over() const { return m_IsGameOver; }
    bool won() const { return m_IsWin; }
    const PinsManager* pins() const { return m_PinsManager.get(); }
    Node circle() const { return m_TargetCircle; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override { DestroyAll(); }

    void Init();
    void Shoot();
    void OnScoreChanged(int score);
    Routine EndAnimation();
    void PlaceScore(Vec2 at, float scale);

    std::unique_ptr<TargetCircleManager> m_TargetCircleManager;
    std::shared_ptr<PinsManager> m_PinsManager;
    std::unique_ptr<ScoreManager> m_ScoreManager;
    Ref<Camera> m_MainCamera;
    Node m_TargetCircle;
    bool m_IsGameOver = false, m_IsWin = false;
    bool isInit = false;
};

/// The heads on the level's wheel as they will stand when a pin shot now lands, read from the scene.
Wheel WheelAtLanding(const GameManager& game);

}  // namespace orvanta::pin_circle
