/*
 * Turns each frame's input into pointer events, for fingers first and then for the mouse. A
 * pointer raycasts once in `MoveTo`, which updates its last event and the hovered chain;
 * `SetButton` then starts, continues or releases a press from that event. A press keeps the
 * handlers found when it began, so its gesture stays with them wherever the pointer goes. Fingers
 * are forgotten when they end, while the mouse persists.
 */
#include "engine/ui/pointer_tracker.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"

namespace orvanta {
namespace {

/// A child's finger wobbles: it must travel this far before a list takes the press away from one of its buttons.
constexpr float kTakeOverInches = 0.1f;

bool Has(const std::vector<Node>& nodes, Node node) { return std::ranges::find(nodes, node) != nodes.end(); }

}  // namespace

PointerTracker::Press::Press(const PointerEvent& event, bool onShell)
    : event_(event),
      dragHandler_(EventSystem::FindHandler(event.hit, PointerAction::Drag)),
      longPressHandler_(EventSystem::FindHandler(event.hit, PointerAction::LongPress)),
      onShell_(onShell) {
    EventSystem::Select(event.hit);
    event_.delta = {};
    event_.pressPosition = event.position;
    event_.pressed = EventSystem::FindHandler(event.hit, PointerAction::Down);
    EventSystem::Deliver(event_.pressed, PointerAction::Down, event_);
}

void PointerTracker::Press::Move(const PointerEvent& now) {
    event_.delta = now.position - event_.position;
    event_.position = now.position;
    event_.hit = now.hit;
    // Position and hit are already updated here, so movement under a modal is dropped and does not
    // arrive as one jump afterwards.
    if (event_.delta == Vec2{0} || (Modal::AnyShown() && !onShell_)) return;
    if (dragHandler_ && !event_.dragged) BeginDragWhenFarEnough();
    EventSystem::Deliver(event_.dragged, PointerAction::Drag, event_);
}

void PointerTracker::Press::BeginDragWhenFarEnough() {
    const bool takesOver = event_.pressed && event_.pressed != dragHandler_;
    // The larger distance wins: at 160 dpi a take-over needs at least 16 pixels.
    const float threshold = std::max(EventSystem::dragThreshold, takesOver ? Screen::dpi * kTakeOverInches : 0);
    if (glm::distance(event_.position, event_.pressPosition) < threshold) return;
    // The pressed object gets its up now and is cleared, so the release brings it neither a second
    // up nor a click.
    if (takesOver) {
        EventSystem::Deliver(event_.pressed, PointerAction::Up, event_);
        event_.pressed = {};
    }
    event_.dragged = dragHandler_;
    EventSystem::Deliver(event_.dragged, PointerAction::BeginDrag, event_);
}

void PointerTracker::Press::Hold() {
    if (!longPressHandler_ || longPressOver_ || (Modal::AnyShown() && !onShell_)) return;
    // Moving too far ends the chance for good, even if the pointer comes back.
    if (event_.dragged || glm::distance(event_.position, event_.pressPosition) >= EventSystem::dragThreshold) {
        longPressOver_ = true;
        return;
    }
    heldSeconds_ += Time::unscaledDelta();
    // Half a frame of tolerance, so that rounding in the summed frame times does not delay the
    // event by a whole frame.
    if (heldSeconds_ < EventSystem::longPressSeconds - Time::kFrame / 2) return;
    longPressOver_ = longPressed_ = true;
    EventSystem::Deliver(longPressHandler_, PointerAction::LongPress, event_);
}

void PointerTracker::Press::Release(const PointerEvent& now) {
    // The last movement counts too: a quick flick may begin its drag only here.
    Move(now);
    // Decided before the up is delivered, as its listeners may change what lies under the pointer.
    const bool clicked = !longPressed_ && EventSystem::FindHandler(event_.hit, PointerAction::Click) == event_.pressed;
    EventSystem::Deliver(event_.pressed, PointerAction::Up, event_);
    if (clicked) EventSystem::Deliver(event_.pressed, PointerAction::Click, event_);
    if (!event_.dragged) return;
    EventSystem::Send(event_.hit, PointerAction::Drop, event_);
    EventSystem::Deliver(event_.dragged, PointerAction::EndDrag, event_);
}

void PointerTracker::Pointer::MoveTo(Vec2 position) {
    const auto hits = EventSystem::Raycast(position);
    const PointerHit top = hits.empty() ? PointerHit{} : hits.front();
    // The event is brought up to date before hovering, since enter and exit carry it.
    last.delta = position - last.position;
    last.position = position;
    last.hit = top.node;
    last.camera = top.camera;
    onShell = top.shell;
    HoverOver(top.node);
}

void PointerTracker::Pointer::HoverOver(Node node) {
    std::vector<Node> chain;
    for (; node; node = node.parent()) chain.push_back(node);
    // The new chain is stored before any event goes out. Objects in both chains hear nothing:
    // between two buttons of one panel, only the buttons are told.
    const std::vector<Node> before = std::exchange(hovered, chain);
    for (Node left : before)
        if (!Has(chain, left)) EventSystem::Deliver(left, PointerAction::Exit, last);
    for (Node reached : chain)
        if (!Has(before, reached)) EventSystem::Deliver(reached, PointerAction::Enter, last);
}

void PointerTracker::Pointer::SetButton(int button, bool began, bool held) {
    if (const auto press = presses.find(button); press != presses.end()) {
        // A button that began again while its press is still open falls through: the old press is
        // released and a new one starts below.
        if (held && !began) {
            press->second.Move(last);
            return press->second.Hold();
        }
        press->second.Release(last);
        presses.erase(press);
    }
    if (!began) return;
    PointerEvent event = last;
    event.button = button;
    presses.try_emplace(button, event, onShell);
}

void PointerTracker::Process(const InputState& input) {
    ProcessFingers(input.touches());
    ProcessMouse(input);
}

void PointerTracker::ProcessFingers(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (!touch.finger) continue;
        // Starting from the touch's own position makes the first delta zero, not a jump from the
        // corner.
        const PointerEvent first{.pointerId = touch.id, .position = touch.position};
        Pointer& finger = fingers_.try_emplace(touch.id, Pointer{.last = first}).first->second;
        finger.MoveTo(touch.position);
        finger.SetButton(0, touch.phase == TouchPhase::Began, touch.phase != TouchPhase::Ended);
        if (touch.phase != TouchPhase::Ended) continue;
        // A lifted finger is over nothing, so what it hovered must get its exit before the pointer
        // is erased.
        finger.HoverOver({});
        fingers_.erase(touch.id);
    }
}

void PointerTracker::ProcessMouse(const InputState& input) {
    const bool moved = std::exchange(lastPosition_, input.pointer()) != input.pointer();
    // While fingers are down, the pointer and its buttons are theirs.
    if (std::ranges::any_of(input.touches(), &Touch::finger)) {
        // Afterwards a resting mouse stays out of use until it moves, turns its wheel or has a
        // button pressed, so it does not hover by itself.
        mouseInUse_ = false;
        mouse_.HoverOver({});
        return;
    }
    // An open press also counts, or its release could be missed after fingers had interrupted it.
    mouseInUse_ |= moved || input.wheel() != 0 || !mouse_.presses.empty();
    for (int button = 0; button < kPointerButtons; ++button) mouseInUse_ |= input.PointerDown(button);
    if (!mouseInUse_) return;

    // Runs even when the mouse rests, because objects may move under it.
    mouse_.MoveTo(input.pointer());
    for (int button = 0; button < kPointerButtons; ++button)
        mouse_.SetButton(button, input.PointerDown(button), input.PointerHeld(button));
    if (input.wheel() == 0) return;
    PointerEvent turn = mouse_.last;
    turn.wheel = input.wheel();
    EventSystem::Send(turn.hit, PointerAction::Wheel, turn);
}

}  // namespace orvanta
