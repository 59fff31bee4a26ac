/*
 * Runs a basketball game of one throw per level. TouchController turns a swipe into a direction
 * and force for Ball::Throw; the ball then notes which hoop triggers it enters, and on leaving the
 * hoop or the playing area it has the manager count a goal or end the game. A result stops time,
 * and after a win the ResetGame routine puts ball and hoop back and lets time run again. The parts
 * find each other through SwipeBasketGameManager::instance, and its paused flag and the ball's
 * moving flag keep swipes out between throws.
 */
#include "basket_game.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/application.h"
#include "engine/render/sprite_renderer.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"

namespace orvanta::swipe_basket {
namespace {

/// The aim assistance lies on this layer alone.
constexpr int kAimLayer = 8;
constexpr float kAimRay = 25;

// Needs a current camera, which is not checked here.
Vec2 WorldOf(Vec2 screen) { return Vec2{SteroController::CurrentCamera->ScreenToWorld(Vec3{screen, 0})}; }

}  // namespace

// The manager

void SwipeBasketGameManager::OnCreated() {
    instance = this;
    if (returnBtn) returnBtn->onClick.Add(*this, [this] { play_.Leave(); });
}

void SwipeBasketGameManager::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

void SwipeBasketGameManager::OnStarted() {
    // Looping sources count as music and the others as sounds. The volumes are set once, at the
    // start.
    for (AudioSource* source : node().FindAllInTree<AudioSource>(true))
        source->volume = source->loop ? FrameActions::sound_music() : FrameActions::sound_sound();
    play_.Begin(node(), canvas, game_type::k2D);
    SteroController::SetOrthographicSize(kOrthographicSize);
    SetScore(0);
    Start(ResetGame());
}

int SwipeBasketGameManager::TopScore() { return kit::Play::Best(kTopScoreKey); }

void SwipeBasketGameManager::SetScore(int score) {
    _score = score;
    scoreText->text = std::to_string(score);
}

// Also starts the first level. Swipes are refused until paused is cleared near the end, after ball
// and hoop are in place.
Routine SwipeBasketGameManager::ResetGame() {
    levelText->text = Tr("第{}关", _currentLevel + 1);
    play_.SetLevel(_currentLevel + 1);
    continued = false;
    ball->UpdateBall();
    hoop->UpdateHoop();
    // After a goal Time::scale is 0, so the waits count real time; a wait in game time would not
    // end.
    co_await RealSeconds(0.1f);
    // Lets the animator run while game time stands still, so that it can act on the flags
    // UpdateBall has just cleared. It goes back to game time once that runs again.
    ball->animator->unscaled = true;
    co_await RealSeconds(0.1f);
    paused = false;
    Time::scale = 1;
    ball->animator->unscaled = false;
}

// Called as the ball passes the bottom trigger, before UpdateGame raises the score, so the stages
// see the score without this goal.
void SwipeBasketGameManager::AddPoint() {
    if (stages.AddPoint(_score)) hoop->IncreaseSpeed(Stages::kSpeedUp);
}

void SwipeBasketGameManager::UpdateGame() {
    Log::Info("进球");
    SetScore(_score + 1);
    play_.SetScore(_score);
    // Kept before the panel is shown, because its text reads the best score back through TopScore.
    kit::Play::KeepBest(kTopScoreKey, _score);
    ball->UpdateBall();
    hoop->UpdateHoop();
    paused = true;
    Time::scale = 0;
    ShowResultPanel(true);
}

void SwipeBasketGameManager::GameOver() {
    Log::Info("Game Over");
    paused = true;
    Time::scale = 0;
    ShowResultPanel(false);
}

void SwipeBasketGameManager::ShowResultPanel(bool win) {
    Log::Info(fmt::format("结算:{}", win ? "win" : "lose"));
    if (!win) return play_.GameOver(kit::Outcome::Lost, "游戏结束");
    play_.LevelWon([this] { Start(ResetGame()); }, "闯下一关",
                   Tr("第{}关，恭喜闯关成功!\n分数:{} 最高分:{}", _currentLevel + 1, _score, TopScore()));
    // Raised after the message is built: at _currentLevel 0 the message speaks of level 1, and the
    // next ResetGame shows level 2.
    _currentLevel += 1;
}

// Both are needed: paused makes TouchController ignore swipes, and the scale stops game time.
void SwipeBasketGameManager::Pause() {
    paused = true;
    Time::scale = 0;
}

void SwipeBasketGameManager::Resume() {
    paused = false;
    Time::scale = 1;
}

// The swipe

void TouchController::OnCreated() {
    // A swipe that the program's going to the background cut short starts again.
    Application::backgroundChanged.Add(*this, [this](bool background) {
        if (background && ball && ball->touched) ResetInput();
    });
}

void TouchController::OnFrame() {
    const SwipeBasketGameManager* game = SwipeBasketGameManager::instance;
    // From the throw until the next UpdateBall the ball counts as moving, so no second swipe can
    // reach it.
    if (!game || game->paused || ball->moving) return;
    const auto& touches = Input().touches();
    touch = !touches.empty();
    lastPosition = currentPosition;
    currentPosition = WorldOf(touch ? touches.front().position : Input().pointer());
    if (!touch) return;
    const TouchPhase phase = touches.front().phase;
    if (phase != TouchPhase::Began && phase != TouchPhase::Moved && phase != TouchPhase::Ended) return;
    // A second finger cancels the swipe and puts the ball back.
    if (touches.size() >= 2) return ResetInput();
    const Vec2 point = currentPosition;
    if (phase == TouchPhase::Began) {
        ball->touched = true;
        startPosition = point;
        // The resting place, saved before the drag lifts the ball. The lift, the way back and the
        // aiming ray all start from it.
        ballPosition = Vec2{ball->node().position()};
        return;
    }
    const Vec2 d = point - startPosition;
    if (phase == TouchPhase::Moved) {
        if (!ball->touched) return;
        const Swipe::Lift lift = Swipe::LiftFor(d);
        // Measured from the resting place, so the lift does not add up over frames. A downward
        // drag leaves the ball where it is.
        if (d.y > 0) ball->node().SetPosition(ballPosition + Vec2{0, lift.height});
        if (Swipe::ThrowsAtOnce(d)) ThrowBall(d, lift.force);
        return;
    }
    if (point == startPosition) return;
    // touched is false once the swipe has thrown or been cancelled, so lifting the finger
    // afterwards does nothing.
    if (!ball->touched || ball->InState("Throw") || ball->InState("Reset")) return;
    // A release that is not enough for a throw returns the ball to its place.
    if (!Swipe::ReleaseThrows(d)) return ResetInput();
    ThrowBall(d, 1);
}

void TouchController::ResetInput() {
    ball->touched = false;
    ball->node().SetPosition(ballPosition);
}

// The ray starts from the resting place, not from where the drag has lifted the ball. If it meets
// no aim assistance within kAimRay, the swipe's own direction stands. The result is brought to
// length 1, so that only force sets the strength.
void TouchController::ThrowBall(Vec2 d, float force) {
    ball->touched = false;
    const Vec2 dir = Swipe::Direction(d);
    Vec2 aim = dir;
    if (const auto hit = Physics2D::Raycast(ballPosition, dir, kAimRay, MaskOf(kAimLayer));
        hit && hit->node.name() == "Aim assistance")
        aim = Swipe::Assisted(ballPosition, Vec2{hit->point}, hit->node.position().x);
    ball->Throw(glm::normalize(aim), force);
}

// The ball

void Ball::OnCreated() {
    position = node().position();
    y = position.y;
}

// Called both after a goal and at the start of a level, so it must undo everything a throw
// changes: flags, motion, animation, size and rotation.
void Ball::UpdateBall() {
    gravity = false;
    passedTop = passedBottom = false;
    moving = touchedRim = false;
    Body2D& rigid = body();
    rigid.Stop();
    // The body's own gravity stays off; OnFixedStep adds the pull itself once gravity is set.
    rigid.gravityScale = 0;
    animator->SetFlag("throw", false);
    animator->SetFlag("reset", false);
    const SwipeBasketGameManager* game = SwipeBasketGameManager::instance;
    Vec3 start = position;
    // In stage 0 the ball starts at its place in the scene; later each call draws a new x.
    if (game && game->stage() > 0) start.x = Random().Range(-RANDOM_X, RANDOM_X);
    node().SetPosition(start).SetScale(BALL_SPAWN_SCALE).SetLocalRotation(Quat{1, 0, 0, 0});
    // Moved along with the ball, so that the next fixed step does not take the jump for a fall.
    y = start.y;
    if (shadowObj) shadowObj.SetPosition(Vec3{start.x, shadowObj.position().y, shadowObj.position().z});
    if (auto* sound = node().TryGet<AudioSource>()) sound->Play();
}

void Ball::Throw(Vec2 aim, float force) {
    body().AddForce(Throw::Force(aim, force));
    body().AddAngularImpulse(Throw::Torque(aim));
    // For the first half second the ball flies without any downward pull.
    After(
        0.5f, [this] { gravity = true; }, "gravity");
    animator->SetFlag("throw", true);
    moving = true;
}

void Ball::OnFixedStep() {
    if (gravity) body().AddForce({0, -Flight::kGravity});
    const float now = node().position().y;
    // Compared with the height of the step before: from 3.0 to 2.9 is falling, while an equal
    // height counts as rising.
    node().Get<SpriteRenderer>().sortingOrder = now < y ? kFallingOrder : kRisingOrder;
    y = now;
    // The animation changes the ball's size and the fall its drawing order, which the eye copies do not follow alone.
    stereo->UpdateScale();
    stereo->UpdateSprite();
}

void Ball::OnTriggerEnter(const Contact& contact) {
    if (contact.tag != "RimTrigger") return;
    if (contact.name == "Top trigger") passedTop = true;
    // The top must come first, so a ball that enters from below scores nothing, and passedBottom
    // keeps one throw from counting twice.
    if (contact.name == "Bottom trigger" && passedTop && !passedBottom) {
        passedBottom = true;
        if (SwipeBasketGameManager::instance) SwipeBasketGameManager::instance->AddPoint();
    }
}

void Ball::OnCollisionEnter(const Contact& contact) {
    if (contact.name != "Rim") return;
    kit::PlayEffect("clank");
    const Hoop* hoop = SwipeBasketGameManager::instance ? &*SwipeBasketGameManager::instance->hoop : nullptr;
    // The correction is told whether this is the first touch of the throw and whether the hoop
    // stands still; a missing hoop counts as still. touchedRim is set afterwards for that reason.
    body().velocity = FixVelocity(body().velocity, !touchedRim, !hoop || !hoop->moving);
    touchedRim = true;
}

void Ball::OnTriggerExit(const Contact& contact) {
    if (contact.name != "Hoop trigger" && contact.tag != "GameBorder") return;
    // Both may be left in one step: the shot is judged once.
    if (InState("Reset") || animator->flag("reset") || !moving) return;
    animator->SetFlag("reset", true);
    // The triggers are read when the delay ends, so a bottom trigger passed in the meantime still
    // makes it a goal.
    After(kJudgeAfter, [this] {
        SwipeBasketGameManager* game = SwipeBasketGameManager::instance;
        if (!game) return;
        if (passedTop && passedBottom)
            game->UpdateGame();
        else
            game->GameOver();
    });
}

// The hoop

void Hoop::OnCreated() { defaultPosition = node().position(); }

void Hoop::UpdateHoop() {
    const SwipeBasketGameManager* game = SwipeBasketGameManager::instance;
    // A hoop already under way is left alone, as a goal leads here twice: from UpdateGame and from
    // ResetGame.
    if (game && game->stage() == 2 && body().velocity.x == 0) Move();
}

void Hoop::Move() {
    moving = true;
    body().velocity = {Random().Chance(0.5f) ? -MOVING_SPEED : MOVING_SPEED, 0};
}

void Hoop::IncreaseSpeed(float v) {
    Body2D& rigid = body();
    Log::Info(fmt::format("hoop speed {}", rigid.velocity.x));
    // Adds to the speed in the direction of travel: with v = 1, -3 becomes -4 and 3 becomes 4.
    rigid.velocity.x += rigid.velocity.x < 0 ? -v : v;
    const Vec3 scale = hoopBorder.localScale();
    hoopBorder.SetScale(Vec3{scale.x + kBorderWidening, kBorderScale, kBorderScale});
}

void Hoop::SetCollidersOn(bool on) {
    for (const Node& part : rim)
        for (Collider2D* collider : part.FindAllInTree<Collider2D>(true)) collider->SetEnabled(on);
    for (const Node& trigger : {hoopTrigger, topTrigger, bottomTrigger}) trigger.Get<Collider2D>().SetEnabled(on);
    bounceTrigger.SetActive(on);
}

void Hoop::OnTriggerEnter(const Contact& contact) {
    if (contact.name != "Hoop border" || !contact.other) return;
    // Each collider of the hoop meets the border: it turns away from that side, once.
    const float away = contact.other.position().x > node().position().x ? -1.f : 1.f;
    // Setting the sign, not flipping it, makes repeats harmless: with the border on the right, a
    // speed of 2 becomes -2, and a second contact gives -2 again.
    body().velocity.x = away * std::abs(body().velocity.x);
}

void BallEvents::DisableHoop() {
    if (SwipeBasketGameManager::instance) SwipeBasketGameManager::instance->hoop->SetCollidersOn(false);
}

void BallEvents::EnableHoop() {
    if (SwipeBasketGameManager::instance) SwipeBasketGameManager::instance->hoop->SetCollidersOn(true);
}

}  // namespace orvanta::swipe_basket
