/*
 * Turns a point on the screen into the colliders under it, for the event system. `Pick` takes
 * camera and mask from the newest live picker, gathers hits from the 2D and 3D worlds, drops
 * triggers that handle no pointer action, and reports the rest from front to back.
 */
#include "engine/physics/collider_picker.h"

#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"

namespace orvanta {
namespace {

std::vector<const ColliderPicker*> livePickers;

// Null when the picker, `defaultCamera` and the main camera all give none; `Pick` then finds
// nothing.
Camera* CameraOf(const ColliderPicker* picker) {
    if (picker && picker->camera) return picker->camera.get();
    Camera* camera = ColliderPicker::defaultCamera ? ColliderPicker::defaultCamera() : nullptr;
    return camera ? camera : Camera::Main();
}

bool LetsPointerThrough(const RayHit& hit) {
    using enum PointerAction;
    const auto handles = [&hit](PointerAction action) { return bool(EventSystem::FindHandler(hit.node, action)); };
    return hit.collider->isTrigger && std::ranges::none_of(std::array{Enter, Down, Drag, Drop, Wheel}, handles);
}

/// The smallest is in front.
auto Depth(const RayHit& hit) {
    const Renderer* renderer = hit.node.TryGet<Renderer>();
    const SortingLayer layer = renderer ? renderer->sortingLayer : SortingLayer::Default;
    // Tuples compare item by item, so layer and order count only at equal distance. Both are
    // negated to put the higher first: orders 5 and 2 become -5 and -2.
    return std::tuple(hit.distance, -static_cast<int>(layer), renderer ? -renderer->sortingOrder : 0);
}

void Pick(Vec2 screenPoint, std::vector<PointerHit>& found) {
    const ColliderPicker* picker = livePickers.empty() ? nullptr : livePickers.back();
    Camera* camera = CameraOf(picker);
    if (!camera) return;

    const Ray ray = camera->ScreenRay(screenPoint);
    const LayerMask mask = picker ? picker->mask : kAllLayers;
    std::vector<RayHit> hits = Physics2D::Pierce(ray, mask);
    std::ranges::copy(Physics3D::RaycastAll(ray, camera->farPlane, mask), std::back_inserter(hits));
    std::erase_if(hits, LetsPointerThrough);
    // Being stable, the sort leaves full ties as gathered, 2D before 3D.
    std::ranges::stable_sort(hits, {}, Depth);
    for (const RayHit& hit : hits) found.push_back({hit.node, camera});
}

}  // namespace

void ColliderPicker::Install() {
    static bool installed = false;
    if (!std::exchange(installed, true)) EventSystem::AddRaycaster(Pick);
}

void ColliderPicker::OnEnabled() { livePickers.push_back(this); }

void ColliderPicker::OnDisabled() { std::erase(livePickers, this); }

}  // namespace orvanta
