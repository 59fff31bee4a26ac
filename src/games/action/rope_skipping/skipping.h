#pragma once

#include <functional>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "round.h"

namespace orvanta::rope_skipping {

/// The rope: a line through fixed ends and a few control points that swing between the top and the bottom.
class SkippingRopeLine : public Component {
public:
    /// The spline's control points in order, the moving ones among them.
    std::vector<Node> points;
    /// The moving control points, and where each is at the top and at the bottom of the swing.
    std::vector<Node> aniPoints, startPos, endPos;
    /// Seconds per half swing.
    float speed = 1;
    /// While false the rope waits at the top of its swing.
    std::function<bool()> going;

    /// Starts swinging from the top; `onBottom` is called each time the rope reaches the bottom.
    void RopeStartMove(std::function<void()> onBottom);
    void StartGame();
    void StopGame();
    void AddSpeed();
    void ReduceSpeed();
    /// Seconds until the rope next reaches the bottom, for the bot.
    float secondsToBottom() const;
    bool swinging() const { return swing_.running(); }

private:
    void OnFrame() override { DrawLine(); }
    Routine Swing();
    void DrawLine();

    Ref<LineRenderer> lineRenderer_;
    std::function<void()> ropeCallBack_;
    RoutineHandle swing_;
    /// When the present half swing began, and whether it goes down.
    float halfStart_ = 0, halfSeconds_ = 1;
    bool goingDown_ = true;
};

/// The child who jumps while the pointer is held, and stumbles on a miss.
class SkippingRopeAvatarController : public Component {
public:
    static constexpr float kRestY = -328.5f, kTopY = -200.5f;

    Node shadowObj;
    bool moving = false;
    /// Whether a held pointer may start a jump: the run is going.
    std::function<bool()> mayJump;

    void PlayWrongAni();

private:
    void OnStarted() override { shadowScale_ = shadowObj.localScale(); }
    void OnFrame() override;

    Vec3 shadowScale_{1};
};

/// Judges each bottom of the swing by the figure's height, and keeps the clock, score, combo and cheers.
class SkippingRopeGameManager : public Component {
public:
    static constexpr const char* kTopScoreKey = "SkippingRope_TopScore";

    Ref<Canvas> canvas;
    Ref<Text> timeText, scoreText, resultContext, resultLabel;
    Node resultPanel;
    Ref<AudioSource> clipPlaySource, musicSource;
    Asset<AudioClip> failClip, winClip, rightClip, wrongClip;
    Ref<SkippingRopeAvatarController> avatar;
    Ref<SkippingRopeLine> ropeLine;
    std::vector<Node> cheerObjs;
    Node doubleHitObj;
    Ref<Text> doubleHitText;
    Ref<ParticleSystem> particle;

    void InitLevel();
    void SetPauseStatus(bool isPause);
    /// The result of a run: true would show the game's own result panel, false opens the frame's game over.
    void GameResult(bool result);
    /// The result panel's button: a new run, or the frame's replay.
    void OnResultButton();
    /// The game's own return button: back to the game list.
    void BackMainGame() { play_.Leave(); }

    const Round& round() const { return round_; }
    bool running() const { return round_.running; }

private:
    void OnStarted() override;
    void OnFrame() override;
    void RopeMoveBottom();
    void PlayClip(const Asset<AudioClip>& clip);
    void ShowDoubleHit();
    Routine ShowCheer();
    void ShowScore();
    void ShowTime();

    Round round_;
    /// Whether the result button's label is "重玩".
    bool replayOnResult_ = true;
    Tween ani_;
    kit::Play play_;
};

}  // namespace orvanta::rope_skipping
