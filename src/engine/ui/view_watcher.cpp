/*
 * Checks once a frame whether the object's bounds are in view, and raises the event on the change
 * from seen to unseen. Under a canvas the bounds are compared with the screen in pixels; elsewhere
 * they are projected into each live camera that draws the object's layer.
 */
#include "engine/ui/view_watcher.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/live_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"

namespace orvanta {
namespace {

constexpr Vec2 kCorners[] = {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft};

/// Whether a rectangle of an object's space shows in a camera's view, on or in front of the camera.
bool Shows(const Camera& camera, Node node, const Rect& local) {
    // Starts inside out, so that with every corner behind the camera the test at the end fails.
    Vec2 low{INFINITY}, high{-INFINITY};
    for (Vec2 corner : kCorners) {
        const Vec3 point = camera.WorldToViewport(node.ToWorld({local.min + local.size * corner, 0}));
        if (point.z < 0) continue;
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    // The view runs from 0 to 1. Comparing extents also finds a rectangle that covers the view
    // with no corner inside it.
    return low.x <= 1 && low.y <= 1 && high.x >= 0 && high.y >= 0;
}

}  // namespace

void ViewWatcher::OnLateFrame() {
    const bool seen = InViewNow();
    // The new state is stored before listeners run.
    if (std::exchange(inView_, seen) && !seen) onLeftView();
}

bool ViewWatcher::InViewNow() const {
    const Node own = node();
    if (const Canvas* canvas = own.FindInParents<Canvas>()) {
        const Camera* camera = canvas->camera();
        const Rect view{{}, camera ? Vec2(camera->pixelSize()) : Screen::size()};
        const Rect shown = ScreenRect(own, bounds.value_or(own.rect()));
        return shown.min.x <= view.max().x && shown.min.y <= view.max().y && shown.max().x >= 0 && shown.max().y >= 0;
    }
    const auto* sprite = own.TryGet<SpriteRenderer>();
    const Rect local = bounds ? *bounds : sprite && sprite->sprite ? sprite->localBounds() : own.rect();
    return std::ranges::any_of(LiveList<Camera>(), [&](const Camera* camera) {
        return camera->Sees(own.layer()) && Shows(*camera, own, local);
    });
}

}  // namespace orvanta
