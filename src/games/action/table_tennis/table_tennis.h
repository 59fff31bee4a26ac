#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "games/kit/stage_3d.h"
#include "rally.h"

namespace orvanta::table_tennis {

/// Where the table stands in the world: the two paddles' planes, 1.81 apart, and the table's top between them.
struct Court {
    static constexpr Vec3 kPlayerPaddle{0, 0, -15.411f}, kComputerPaddle{0, 0, -13.601f};
    static constexpr float kTableTop = -0.35f, kTableWidth = 1.0f, kNetZ = -14.506f;
    static constexpr float kTableNear = -15.36f, kTableFar = -13.65f;
    static constexpr float kBallRadius = 0.04f, kPaddleRadius = 0.2f, kPaddleThickness = 0.03f;
    static constexpr float kFloor = -0.85f, kTableBounciness = 0.86f;
    /// How far in front of its paddle a new ball starts, clear of the paddle's face.
    static constexpr float kServeGap = 0.1f;
};

class PingPangQiuPai;

/// The match: the scores, the clock in seconds, the music and the end.
class PingPangGameManager : public Component {
public:
    static constexpr const char* kBestKey = "PingPangQiuHighScore";
    static inline PingPangGameManager* Ins = nullptr;

    Ref<PingPangQiuPai> gameTable;
    Ref<Text> timeText, scoreText, scoreAiText;
    Ref<AudioSource> bgmSource, clickSource, loseSource, winSource;
    /// The game's own result panel: filled at the end and kept hidden, for the frame's panel shows the end.
    Node gameOverPanel;
    std::array<Node, 2> gameOverTitles;
    Ref<Text> gameOverContext, gameOverBtnText;
    Ref<Canvas> canvas;
    /// The arena around the table, which steps aside for the gratings of visual stimulation.
    Node tiyuchang;
    bool isGameOver = true;

    const Match& match() const { return match_; }
    kit::Play& play() { return play_; }
    /// The shortest winning time in seconds; 0 while there is none.
    static int HighScore();

    void StartGame();
    /// The frame uploads the record and loads the game anew, which starts a new match.
    void RePlayStartGame() { play_.Replay(); }
    /// A point, to the player when `toPlayer`.
    void SetScore(bool toPlayer);
    /// Serves again in a second, once: a serve already due is replaced.
    void RestartSendBall();
    void InvokeStart();
    void GameOver();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void UpdateTime();

    kit::Play play_;
    Match match_;
};

/// The table, the paddles and the ball in play. The player's paddle follows the pointer; the computer's jumps to
/// the ball as it leaves the computer's half.
class PingPangQiuPai : public Component {
public:
    Ref<kit::Stage3D> stage;
    Template pingPangBall;
    Node pingPangPai_1, pingPangPai_2;
    /// Forces of a serve from the player's end and from the computer's, for one physics step.
    float forceX = 0, forceZ = 0, forceX2 = 0, forceZ2 = 0;
    Node curBall;
    Vec3 paiStartPos_1 = Court::kPlayerPaddle, paiStartPos_2 = Court::kComputerPaddle;
    bool isExitTable_1 = false, isExitTable_2 = false;

    void StartGame();
    /// Serves a new ball, from the player's end when `isFirst`.
    void OnGameReady(bool isFirst);
    /// Returns the ball from the end of the paddle that it touched, keeping its x.
    void OnSendBall(bool isFirst);
    void OnBallCollisionEnter(const Contact& other) { OnSendBall(other.name == "PingPangPai_1"); }
    void OnBallExitTable(bool isLeft);
    void InvokeSetFalse() { isExitTable_1 = isExitTable_2 = false; }
    void GameOver();

private:
    void OnEnabled() override;
    void OnFrame() override;
    void Launch(bool isFirst, float x);
};

/// The ball in play, for one stroke: its contacts end the rally or pass the ball to the table's other end.
class PingPangBall : public Component, public ContactListener {
public:
    Ref<PingPangQiuPai> pingPangPai;
    Asset<AudioClip> collisionSound, collisionPaiSound;
    Rally rally;

    static Touch TouchOf(std::string_view name);

private:
    void OnEnabled() override { rally.counts = true; }
    void OnDisabled() override { rally.counts = false; }
    void OnFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;
    void Scored(bool toPlayer);
};

}  // namespace orvanta::table_tennis
