/*
 * Runs a turn from aim to landing. DragRotation turns the aim node under the pointer and, on
 * release, has Player launch a volley; the routines Volley, Check and Gather then follow one
 * another, each starting the next, until Gather hands over to CtrGame. The list activeBall ties
 * them together: Volley adds each ball, Ball::Reset removes it, and Check waits for it to empty.
 * GuideLine predicts the path with one bounce, and the remaining small components shift triggers,
 * shake the world and animate buttons.
 */
#include <fmt/format.h>

#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/routine.h"
#include "game.h"
#include "games/kit/game.h"
#include "mainscene/frame/ui_frame.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_info.h"
#include "treatment/treat_manager.h"

namespace orvanta::balls_blocks {
namespace {

constexpr float kShotGap = 0.035f;
/// The rig stands over the board's middle, a little low, so that the frame's bar stays above the top wall.
constexpr Vec3 kRig{0, 0.35f, 0};
constexpr float kViewSize = 5.6f;

Vec3 Normalised(Vec3 way) { return glm::length(way) <= 1e-5f ? Vec3{0} : glm::normalize(way); }

}  // namespace

// The player.

void Player::OnStarted() {
    CtrUI::instance->play().Begin(node(), canvasUI);
    if (QZController::ZERO) QZController::ZERO.SetPosition(kRig);
    SteroController::SetOrthographicSize(kViewSize);
    if (TreatmentType{TreatManager::currentStage} == TreatmentType::VisualStimulation) bg.Hide();
}

void Player::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

void Player::OnFrame() { volleySeconds = activeBall.empty() ? 0 : volleySeconds + Time::delta(); }

void Player::SetData() {
    selectBall = balls.at(0);
    center.Show();
    PoolManager::CreatePool(selectBall, 50, false, 0);
    shotRot = Node::Create("ShotRot");
    UIFrame::dirtyObjects.push_back(shotRot);
    const Vec3 aim = guideLine->node().position();
    nextPosition = {aim.x, node().position().y, aim.z};
    CtrUI::instance->SetBallCount(ballCount);
}

void Player::ShotBall() {
    CtrUI::instance->SetReturnBallButton(true);
    isReturnBall = false;
    const Node aim = guideLine->node();
    // The volley keeps its own copy of the aim, because the first landing straightens the aim node
    // while later balls may still be waiting to leave.
    shotRot.SetPosition(aim.position()).SetRotation(aim.rotation());
    CtrGame::instance->isLock = true;
    // Each volley is heard: its first three launches sound.
    CtrGame::instance->shotSoundCount = 0;
    Start(Volley());
    guideLine->GuidelineOff();
}

Routine Player::Volley() {
    center.Hide();
    // Taken once, so that balls launched after the first landing still leave from the old point.
    const Vec3 from = guideLine->node().position();
    for (int i = 0; i < ballMaxCount; ++i) {
        CtrGame::instance->ShotSound();
        const Node made = PoolManager::Spawn(selectBall, from);
        auto& ball = made.Get<Ball>();
        ballCount -= 1;
        CtrUI::instance->SetBallCount(ballCount);
        ball.isFirst = i == 0;
        activeBall.push_back(ball);
        ball.SetData(1);
        co_await Seconds(kShotGap);
        ballCount = std::max(ballCount, 0);
    }
    co_await Seconds(kShotGap);
    Tween(CtrUI::instance->textBallCount->node()).Fade(0, 0.1f).With(Ease::OutCubic);
    // Started only after the last launch, so a list that runs empty in mid-volley can't end the
    // turn.
    Start(Check());
}

Routine Player::Check() {
    while (!activeBall.empty()) co_await NextFrame();
    Start(Gather());
}

// Ends the volley and adds the pickups to the supply: with 5 balls and 2 pickups the count shows
// 5, then +2 floats up and it becomes 7.
Routine Player::Gather(bool continued) {
    CtrUI& ui = *CtrUI::instance;
    ui.SetReturnBallButton(false);
    const Node count = ui.textBallCount->node();
    // Going on after a game over, the count comes back where it was, without a sound.
    Tween(count).Fade(1, 0.1f).With(Ease::OutCubic);
    if (!continued) {
        SoundManager::PlayEffect("sound_play_sfx_ball_comback");
        count.SetPosition(Vec2{nextPosition.x, count.position().y});
    }
    ballCount = ballMaxCount;
    ui.SetBallCount(ballCount);
    for (const Ref<BlockBase>& pickup : addBallBlock) {
        Tween::KillAll(pickup->node());
        Tween(pickup->node()).Move(nextPosition, continued ? 0.15f : 0.1f);
        if (!continued) SoundManager::PlayEffect("sound_play_sfx_ball_comback");
        fxGet->Play();
    }
    co_await Seconds(0.15f);
    const int gathered = static_cast<int>(addBallBlock.size());
    if (gathered > 0) {
        const Node text = textGetBallCount->node();
        textGetBallCount->text = fmt::format("+{}", gathered);
        Tween::KillAll(text);
        text.SetPosition(nextPosition);
        textGetBallCount->color.a = 1;
        Tween(text).MoveBy(Vec2{0, 0.5f}, 0.2f).With(Ease::OutCubic);
        Tween(text).Delay(0.2f).Fade(0, 1).With(Ease::Linear);
    }
    // Walks a copy, as removing a pickup may change the list.
    for (const Ref<BlockBase>& pickup : std::vector(addBallBlock))
        if (pickup) pickup->Destory();
    ballMaxCount += gathered;
    ballCount = ballMaxCount;
    ui.SetBallCount(ballCount);
    addBallBlock.clear();
    inBall.clear();
    isFirst = false;
    if (continued) {
        CtrGame::instance->isGameOver = false;
        CtrGame::instance->NextTurnMoveEnd();
    } else {
        CtrGame::instance->NextTurn();
    }
}

void Player::SetNextPositionX(float posX) {
    nextPosition.x = posX;
    const Node aim = guideLine->node();
    aim.SetPosition(Vec2{posX, aim.position().y}).SetAngle(0);
    center.SetPosition(Vec2{posX, center.position().y});
    center.Show();
    SoundManager::PlayEffect("sound_play_sfx_ball_comback");
}

void Player::ReturnBall() {
    // Stops a volley still launching and a waiting Check; otherwise balls would keep coming and a
    // second Gather could start.
    StopRoutines();
    CtrUI::instance->SetReturnBallButton(false);
    Start(Return());
}

Routine Player::Return() {
    for (const Ref<Ball>& ball : std::vector(activeBall))
        if (ball) ball->ReturnBall();
    // Matches the flight time in Ball::ReturnBall.
    co_await Seconds(0.25f);
    activeBall.clear();
    // If no ball had landed, this keeps the old launch point; either way it straightens the aim
    // and shows the ball there.
    SetNextPositionX(nextPosition.x);
    Start(Gather());
}

// A ball.

void Ball::SetData(int damageOfBall) {
    damage = damageOfBall;
    isReset = false;
    _isDestoryOn = false;
    const Vec3 way = Normalised(Player::instance->shotRot.up());
    auto& body = node().Get<Body2D>();
    body.Stop();
    body.AddImpulse(Vec2{way} * speed);
    node().Get<Collider2D>().SetEnabled(true);
}

// Until the ball has struck something, Landed ignores the floor, so a fresh launch can't count as
// a landing.
void Ball::OnCollisionEnter(const Contact&) { _isDestoryOn = true; }

// The first ball down sets the next launch point and goes straight back to the pool; later ones
// glide to that point. After a landing at x = 1.2, a ball reaching the floor at -0.5 slides over
// to 1.2. Player::isFirst records that landing, while Ball::isFirst marks the first ball launched.
void Ball::Landed(const Contact& contact) {
    if (contact.tag != "InTrigger" || !_isDestoryOn || isReset) return;
    Player& player = *Player::instance;
    if (player.isFirst) return MoveBall();
    player.isFirst = true;
    player.SetNextPositionX(node().position().x);
    Reset();
}

void Ball::Fly(float seconds) {
    // Without a collider the ball passes blocks and the floor on its way, and a stopped body
    // doesn't pull against the tween.
    node().Get<Collider2D>().SetEnabled(false);
    node().Get<Body2D>().Stop();
    Tween::KillAll(node());
    Tween(node()).Move(Player::instance->nextPosition, seconds).With(Ease::OutCubic).OnComplete([this] { Reset(); });
}

void Ball::MoveBall() { Fly(0.15f); }

void Ball::ReturnBall() { Fly(0.25f); }

// The isReset guard keeps a ball from being despawned twice until SetData clears it. Leaving
// activeBall is what lets Check finish.
void Ball::Reset() {
    if (isReset) return;
    isFirst = false;
    _isDestoryOn = false;
    isReset = true;
    if (Player::instance)
        std::erase_if(Player::instance->activeBall, [this](const Ref<Ball>& ball) { return ball == this; });
    node().Get<Body2D>().Stop();
    PoolManager::Despawn(node());
}

// Aiming.

bool DragRotation::Locked() const { return !playerCenter || !CtrGame::instance || CtrGame::instance->IsLock(); }

void DragRotation::OnPointerDown(const PointerEvent& event) {
    if (Locked()) return;
    isInteractable = true;
    Aim(event.position);
}

void DragRotation::OnDrag(const PointerEvent& event) {
    if (Locked() || !isInteractable) return;
    Aim(event.position);
}

void DragRotation::OnPointerUp(const PointerEvent&) {
    if (Locked() || !isInteractable) return;
    isInteractable = false;
    Player::instance->ShotBall();
}

void DragRotation::Aim(Vec2 screen) {
    const Vec3 point = SteroController::CurrentCamera->ScreenToWorld(Vec3{screen, 0});
    // AimAngle limits the turn to 83 degrees: a pointer up and right at 45 degrees gives -45, one
    // straight to the left gives 90 and is cut to 83.
    playerCenter.SetAngle(AimAngle(Vec2{point - playerCenter.position()}));
}

// The aiming line.

void GuideLine::OnCreated() {
    lr2->SetEnabled(false);
    lr3->SetEnabled(false);
    _mask0 = MaskOf(kRayLeftLayer, kRayRightLayer, kRayTopLayer);
    // The masks for the second ray each omit one wall: _mask1 the right, _mask2 the left, _mask3
    // the top.
    _mask1 = MaskOf(kRayTopLayer, kRayLeftLayer);
    _mask2 = MaskOf(kRayTopLayer, kRayRightLayer);
    _mask3 = MaskOf(kRayLeftLayer, kRayRightLayer);
    lr0->points.assign(4, Vec3{0});
    for (LineRenderer* line : {&*lr1, &*lr2, &*lr3}) line->points.assign(2, Vec3{0});
}

void GuideLine::GuidelineOn() { node().ChildAt(0).Show(); }

void GuideLine::GuidelineOff() { node().ChildAt(0).Hide(); }

void GuideLine::Predict() {
    const Vec3 o = node().position();
    const Vec3 u = node().up();
    const auto hit = Physics2D::Raycast(Vec2{o}, Vec2{u}, distance, _mask0);
    if (!hit) return DrawStraight(o, o + u * distance);
    const Vec3 h{Vec2{hit->point}, o.z};
    const Vec2 w = Reflect(Vec2{h - o}, Vec2{hit->normal});
    const Vec2 way = glm::length(w) <= 1e-5f ? Vec2{0} : glm::normalize(w);
    // The bounce only gets what is left of the length: with a distance of 10 and a wall 4 away, 6
    // remain.
    const float rest = distance - glm::distance(o, h);
    // The ray restarts on the wall itself, which could be hit again at once if its layer stayed in
    // the mask. For a side hit, positive x means the right wall.
    if (hit->node.name() != "TriggerReal T")
        _hit2Mask = h.x > 0 ? _mask1 : _mask2;
    else
        _hit2Mask = hit->node.tag() == "Block" ? _mask0 : _mask3;
    const auto second = Physics2D::Raycast(Vec2{h}, way, rest, _hit2Mask);
    DrawBounce(o, h, second ? Vec3{Vec2{second->point}, o.z} : h + Vec3{way * rest, 0});
}

void GuideLine::DrawStraight(Vec3 o, Vec3 e) {
    if (_modecount != 0) {
        _modecount = 0;
        if (!isLine) SetFade(0);
        lr0->points.resize(4), lr1->points.resize(2), lr2->points.clear(), lr3->points.clear();
    }
    for (const int dot : {0, 1})
        if (dots[dot].activeSelf()) dots[dot].Hide();
    lr0->points = {o, e, e, e};
    lr1->points = {o, e};
}

void GuideLine::DrawBounce(Vec3 o, Vec3 h, Vec3 e) {
    if (_modecount != 1) {
        _modecount = 1;
        if (!isLine) SetFade(1);
        lr0->points.resize(3), lr1->points.resize(2), lr2->points.resize(2), lr3->points.clear();
    }
    lr0->points = {o, h, e};
    dots[0].Show().SetPosition(h);
    if (dots[1].activeSelf()) dots[1].Hide();
    lr1->points = {o, h};
    lr2->points = {h, e};
}

void GuideLine::SetFade(int type) {
    if (type == _lineType) return;
    _lineType = type;
    lr1->startColor.a = 1;
    // With a bounce the first stretch stops at 0.8 and lr2 goes on from 0.8 to 0, so the fade runs
    // across the corner without a jump.
    lr1->endColor.a = type == 0 ? 0 : 0.8f;
    if (type == 0) return;
    lr2->startColor = lr1->startColor, lr2->endColor = lr1->endColor;
    lr2->startColor.a = 0.8f, lr2->endColor.a = 0;
}

// The small parts of the scene.

void SetTriggerPos::OnStarted() {
    // Moves the trigger's face to where a ball's centre is when its edge touches the wall, so the
    // ray turns where the ball will.
    const float r = place::kBallRadius;
    const Vec3 by = triggerType == TriggerType::Left    ? Vec3{r, 0, 0}
                    : triggerType == TriggerType::Right ? Vec3{-r, 0, 0}
                    : triggerType == TriggerType::Top   ? Vec3{0, -r, 0}
                                                        : Vec3{0, r, 0};
    node().SetLocalPosition(node().localPosition() + by);
}

void TiltCamera::Shaking(float power) {
    shakePower = power;
    isShaking = true;
    After(time, [this] { isShaking = false; });
}

void TiltCamera::OnFrame() {
    // Each frame starts from the resting place, so pushes don't add up and the end of a shake
    // restores it exactly.
    Vec3 at = initialPosition;
    if (isShaking) {
        // A point inside the unit circle, as the x and y of one inside the unit sphere would be.
        Vec2 push{1};
        while (glm::length(push) > 1) push = {Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f)};
        at += Vec3{push * shakePower, 0};
    }
    node().SetLocalPosition(at);
}

void ButtonBase::OnPointerDown(const PointerEvent&) {
    Tween::KillAll(target);
    Tween(target).Scale(0.95f, 0.1f).With(Ease::OutCubic).Unscaled();
}

void ButtonBase::OnPointerUp(const PointerEvent&) { Tween(target).Scale(1, 0.4f).With(Ease::OutElastic).Unscaled(); }

}  // namespace orvanta::balls_blocks
