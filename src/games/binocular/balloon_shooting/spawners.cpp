#include "spawners.h"

#include "engine/physics/physics_2d.h"

namespace orvanta::Games_tss_005 {
namespace {

constexpr float kBalloonSeconds = 35, kBubbleSeconds = 25;

}  // namespace

Node Spawner::Spawn(Node parent, float lifetime, float lowerBy) const {
    if (templates.empty()) return {};
    const Vec3 share{Random().Value(), Random().Value(), Random().Value()};
    const Node target = Node::Instantiate(Random().Pick(templates), parent);
    target.SetPosition(LimitBox.position() + LimitBox.localScale() * (share - 0.5f) - Vec3{0, lowerBy, 0});
    target.SetScale(target.localScale() * Random().Range(ScaleMin, ScaleMax)).Destroy(lifetime);
    return target;
}

void CreatQipao::OnFrame() {
    if ((cooldown_ -= Time::delta()) > 0) return;
    cooldown_ = Random().Range(DelayMin, DelayMax);
    if (!templates.empty()) Launch();
}

void CreatQipao::Push(Node target, Vec2 direction) const {
    if (auto* body = target.TryGet<Body2D>()) body->AddImpulse(direction * Random().Range(SpeedMin, SpeedMax));
}

void CreatQipao::Launch() { Push(Spawn({}, kBalloonSeconds), {1, 0}); }

Tss_003_CreatQipao::Tss_003_CreatQipao() {
    ScaleMin = 0.8f;
    SpeedMin = 0.4f;
    SpeedMax = 0.8f;
}

void Tss_003_CreatQipao::Launch() {
    const Node bubble = Spawn(node().parent(), kBubbleSeconds);
    bubble.Get<SpriteRenderer>().flipX = Random().Chance(0.5f);
    Push(bubble, {0, 1});
}

void CreatModel_A::CreatObj(float delay, float lifetime) {
    After(delay, [this, lifetime] { Spawn(node().parent(), lifetime, /*lowerBy=*/1); });
}

}  // namespace orvanta::Games_tss_005
