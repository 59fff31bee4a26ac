/*
 * Moves the blade with the pointer and cuts in two ways: a ray under the finger, and a collider on
 * the blade that reports contacts. Both end in the same calls on the fruit, bomb or power-up that
 * was hit. `positionQueue` holds the blade's last few positions, from which come the direction of
 * a cut and the test for a swipe's sound.
 */
#include "fruit_game.h"

#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/event_system.h"
#include "games/kit/game.h"

namespace orvanta::fruit_slice {

// The blade

void TouchSlicer::OnCreated() {
    currentSlicer = this;
    // Starts full, so the first swipe sound needs 0.25 seconds of holding.
    swordSwipeCounter = minimumTimeBetweenSwipes;
    sliceColliderParent = node().ChildAt(0);
    sliceColliderParent.Hide();
}

Vec3 TouchSlicer::GetSlicerDirection() const {
    // The front is the oldest position kept, so the direction spans several frames and not just
    // the last small step.
    return positionQueue.empty() ? Vec3{0} : node().position() - positionQueue.front();
}

int TouchSlicer::CutClassNow() const {
    const Vec3 d = GetSlicerDirection();
    return CutClass(d.x, d.y);
}

void TouchSlicer::OnFrame() {
    const auto& input = Input();
    if (input.PointerDown(0)) {
        fingerPos = input.pointer();
        Grab();
    } else if (input.PointerHeld(0)) {
        fingerPos = input.pointer();
        Grab();
        SwipeSoundCheck();
    } else if (input.PointerUp(0)) {
        Release();
    }
    // Dropping one before adding one keeps at most `maxQueueSize` positions, 5 by default.
    if (static_cast<int>(positionQueue.size()) >= maxQueueSize) positionQueue.pop_front();
    positionQueue.push_back(node().position());
    // Worked out after `Grab` has run, so the blade's node takes this point in the next frame,
    // while `RayTest` uses `fingerPos` at once.
    if (GameController* game = GameController::Instance)
        if (const auto world = game->stage->OnPlane(fingerPos, {0, 0, 0}, {0, 0, 1})) newVec = Vec2{*world};
}

void TouchSlicer::Grab() {
    node().SetPosition(Vec3{newVec, 0});
    if (auto* trail = node().TryGet<TrailRenderer>()) trail->emitting = true;
    // `Grab` runs in each held frame; the name keeps a second call from being queued while one is
    // pending.
    if (useColliderAndRaycast && !HasCall("blade"))
        After(
            0.0125f, [this] { sliceColliderParent.Show(); }, "blade");
    // While a control is selected, or the press is on a button of the frame or of the game, only the blade cuts.
    if (!EventSystem::selected() && !EventSystem::IsOverGraphic(fingerPos)) RayTest();
}

void TouchSlicer::Release() {
    if (auto* trail = node().TryGet<TrailRenderer>()) trail->emitting = false;
    if (!useColliderAndRaycast) return;
    // Without this a tap shorter than the delay would show the collider after the finger has
    // lifted.
    CancelCalls();
    sliceColliderParent.Hide();
}

void TouchSlicer::RayTest() {
    GameController* game = GameController::Instance;
    if (!game) return;
    const auto hit = game->stage->Pick(fingerPos, MaskOf(kSliceable));
    // Hidden objects are passed over, as the pools keep their spare copies hidden.
    if (!hit || !hit->node.active()) return;
    if (hit->node.tag() == kFruitTag) {
        if (auto* fruit = hit->node.TryGet<DestroyFruit>()) fruit->CutFruit(CutClassNow());
    } else if (auto* other = hit->node.TryGet<DestroyBombOrPowerUp>()) {
        other->ActivateDestructionPerObjecType();
    }
}

void TouchSlicer::OnTriggerEnter(const Contact& contact) {
    const Node other = contact.other;
    if (!other || !other.active()) return;
    if (other.tag() == kFruitTag) {
        if (auto* fruit = other.TryGet<DestroyFruit>()) fruit->CutFruit(CutClassNow());
    } else if (other.tag() == kBombOrPowerUpTag) {
        if (auto* bomb = other.TryGet<DestroyBombOrPowerUp>()) bomb->ActivateDestructionPerObjecType();
    }
}

void TouchSlicer::SwipeSoundCheck() {
    // Runs down only while the pointer is held, since only that branch of `OnFrame` calls this.
    swordSwipeCounter -= Time::delta();
    if (positionQueue.empty()) return;
    if (glm::distance(node().position(), positionQueue.front()) > minimumSliceDistanceForAudio &&
        swordSwipeCounter <= 0) {
        kit::PlayEffect(Random().Range(0, 2) == 0 ? "swish" : "swoosh");
        swordSwipeCounter = minimumTimeBetweenSwipes;
    }
}

}  // namespace orvanta::fruit_slice
