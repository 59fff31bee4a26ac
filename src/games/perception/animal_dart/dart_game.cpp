/*
 * Runs the levels, the dart and the animals. Each frame the manager turns the pointer into at most
 * one throw, which takes a dart from the tally. An animal met on the way out dies, adds its points
 * through Ins and is pulled back with the dart until Init destroys it. The clock, the last dart
 * and a reached target all lead to GameOver; after a win the panel's button starts the next level.
 */
#include "dart_game.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "games/kit/game.h"
#include "mainscene/frame/frame_actions.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::animal_dart {

void BiShouSuAni::OnStarted() {
    isDie = false;
    node().Destroy(kLifeSeconds);
}

void BiShouSuAni::Walk(float newSpeed) {
    speed = newSpeed;
    animator->Play("walk");
}

void BiShouSuAni::Run(float newSpeed) {
    speed = newSpeed;
    animator->Play("run");
}

// Adds the points on every call, so both contact handlers ask flight.out() before it and call
// Strike after it. SetScore may end the level before the fall is played.
void BiShouSuAni::Die() {
    isDie = true;
    if (BiShouSuManager::Ins) BiShouSuManager::Ins->SetScore(score);
    animator->Play("die");
}

void BiShouSuAni::OnFrame() {
    if (!isDie) node().MoveBy(node().forward() * (speed * Time::delta()));
}

void BiShouSuArrow::OnStarted() {
    Time::scale = 1;
    flight.isMoving = false;
    shengZi[0].Show();
    shengZi[1].Hide();
}

void BiShouSuArrow::StartMove() {
    flight.Start();
    shengZi[0].Show();
    shengZi[1].Hide();
}

void BiShouSuArrow::Init() {
    shengZi[0].Show();
    shengZi[1].Hide();
    flight.Reset();
    node().SetLocalPosition(kReady);
    if (hitAniTrans) hitAniTrans->node().Destroy();
    hitAniTrans = {};
}

void BiShouSuArrow::OnFrame() {
    const float seconds = Time::delta();
    // Advance sees the height that the last frame left and may turn the speed before the step
    // below uses it. At 60 frames a second the dart can therefore pass 2 by up to 8/60, about
    // 0.13.
    if (flight.Advance(node().position().y, seconds).reset) return Init();
    if (!flight.isCanMove) return;
    // Along its own z axis, which points up the field.
    const float step = flight.speed * seconds;
    node().MoveBy(node().forward() * step);
    if (hitAniTrans) hitAniTrans->node().MoveBy(hitAniTrans->node().up() * step);
}

void BiShouSuArrow::OnLateFrame() {
    // The rope runs from the launcher to the dart's tail.
    const Vec3 tail = node().position();
    // 0.75 at rest, from -3.75 to -3, and 5.75 with the dart at 2. The lower limit keeps the
    // rope's scale above zero.
    const float length = std::max(tail.y - ropeFrom.y, 0.01f);
    shengZi[0].SetPosition({ropeFrom.x, ropeFrom.y + length / 2, ropeFrom.z});
    shengZi[0].SetScale(Vec3{shengZi[0].localScale().x, length, shengZi[0].localScale().z});
}

void BiShouSuArrow::OnTriggerEnter(const Contact& contact) {
    Log::Info("dart entered " + contact.name);
    auto* animal = contact.other ? contact.other.TryGet<BiShouSuAni>() : nullptr;
    // One flight strikes one animal, since Strike makes out() false until the next throw.
    if (!animal || !flight.out()) return;
    if (BiShouSuManager::Ins) BiShouSuManager::Ins->piaSource->Play();
    hitAniTrans = *animal;
    animal->Die();
    const Vec3 at = animal->node().localPosition();
    // Level with the dart, so that the equal steps in OnFrame keep them together; both parents
    // stand at height 0.
    animal->node().SetLocalPosition({at.x, node().localPosition().y, 0});
    flight.Strike();
}

void BiShouSuArrow::OnCollisionEnter(const Contact& contact) {
    Log::Info("dart met " + contact.name);
    auto* animal = contact.other ? contact.other.TryGet<BiShouSuAni>() : nullptr;
    if (!animal || !flight.out()) return;
    animal->Die();
    flight.Strike();
}

void BiShouSuManager::OnCreated() { Ins = this; }

void BiShouSuManager::OnDestroyed() {
    // Another manager may have set itself here since, and its pointer must stay.
    if (Ins == this) Ins = nullptr;
    // The rig's light is shared: the next game finds it as it was.
    if (SteroController::_instance) SteroController::_instance->directionalLight.SetLocalRotation(lightBefore_);
}

void BiShouSuManager::OnStarted() {
    bgmSource->volume = FrameActions::sound_music();
    for (const Ref<AudioSource>& source : {clickSource, piaSource, sheZhongSource})
        source->volume = FrameActions::sound_sound();
    isGameOver = true;
    curLevel = 0;
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgmSource->Stop(); });

    // Below the field, looking up it; the sun falls from over the viewer's left shoulder onto the grass.
    if (QZController::ZERO) QZController::ZERO.SetPosition(kRigAt).SetEuler(kRigTurn);
    Camera& camera = *SteroController::CurrentCamera;
    camera.node().SetPosition(kRigAt).SetEuler(kRigTurn);
    camera.orthographic = false;
    camera.fieldOfView = kFieldOfView;
    if (SteroController::_instance) {
        const Node light = SteroController::_instance->directionalLight;
        // Must be read before the turn below, as OnDestroyed puts this value back.
        lightBefore_ = light.localRotation();
        light.Show().SetEuler(kSunTurn);
    }
    StartGame();
}

// Points, darts and clock start afresh from curLevel; animals still on the field and the trigger's
// state carry over.
void BiShouSuManager::StartGame() {
    bgmSource->Play();
    plan_ = LevelPlan::Of(curLevel);
    tally_ = Tally::For(plan_);
    curTargetScore = plan_.target;
    curTime = plan_.seconds;
    totalJianNum = plan_.darts;
    isGameOver = false;
    curScore = 0;
    play_.SetScore(0);
    play_.SetTarget(curTargetScore);
    ShowDarts();
    play_.RunClock(curTime, [this] { GameOver(); }).onTick.Add([this](int left) { curTime = left; });
    spawner_.Stop();
    spawner_ = Start(Spawn(plan_.animals, plan_.speed));
}

void BiShouSuManager::NextStartGame() {
    ++curLevel;
    StartGame();
}

// The first animal comes before any wait. The count outlasts the clock: 100 animals at 3 s or more
// apart take at least 300 s, against the first level's 60.
Routine BiShouSuManager::Spawn(int count, float speed) {
    while (count > 0) {
        const Node animal = Node::Instantiate(Random().Pick(aniObjList), aniParent);
        animal.Show().SetLocalPosition({kSpawnX, Random().Range(kLowestY, kHighestY), 0});
        animal.Get<BiShouSuAni>().Run(speed);
        co_await Seconds(Random().Range(kShortestWait, kLongestWait));
        --count;
    }
}

void BiShouSuManager::OnFrame() {
    if (isGameOver) return;
    const InputState& input = Input();
    const bool touching = input.PointerDown() || input.PointerHeld();
    const bool overControl = touching && EventSystem::IsOverGraphic(input.pointer());
    // Asked in every frame of play, even while the dart flies, because the trigger must see each
    // press and release.
    if (!trigger.Fire(overControl, input.PointerDown(), input.PointerUp())) return;
    if (arrowObj->isMoving() || totalJianNum <= 0) return;
    // Comes before StartMove, so with the last dart the level is already over when the dart sets
    // off.
    UpdateJianNum();
    clickSource->Play();
    arrowObj->StartMove();
}

void BiShouSuManager::UpdateJianNum() {
    const bool last = tally_.Throw();
    totalJianNum = tally_.darts;
    ShowDarts();
    if (last) GameOver();
}

void BiShouSuManager::ShowDarts() { jianNumText->text = Tr("{0}支", totalJianNum); }

// Adds the points to the score. curScore must be up to date before GameOver, which puts it in the
// message.
void BiShouSuManager::SetScore(int points) {
    const bool reached = tally_.Add(points);
    curScore = tally_.score;
    play_.SetScore(curScore);
    if (reached) GameOver();
}

void BiShouSuManager::GameOver() {
    // The first cause to arrive settles the result; a later one changes nothing.
    if (isGameOver) return;
    isGameOver = true;
    spawner_.Stop();
    play_.StopClock();
    bgmSource->Stop();
    if (!tally_.won()) return play_.GameOver(kit::Outcome::Lost, "游戏结束");
    play_.LevelWon([this] { NextStartGame(); }, "下一关",
                   Tr("游戏胜利 \n 本次得分：{0} \n 目标分数：{1}", curScore, curTargetScore));
}

void BiShouSuManager::PlayPiaSound() { piaSource->Play(); }

}  // namespace orvanta::animal_dart
