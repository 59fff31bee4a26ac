/*
 * Drifts leaves across a lane and tells whether one lies under a given place. The lane's side of
 * the river sets the direction, and each leaf gets the full or half the current disparity when it
 * is made.
 */
#include "leaves.h"

#include "games/kit/game.h"

namespace orvanta::frog_crossing {

void LotusInfo::SetSeedAndOffset(float seed, float offset) {
    speed = seed;
    node().Get<Stero2D>().offset = offset;
}

bool LotusInfo::Carries(Vec2 place) const {
    const Vec2 away = glm::abs(place - Vec2(node().position()));
    return away.x < 1 && away.y < 0.5f;
}

void LotusInfo::OnFrame() {
    const float x = node().MoveBy(Vec2{-speed * Time::delta(), 0}).position().x;
    // Only the edge ahead counts, so a leaf may start beyond the one behind it.
    if ((speed > 0 ? -x : x) > kEdge) node().Destroy();
}

float CreateLotusLeafs::speed() const {
    constexpr float kSpeed = 0.55f;
    return std::copysign(kSpeed, node().position().x);
}

void CreateLotusLeafs::FillLane() {
    // With 6 seconds between leaves the ages run 0, 6, ... 30, as 36 * 0.55 = 19.8 exceeds the
    // river's 19.2: six leaves.
    for (float age = 0; age * std::abs(speed()) < 2 * kEdge; age += lotusTime) MakeLeaf(age);
}

void CreateLotusLeafs::OnFrame() {
    if (!nextLeaf_.Tick(Time::delta(), lotusTime)) return;
    MakeLeaf(0);
}

void CreateLotusLeafs::MakeLeaf(float age) const {
    const Node leaf = AddSprite(node().Child("Leaf").At(-speed() * age, 0), "leaf").node().With<Stero2D>();
    const float share = Random().Range(0, 2) == 0 ? 1 : 0.5f;
    leaf.Add<LotusInfo>().SetSeedAndOffset(speed(), -share * QZController::changeDisPix);
}

}  // namespace orvanta::frog_crossing
