/*
 * Sets how long targets live and how they are sent off. CreatQipao and its subclass push each
 * target as it is spawned, whereas CreatModel_A spawns only when CreatObj asks for it and leaves
 * the motion to the target.
 */
#include "spawners.h"

#include "engine/physics/physics_2d.h"
#include "games/kit/game.h"

namespace orvanta::Games_tss_005 {
namespace {

constexpr float kBalloonSeconds = 35, kBubbleSeconds = 25, kHatBalloonSeconds = 10;

}  // namespace

CreatQipao::CreatQipao() {
    lifetime = kBalloonSeconds;
    // Launch is virtual and is called at each spawn, long after construction, so a subclass's own
    // version runs.
    onSpawned.Add([this](Node target) { Launch(target); });
}

void CreatQipao::Push(Node target, Vec2 direction) const {
    if (auto* body = target.TryGet<Body2D>()) body->AddImpulse(direction * Random().Range(SpeedMin, SpeedMax));
}

Tss_003_CreatQipao::Tss_003_CreatQipao() {
    lifetime = kBubbleSeconds;
    scaleMin = 0.8f;
    SpeedMin = 0.4f;
    SpeedMax = 0.8f;
}

void Tss_003_CreatQipao::Launch(Node bubble) {
    bubble.Get<SpriteRenderer>().flipX = Random().Chance(0.5f);
    Push(bubble, {0, 1});
}

CreatModel_A::CreatModel_A() {
    waves = false;
    lifetime = kHatBalloonSeconds;
}

void CreatModel_A::CreatObj(float delay) {
    After(delay, [this] { Spawn(/*lowerBy=*/1); });
}

}  // namespace orvanta::Games_tss_005
