#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "games/kit/play.h"
#include "rules.h"
#include "stereo/stereo_object.h"

namespace orvanta::swipe_basket {

class Ball;
class Hoop;

/// One throw after another: a basket scores and opens the next throw, a miss ends the game. After a few points the
/// ball starts anywhere across, and later the hoop moves, faster with every point.
class SwipeBasketGameManager : public Component {
public:
    static inline SwipeBasketGameManager* instance = nullptr;
    static constexpr std::string_view kTopScoreKey = "SwipeBasket_TopScore";
    static constexpr int DEFAULT_POINTS = 1, SWISH_POINTS = 2;
    static constexpr float RESET_DURATION = 0.25f, kOrthographicSize = 3;

    Ref<Button> returnBtn;
    Ref<Text> scoreText, levelText;
    Ref<Stero2D> stero2dball, stero2dpole, stero2drim, stero2driminner, stero2bord;
    Ref<Canvas> canvas;
    bool paused = true, continued = false;
    Stages stages;
    Ref<Ball> ball;
    Ref<Hoop> hoop;
    /// The throw's number less one.
    int _currentLevel = 0;

    int Score() const { return _score; }
    void SetScore(int score);
    static int TopScore();
    int stage() const { return stages.stage; }

    /// Prepares the next throw, over two short waits in real time, in which the ball's animation comes to rest.
    Routine ResetGame();
    /// The ball went down through the net: the stage moves on with the score before this point.
    void AddPoint();
    void UpdateGame();
    void GameOver();
    void Pause();
    void Resume();
    kit::Play& play() { return play_; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void ShowResultPanel(bool win);

    int _score = 0;
    kit::Play play_;
};

/// Reads the swipe: the ball rises a little as the finger goes up, and is thrown when the swipe is long enough.
class TouchController : public Component {
public:
    Ref<Ball> ball;
    Ref<Hoop> hoop;
    bool touch = false;
    Vec2 startPosition{0}, ballPosition{0}, currentPosition{0}, lastPosition{0};

    void ResetInput();

private:
    void OnCreated() override;
    void OnFrame() override;
    void ThrowBall(Vec2 d, float force);
};

/// The ball: thrown by a force, pulled down by its own gravity half a second later, and judged as it leaves the hoop
/// or the court.
class Ball : public Component, public ContactListener {
public:
    static constexpr float BALL_SPAWN_SCALE = 1.2f, RANDOM_X = 1, FIX_BOUNCE_X = 0.1f;
    static constexpr float kJudgeAfter = 1.f / 6;
    static constexpr int kFallingOrder = 1, kRisingOrder = 3;

    Node shadowObj;
    Ref<Animator> animator;
    Ref<Stero2D> stereo;
    bool touched = false, moving = false, touchedRim = false;
    /// The top trigger was passed, and then the bottom one.
    bool passedTop = false, passedBottom = false;
    bool gravity = false;
    Vec3 position{0};
    float y = 0;

    Body2D& body() const { return node().Get<Body2D>(); }
    void UpdateBall();
    void Throw(Vec2 aim, float force);
    bool InState(std::string_view state) const { return animator->state() == state; }

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
    void OnCollisionEnter(const Contact& contact) override;
};

/// The hoop with its rim and triggers; from the last stage on it moves between its borders.
class Hoop : public Component, public ContactListener {
public:
    static constexpr float MOVING_SPEED = 0.33f;
    static constexpr float kBorderWidening = 0.15f, kBorderScale = 3;

    Vec3 defaultPosition{0};
    bool moving = false;
    std::vector<Node> rim;
    Node hoopTrigger, topTrigger, bottomTrigger, bounceTrigger, hoopBorder;

    Body2D& body() const { return node().Get<Body2D>(); }
    void UpdateHoop();
    void Move();
    void IncreaseSpeed(float v);
    /// The throw's animation switches the hoop's colliders off while the ball rises through it, and on again.
    void SetCollidersOn(bool on);

private:
    void OnCreated() override;
    void OnTriggerEnter(const Contact& contact) override;
};

/// What the throw's animation calls.
struct BallEvents {
    static void DisableHoop();
    static void EnableHoop();
};

}  // namespace orvanta::swipe_basket
