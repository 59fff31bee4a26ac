/*
 * Finds what lies under a screen point and brings pointer events to the components that want them.
 * A point becomes a list of hits, front to back; an action then climbs from a node to the nearest
 * one with a component that takes it, and goes to every such component there. The raycasters, the
 * extra pointer and the selection are shared by the whole program. `Install` connects all this to
 * the input phase, where one tracker processes the raw input of each frame.
 */
#include "engine/ui/event_system.h"

#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_tracker.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/selectable.h"

namespace orvanta {
namespace {

std::vector<EventSystem::Raycaster> raycasters;
std::function<void()> extraPointer;
Ref<Selectable> selection;

// The point must lie in the graphic's rectangle on its own plane, and also in what the masks leave
// visible on screen. `PlanePoint` may give no point, so that is tested before it is used.
bool IsHit(const Graphic& graphic, const Ray& ray, Vec2 screenPoint) {
    if (!graphic.raycastTarget) return false;
    const Node node = graphic.node();
    const auto point = PlanePoint(node, ray);
    // The graphic's own canvas may be one inside the canvas that draws it, so its switch is asked
    // here as well.
    return point && node.rect().Contains(*point) && graphic.canvas()->takesRaycasts &&
           GroupStateOf(node).blocksRaycasts && UnmaskedScreenRect(node).Contains(screenPoint);
}

std::vector<PointerHit> GraphicsAt(Vec2 screenPoint) {
    std::vector<PointerHit> hits;
    for (const Canvas* canvas : Canvas::FrontToBack()) {
        if (!canvas->takesRaycasts) continue;
        Camera* camera = canvas->camera();
        // Each canvas needs its own ray, as their cameras may differ; an overlay has none.
        const Ray ray = SightRay(camera, screenPoint);
        const auto& graphics = canvas->graphics();
        // A canvas lists its graphics back to front, so going backwards puts the foremost hit
        // first.
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic)
            if (IsHit(**graphic, ray, screenPoint))
                hits.push_back({(*graphic)->node(), camera, (*graphic)->canvas()->isShell()});
    }
    return hits;
}

template <class Handler>
using Hook = void (Handler::*)(const PointerEvent&);

// Handlers can decline a kind of event at run time; such a component is passed over as if it
// lacked the interface, and the search goes on upwards.
bool Wants(const PressHandler& handler) { return handler.takesPresses(); }
bool Wants(const DragHandler& handler) { return handler.takesDrags(); }
bool Wants(const DropHandler& handler) { return handler.takesDrops(); }
bool Wants(const HoverHandler&) { return true; }
bool Wants(const WheelHandler&) { return true; }
bool Wants(const LongPressHandler& handler) { return handler.takesLongPresses(); }

/// The component's call for a hook; empty when it does not take such events.
template <class Handler>
std::function<void(const PointerEvent&)> Bind(Component& component, Hook<Handler> hook) {
    // The cast gives null for a component without this interface, so any component can be asked.
    auto* handler = component.live() ? dynamic_cast<Handler*>(&component) : nullptr;
    if (!handler || !Wants(*handler)) return {};
    // The call holds a plain pointer to the handler, so it must be used at once and not kept.
    return std::bind_front(hook, handler);
}

std::function<void(const PointerEvent&)> Bind(Component& component, PointerAction action) {
    switch (action) {
        case PointerAction::Enter: return Bind(component, &HoverHandler::OnPointerEnter);
        case PointerAction::Exit: return Bind(component, &HoverHandler::OnPointerExit);
        case PointerAction::Down: return Bind(component, &PressHandler::OnPointerDown);
        case PointerAction::Up: return Bind(component, &PressHandler::OnPointerUp);
        case PointerAction::Click: return Bind(component, &PressHandler::OnPointerClick);
        case PointerAction::BeginDrag: return Bind(component, &DragHandler::OnBeginDrag);
        case PointerAction::Drag: return Bind(component, &DragHandler::OnDrag);
        case PointerAction::EndDrag: return Bind(component, &DragHandler::OnEndDrag);
        case PointerAction::Drop: return Bind(component, &DropHandler::OnDrop);
        case PointerAction::Wheel: return Bind(component, &WheelHandler::OnWheel);
        case PointerAction::LongPress: return Bind(component, &LongPressHandler::OnLongPress);
    }
    return {};
}

}  // namespace

std::vector<PointerHit> EventSystem::Raycast(Vec2 screenPoint) {
    std::vector<PointerHit> hits = GraphicsAt(screenPoint);
    // While a modal is shown, hits outside the shell are dropped and the added raycasters are not
    // asked at all. Otherwise they run in the order in which they were added, after the graphics.
    if (Modal::AnyShown()) {
        std::erase_if(hits, [](const PointerHit& hit) { return !hit.shell; });
    } else {
        for (const Raycaster& raycaster : raycasters) raycaster(screenPoint, hits);
    }
    return hits;
}

// Looks at graphics alone: neither the added raycasters nor a shown modal change the answer.
bool EventSystem::IsOverGraphic(Vec2 screenPoint) { return !GraphicsAt(screenPoint).empty(); }

// The start node counts too. A press on a button's label, for example, climbs to the button if
// nothing on the label takes it. Null when no node up to the root does.
Node EventSystem::FindHandler(Node start, PointerAction action) {
    for (Node node = start; node; node = node.parent())
        for (Component* component : node.components())
            if (Bind(*component, action)) return node;
    return {};
}

void EventSystem::Deliver(Node node, PointerAction action, const PointerEvent& event) {
    if (!node) return;
    const auto components = node.components();
    // A handler may add, remove or destroy the others.
    for (const auto& component : std::vector<Ref<Component>>(components.begin(), components.end())) {
        // The copied references turn null when an earlier handler destroys their component. `Bind`
        // is also asked anew for each, so one that was switched off meanwhile gets nothing.
        if (!component) continue;
        if (const auto call = Bind(*component, action)) Guarded(node, [&] { call(event); });
    }
}

// Returns the node that took the event; without one, nothing is delivered and the result is null.
Node EventSystem::Send(Node start, PointerAction action, const PointerEvent& event) {
    const Node handler = FindHandler(start, action);
    Deliver(handler, action, event);
    return handler;
}

// An inactive object is not reported but stays stored, so it counts as selected again once it is
// active.
Node EventSystem::selected() { return selection && selection->node().active() ? selection->node() : Node{}; }

// Takes the nearest selectable on or above the hit; a null hit clears the selection.
void EventSystem::Select(Node hit) { selection = hit ? hit.FindInParents<Selectable>() : nullptr; }

void EventSystem::AddRaycaster(Raycaster raycaster) {
    Install();
    raycasters.push_back(std::move(raycaster));
}

void EventSystem::SetExtraPointer(std::function<void()> process) {
    Install();
    extraPointer = std::move(process);
}

void EventSystem::Install() {
    static bool installed = false;
    // The flag is set before anything is registered, so further calls, also those from the two
    // functions above, add no second tracker.
    if (std::exchange(installed, true)) return;
    SetShellHitTest([](Vec2 screenPoint) {
        const auto hits = GraphicsAt(screenPoint);
        // Only the foremost graphic decides: a shell canvas behind a game's graphic does not claim
        // the point.
        return !hits.empty() && hits.front().shell;
    });
    World::AddSystem(World::Phase::Input, [] {
        // Static, so that a press or drag can last over many frames.
        static PointerTracker tracker;
        tracker.Process(RawInput());
        // Calls a copy, so the function may replace or clear `extraPointer` while it runs.
        if (const auto process = extraPointer) Guarded({}, process);
    });
}

}  // namespace orvanta
