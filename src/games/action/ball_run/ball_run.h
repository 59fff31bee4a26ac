#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/interval.h"
#include "games/kit/play.h"
#include "games/kit/stage_3d.h"
#include "rules.h"

namespace orvanta::ball_run {

/// The game, seen from straight above: maze pieces scroll towards the player, faster and more often at each level,
/// and a wall touched ends it.
class BallRunGameController : public Component {
public:
    static constexpr const char* kBestKey = "BallRun_TopScore";
    static constexpr float kViewHalfHeight = 5.85f;

    /// The scroll speed, the spacing of pieces and the level; shared with the movers.
    static inline Pace pace;
    static inline bool gameOver = false, gamePause = false;
    static inline BallRunGameController* Instance = nullptr;

    Vec3 startPoint;
    bool gameOverFlag = false;
    /// A new piece is due.
    bool createMaze = true;
    std::vector<Template> maze;
    Asset<AudioClip> levelAdvanceSfx, gameoverSfx;
    Ref<AudioSource> audioPlay, music;
    Ref<Canvas> canvas;
    Ref<kit::Stage3D> stage;
    /// The game's own end panel, filled at the end and kept hidden: the frame's panel shows the end.
    Node gameOverPlane;
    Ref<Text> gameOverContent;

    /// For a scene binding; nothing in the game calls it.
    void SetPauseStatus(bool isPause) { gamePause = isPause; }
    void playSfx(const Asset<AudioClip>& clip);
    kit::Play& play() { return play_; }

    static int topScore() { return kit::Play::Best(kBestKey); }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void MakeMaze();
    void GameOver();

    kit::Play play_;
};

/// Scrolls its object towards the player, and removes it once it has gone past.
class BallRunGlobalObjectMover : public Component {
public:
    float speed = Field::kMoverSpeed;
    float destroyThreshold = Field::kGoneBelow;

private:
    void OnCreated() override;
    void OnFrame() override;
};

/// The ball follows the finger, a little above it, while the finger is down.
class BallRunPlayerController : public Component {
public:
    float followSpeedDelay = 0.05f;
    /// Pixels by which the ball's target sits above the finger, which would hide it.
    int fingerOffset = 100;
    float xVelocity = 0, zVelocity = 0;
    bool isTouch = false;

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// The ball's score, which grows every second with the level, and its contacts: a wall ends the game, an enemy ball
/// only vanishes.
class BallRunPlayerManager : public Component, public ContactListener {
public:
    static inline int playerScore = 0;
    Ref<Text> scoreTextDynamic;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnCollisionEnter(const Contact& contact) override;

    kit::Interval second_;
};

}  // namespace orvanta::ball_run
