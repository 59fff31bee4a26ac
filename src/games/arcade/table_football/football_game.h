#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "games/kit/stage_3d.h"
#include "rules.h"

namespace orvanta::table_football {

class FootBall;

/// The table seen from above, where the player's bar and the computer's bar play a ball until the clock runs out.
class MainAction : public Component {
public:
    static inline MainAction* Instance = nullptr;

    /// The ball in play; none between rallies.
    Ref<FootBall> ball;
    Difficulty difficulty;
    /// Seconds left.
    int gameTime = 120;
    /// When set, the game neither starts nor counts down; the game never sets it.
    bool isOver = false;
    Ref<Text> timeText, scoreText;
    Node winImg, lostImg;
    Template ballPre;
    Ref<Canvas> canvas;
    Ref<kit::Stage3D> stage;

    void Init();
    void Win();
    void Lost();
    /// For the scene's own controls.
    void QuitGame() { play_.Leave(); }
    void Ranking();
    void Regelation() {}
    kit::Play& play() { return play_; }

    /// Where the camera looks down from, and how much of the table it shows across its height.
    static constexpr Vec3 kRigAt{0, 28.56f, 0.5f};
    static constexpr float kViewSize = 14.6f;
    static constexpr float kCanvasDistance = 10;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void Serve();
    void TimeUp();
    /// Shows the score, then after a pause hides the messages and serves.
    void Pause(float seconds);

    kit::Play play_;
};

/// The ball, which bounces without loss and scores in the goal objects.
class FootBall : public Component, public ContactListener {
public:
    Vec3 velocity;
    Ref<Body3D> rb;

    void Kick(const Serve& serve);

private:
    void OnCollisionEnter(const Contact& contact) override;
};

/// What a bar shares: its footballer, who stands on it.
class BarMan : public Component {
public:
    Node man;

protected:
    void OnLateFrame() override;
};

/// The player's bar, which follows the pointer sideways.
class Player : public BarMan {
private:
    void OnFrame() override;
};

/// The computer's bar, which follows the ball sideways.
class Rival : public BarMan {
private:
    void OnFrame() override;
};

}  // namespace orvanta::table_football
