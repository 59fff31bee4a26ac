#include "engine/ui/inspection.h"

#include "engine/render/live_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"

namespace orvanta {
namespace {

bool IsDrawn(const Renderer& renderer, int layer) {
    return renderer.isOverlay() || std::ranges::any_of(LiveList<Camera>(), [&](const Camera* camera) {
               return camera->Sees(layer) && renderer.IsSeenBy(*camera);
           });
}

void AddIfVisible(std::vector<VisibleText>& texts, const TextBlock& text, Node node, const Rect& bounds) {
    const Rect rect = Intersection(ScreenRect(node, bounds), UnmaskedScreenRect(node));
    if (rect.size.x > 0) texts.push_back({text.plainText(), rect, node});
}

/// The places where a press might reach the object: its rectangle, what is drawn for it, and its position.
std::vector<Rect> PlacesOf(Node node) {
    const Vec2 kAroundPosition{20, 20};
    std::vector<Rect> places{ScreenRect(node)};
    for (const Graphic* graphic : node.FindAllInTree<Graphic>()) places.push_back(ScreenRect(graphic->node()));
    for (const SpriteRenderer* sprite : node.FindAllInTree<SpriteRenderer>())
        places.push_back(ScreenRect(sprite->node(), sprite->localBounds()));
    places.push_back(Rect::Around(LocalToScreen(node), kAroundPosition));
    return places;
}

/// What a press at the point lands on first, when that is the object or a part of it.
std::optional<PointerHit> PressReaches(Node node, Vec2 screenPoint) {
    const auto hits = EventSystem::Raycast(screenPoint);
    if (hits.empty()) return {};
    if (EventSystem::FindHandler(hits.front().node, PointerAction::Down) == node ||
        EventSystem::FindHandler(hits.front().node, PointerAction::Drag) == node)
        return hits.front();
    return {};
}

/// One of the object's places, or where that is covered in the middle, a part of it.
std::optional<ReachableControl> ReachablePart(Node node) {
    const std::vector<Rect> places = PlacesOf(node);
    const Rect open = UnmaskedScreenRect(node);
    for (int cuts : {1, 4}) {
        // Searching the parts of every place would be slow for a covered panel with many graphics.
        for (const Rect& place : std::span(places).first(cuts == 1 ? places.size() : 2)) {
            const Rect shown = Intersection(place, open);
            const Vec2 size = shown.size / static_cast<float>(cuts);
            for (int i = 0; i < cuts * cuts && size.x > 0; ++i) {
                const Rect part{shown.min + size * Vec2{i % cuts, i / cuts}, size};
                if (const auto hit = PressReaches(node, part.center())) return ReachableControl{node, part, hit->shell};
            }
        }
    }
    return {};
}

bool TakesPresses(Component& component) {
    if (const auto* control = dynamic_cast<Selectable*>(&component)) return control->usable();
    const auto* press = dynamic_cast<PressHandler*>(&component);
    const auto* drag = dynamic_cast<DragHandler*>(&component);
    if (!(press && press->takesPresses()) && !(drag && drag->takesDrags())) return false;
    // What only decorates the press of a control is switched off with it.
    const auto* control = component.node().TryGet<Selectable>();
    return !control || control->usable();
}

}  // namespace

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (const Text* text : LiveList<Text>()) {
        const Node node = text->node();
        const Canvas* canvas = text->canvas();
        if (!canvas || !canvas->live() || !canvas->sortingCanvas().live() || !IsDrawn(*canvas, node.layer())) continue;
        if (text->color.a * GroupStateOf(node).alpha > 0) AddIfVisible(texts, *text, node, text->bounds());
    }
    for (const WorldText* text : LiveList<WorldText>())
        if (text->color.a > 0 && IsDrawn(*text, text->node().layer()))
            AddIfVisible(texts, *text, text->node(), text->bounds());
    return texts;
}

std::vector<ReachableControl> ReachableControls() {
    return ReachableControls([](Node) { return true; });
}

std::vector<ReachableControl> ReachableControls(const std::function<bool(Node)>& among) {
    std::vector<Node> candidates;
    for (Component* component : World::liveComponents())
        if (TakesPresses(*component)) candidates.push_back(component->node());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::erase_if(candidates, [&among](Node node) { return !among(node); });

    std::vector<ReachableControl> controls;
    for (Node node : candidates)
        if (const auto control = ReachablePart(node)) controls.push_back(*control);
    return controls;
}

}  // namespace orvanta
