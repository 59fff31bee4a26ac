#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/how_to_play_window.h"
#include "games/kit/play.h"
#include "games/kit/result_window.h"
#include "games/kit/stage_3d.h"
#include "rules.h"

namespace orvanta::ball_road {

/// The ball, which rolls on along an endless road, ever faster, and is steered round the barriers by the pointer.
class Player : public Component {
public:
    static inline Player* ins = nullptr;

    Roll run;
    /// The ball's model, spun to show it rolling.
    Node xiaoqiu;
    Ref<Text> TotalScoreText;
    /// The road segment to copy.
    Template BarrierPrefab;
    /// Where the segments go.
    Node road;
    Ref<AudioSource> musicBg;
    Ref<Canvas> canvas;
    Ref<kit::Stage3D> stage;
    /// Shown at a crash, behind the frame's game-over panel: its button replays.
    Ref<kit::ResultWindow> gameOver;
    Ref<kit::HowToPlayWindow> illustrateWin;
    int score = 0;
    int curIndex = 0;
    /// False: the ball follows the pointer; true: the arrow keys steer it.
    bool isShowMouse = false;
    Vec3 offset{};
    Vec3 newPosition{};
    Vec3 originPos{};
    bool crashed = false;

    void Restart();
    /// Ends the run at a crash, lost, or at the finish line, won.
    void ShowFloat(kit::Outcome outcome);
    void AddBridging();
    kit::Play& play() { return play_; }

    static constexpr Vec3 kRigStart{0, 4.5f, -15};
    static constexpr float kRigHeight = 4.5f, kRigBehind = 5;
    /// How far ahead of the camera the pointer's point is taken.
    static constexpr float kPointerDepth = 10;
    static constexpr float kCanvasDistance = 2;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;
    void Begin();
    std::optional<Vec3> PointerPoint() const;

    kit::Play play_;
};

/// A block across the road: the run ends when the ball touches it.
class Barrier : public Component, public ContactListener {
private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// Near the middle of each segment: the road grows by one more ahead.
class Bridging : public Component, public ContactListener {
private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// The finish line, far ahead: reaching it ends the run.
class Finsh : public Component, public ContactListener {
private:
    void OnTriggerEnter(const Contact& contact) override;
};

/// Where the pointer steers the ball above `x`, as the bot moves it.
Vec2 PointerAbove(float x);

}  // namespace orvanta::ball_road
