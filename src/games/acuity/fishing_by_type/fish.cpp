/*
 * Gives a fish its type, side and speed, then moves it each frame until it has passed the far edge
 * or is hung on the hook. The sign of `moveSpeed` carries the direction throughout.
 */
#include "fish.h"

namespace orvanta::fishing_by_type {
namespace {

constexpr Vec2 kBornLeft{-1040, -60}, kBornRight{1040, -260};
constexpr float kEdge = 1100;

}  // namespace

void Fish::Build(Node node) {
    auto& fish = node.Add<Fish>();
    const bool fromRight = Random().Chance(0.5f);
    fish.fishType = Random().Index(kFishTypes);
    node.Size(100, 70).At((fromRight ? kBornRight : kBornLeft) + Vec2{0, Random().Range(0.f, 50.f)});
    fish.moveSpeed = Random().Range(100.f, 200.f) * (fromRight ? -1 : 1);
    const Node body = widgets::Picture(node, "Body", kFishTypes[fish.fishType].sprite, {0, 0, 124, 124}).node();
    body.SetScale(Vec2{fromRight ? 1 : -1, 1});  // the pictures face left
}

void Fish::OnFrame() {
    node().At(node().anchoredPosition() + Vec2{moveSpeed * Time::delta(), 0});
    // Fish are born at 1040, inside this edge at 1100, so a new one is not removed at once.
    if (std::abs(node().anchoredPosition().x) > kEdge) node().Destroy();
}

void Fish::HangOn(Node hook) {
    // Without this `OnFrame` would go on moving the fish along the hook.
    SetEnabled(false);
    // The two directions are mirror pictures, so opposite turns point both heads the same way.
    node().SetParent(hook).At(0, 0).SetAngle(moveSpeed < 0 ? -90 : 90);
}

}  // namespace orvanta::fishing_by_type
