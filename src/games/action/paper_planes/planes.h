#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::paper_planes {

/// A stick that appears where the finger lands: its knob follows the drag within the base's ring, and while it is
/// held the plane is steered towards the knob every fixed step.
class Joystick : public Component, public PressHandler, public DragHandler {
public:
    /// The base (its ring) and the knob in it.
    Node viewport, content;
    float mRadius = 0;
    Vec2 offsetValue{};
    std::function<void(Node)> JoystickMoveHandle, JoystickEndHandle;
    bool joyIsCanUse = false;

private:
    void OnStarted() override;
    void OnEnabled() override;
    void OnFixedStep() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void SetAlpha(float alpha);
};

/// A pulse that draws the eye: to 0.8 and 0.6 of its size and back, for ever.
class ZFJXinTiao : public Component {
private:
    void OnEnabled() override;
    void OnDestroyed() override;

    Tween heartbeatSequence_;
};

/// One bullet: it flies along its nose and goes at the first plane that is not its own, or beyond the screen.
class ZFJBullet : public Component, public ContactListener {
public:
    /// World units a second.
    float speed = 10;
    /// Canvas units beyond the edge at which it is gone.
    float bianJieJuLi = 100;
    std::string playerName;

private:
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
};

/// A plane, the child's or the computer's: it flies, fires bursts from itself and its wingmen, and takes hits and
/// power-ups.
class ZFJPlayer : public Component, public ContactListener {
public:
    static constexpr float kScreenPadding = 10;

    bool isAiPlayer = false;
    /// Element 0 is the plane itself, the others its wingmen.
    std::vector<Node> feiJIArray;
    std::vector<Node> xueTiaoArray;
    Node baoHuZhaoObj;
    /// Turned against the plane, so that its bars and its name stay upright.
    Node upright;
    Node bulletParent;
    Template bulletPrefab;
    std::string bulletName;
    float InitSpeed = 1;

    PlaneState state;
    float fireTimer = 0;
    bool isMoveOK = true;
    Vec2 targetPos{};
    EdgeTarget edges;

    void Init();
    void SetXueTiaoActive();
    /// The child's steering: the nose turns to the knob's offset from the stick's middle.
    void Steer(Node knob);
    Vec2 nose() const;

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(const Contact& contact) override;

    void PlayerMove();
    void MarkStartMove();
    void Burst(Node from);
    void FireOne(Node from);
    void Damage();
};

/// The game: the child's plane against two computer planes at a time, with a power-up now and then, until the child's
/// bars are gone.
class ZFJManager : public Component {
public:
    static constexpr const char* kBestKey = "ZHIFEIJI_Hight_Score";
    enum Sound { Destroyed, Hit, PlayerFires, PowerUp, AiFires };

    Ref<Canvas> canvas;
    Node poolTrans;
    std::vector<Template> aiPlayerPrefabs;
    Ref<ZFJPlayer> player;
    Ref<Text> PlayerText;
    std::vector<Node> daoJuPrefabs;
    Ref<AudioSource> bgmSound;
    std::vector<Asset<AudioClip>> gameingSounds;
    Ref<Text> ScoreText;
    Node GameOverPanel;
    Ref<Text> gameContextText;
    Ref<Joystick> joystick;

    bool isGameOver = false;
    std::vector<Node> aiPlayerList;
    int curScore = 0;

    static ZFJManager* Ins;
    static int HightScore() { return kit::Play::Best(kBestKey); }
    Vec2 canvasSize() const;

    void GameStart();
    void ReStartGame();
    void CreateAiPlayer();
    /// Hides the power-ups and calls the next one in 3 to 9 seconds.
    void InvokeCreateAiPlayer();
    void CreateDaoJu();
    void DesAiPlayer(ZFJPlayer& plane);
    void SetAddScore();
    void PlayerSound(Sound sound);
    void GameOver();
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    kit::Play play_;
};

}  // namespace orvanta::paper_planes
