#pragma once

#include <vector>

#include "course.h"
#include "engine/physics/collider_2d.h"
#include "games/kit/game.h"
#include "games/kit/play.h"

namespace orvanta::finger_racer {

class UIManger;

/// Holds the tracks and which one is driven: every track starts with a minute on the clock.
class exist : public Component {
public:
    static constexpr int kSeconds = 60;

    static exist* Instance() { return instance_.get(); }

    /// Shared by all tracks.
    int timeCount = kSeconds;
    /// In order.
    std::vector<Ref<UIManger>> uIMangers;
    Ref<Canvas> canvas;
    Ref<AudioSource> m_audio;

    /// Shows the track of that index, with a fresh minute.
    void LoadLevel(int level);
    void RestartLevel() { LoadLevel(0); }
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    static inline Ref<exist> instance_;
    kit::Play play_;
};

/// The car: it passes the track's checkpoints in order, and the last of them, the finish, leads to the next track.
class Target : public Component, public ContactListener {
public:
    static constexpr int kLastLevel = 11;

    Ref<AudioSource> audioSource;
    /// The first is the checkpoint's sound.
    std::vector<Asset<AudioClip>> clip;
    /// The parent of the checkpoints, in the order to pass them.
    Node Dots;
    /// The checkpoints still to pass.
    std::vector<Ref<Collider2D>> dots;
    /// What follows the track: the one of index `level` - 1, or at `kLastLevel` the end.
    int level = 0;
    Ref<UIManger> uIManger;

    /// All the checkpoints again; the finish waits until it is the last.
    void FillDots();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnTriggerEnter(const Contact& contact) override;
};

/// One track: a three-second countdown, then the car follows a held finger until it leaves the road, the time runs
/// out or the finish is passed.
class UIManger : public Component {
public:
    Ref<Canvas> canvas;
    /// The track's picture, whose alpha marks the road.
    Node targetParentRect;
    Node target;
    Vec2 _pos{};
    float followSpeed = 10, orientationSpeed = 10;
    float alphaThreshold = RoadPicture::kAlphaThreshold;
    Int2 texturePosition{};
    /// At the car's front, front left and front right.
    Node targetUp, targetUpl, targetUpr;
    Ref<AudioSource> bgaudio;
    Ref<Text> timeText, countdownTimerText;
    int countdownTimerCount = 3;
    Node succeed;
    bool gameStart = false;
    Ref<Target> saiche;
    Vec3 originSaiche{}, originRotation{};
    Course course;

    /// Ends the game from this track, with the car back at its start.
    void GameOver();
    void resetScene();
    void GameOverQuit();

    const Course::Line& line() const { return line_; }
    /// Whether a probe of the car, where it stands, lies off the road.
    bool OffRoad(Node probe);

private:
    static constexpr int kCountdown = 3;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFixedStep() override;

    void BackToStart();
    void ShowTime();
    void Crash();
    Routine CountDown();
    Routine TrackTimer();

    Course::Line line_;
};

}  // namespace orvanta::finger_racer
