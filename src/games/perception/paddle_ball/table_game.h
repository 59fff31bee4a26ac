#pragma once

#include "games/kit/game.h"
#include "games/kit/play.h"
#include "rules.h"

namespace orvanta::paddle_ball {

class PingPong;

/// Counts the hits, raises the level with them and ends the game when the ball has fallen.
class LevelManager : public Component {
public:
    static inline LevelManager* Instance = nullptr;

    Ref<Canvas> canvas;
    bool IsGameOver = false;
    Ref<AudioSource> BgmPlayer;
    Asset<AudioClip> OverSound, pingpangClip;
    Ref<Text> hudScore, hubLevel, shuoMingText;
    /// The level's step factor.
    int ScoreInit = 1;
    int Score = 0;
    int Level = 0;
    /// The "+1" that shows where each hit was made: at the paddle, which is where the pointer is once it has moved.
    Node addscoretext;
    Node paddle;

    void AddScore();
    void PlayPingPangSound();
    void GameOver();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    Routine AddAcoreCoutine();

    kit::Play play_;
};

/// The paddle, which follows the pointer over the table from the pointer's first move or touch: until then it stays
/// where the template put it, under the ball, rather than jump to wherever the pointer was left.
class PingPongController : public Component {
public:
    Node m_PingpongCtrl;

private:
    void OnFrame() override;

    bool following_ = false;
};

/// The ball: bounces by its template's tween, drifts after each hit, and shrinks away when missed.
class PingPong : public Component {
public:
    Ref<PingPongController> PingPongCtrl;
    /// The drift's speed factor.
    float Focre = 2;
    Node m_Pingpong, m_PingpongCtrl;
    /// A shadow on the table under the ball, which does not bounce.
    Node shadow;
    /// The bounce: up to the high scale and down to the low one, each in this many seconds.
    float highScale = 1, lowScale = 0.5f, halfBounceSeconds = 0.6f;
    /// How long the ball hangs high at the start before it first comes down: the time to read the instruction.
    float firstFallDelay = 0;
    Vec2 m_Offset{};
    bool m_GameOver = false;

    /// The bounce's event, as the ball comes down.
    void OnPingpongHit();
    /// Stops the bounce; the ball falls.
    void Fall();

private:
    void OnStarted() override;
    void OnFrame() override;
    bool InView() const;

    Tween bounce_;
};

}  // namespace orvanta::paddle_ball
