#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::animal_dart {

class BiShouSuArrow;

/// An animal that runs across the field along its own forward axis until it is struck, and goes after 10 s.
class BiShouSuAni : public Component {
public:
    static constexpr float kLifeSeconds = 10;

    /// Set by the template: the larger and slower to miss, the fewer.
    int score = 3;
    bool isDie = false;
    float speed = 0;
    Ref<Animator> animator;

    void Walk(float newSpeed);
    void Run(float newSpeed);
    /// Falls over; its points count.
    void Die();

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// The dart on its rope: straight up the field along its own z axis, and back with what it struck.
class BiShouSuArrow : public Component, public ContactListener {
public:
    /// The rope that trails behind it, and the coiled one, which stays hidden.
    Node shengZi[2];
    /// From the launcher at the bottom, where the trailing rope starts.
    Vec3 ropeFrom{};
    Flight flight;
    /// The struck animal, reeled in with the dart.
    Ref<BiShouSuAni> hitAniTrans;

    static constexpr Vec3 kReady{0, -3, -5};

    void StartMove();
    /// Back on the launcher, ready; a struck animal still held goes.
    void Init();
    bool isMoving() const { return flight.isMoving; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnCollisionEnter(const Contact& contact) override;
    void Hit(BiShouSuAni& animal);
};

/// Animals run across the field one after another; each tap throws the dart up the field, and an animal that it
/// strikes falls and counts its points. A level is won when the points reach its target before the time or the darts
/// run out; each level gives more time, more darts, a higher target and faster animals.
class BiShouSuManager : public Component {
public:
    static inline BiShouSuManager* Ins = nullptr;

    Ref<Canvas> canvas;
    Node aniParent, arrowParent;
    std::vector<Template> aniObjList;
    Ref<BiShouSuArrow> arrowObj;
    Ref<Text> jianNumText;
    Ref<AudioSource> bgmSource, clickSource, piaSource, sheZhongSource;

    bool isGameOver = true;
    int curLevel = 0, curTime = 0, curScore = 0, curTargetScore = 0, totalJianNum = 0;
    Trigger trigger;

    /// Where the rig's root and the camera stand and how they are turned (degrees): below the field, looking up it.
    static constexpr Vec3 kRigAt{0, -6.62f, -13.91f}, kRigTurn{-22, 0, 0};
    static constexpr float kFieldOfView = 40;
    /// The sun's turn: from over the viewer's left shoulder, down onto the grass.
    static constexpr Vec3 kSunTurn{-24, 19, 0};
    /// Of a spawned animal, in the field: its start across and the band of its heights.
    static constexpr float kSpawnX = -12, kLowestY = -1.8f, kHighestY = 1.8f;
    static constexpr float kShortestWait = 3, kLongestWait = 6;

    void StartGame();
    void NextStartGame();
    void SetScore(int points);
    void GameOver();
    void PlayPiaSound();

    const LevelPlan& plan() const { return plan_; }
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    Routine Spawn(int count, float speed);
    void UpdateJianNum();
    void ShowDarts();

    LevelPlan plan_ = LevelPlan::Of(0);
    Quat lightBefore_{1, 0, 0, 0};
    Tally tally_;
    RoutineHandle spawner_;
    kit::Play play_;
};

}  // namespace orvanta::animal_dart
