/*
 * Feeds the gaze to the event system as an extra pointer for as long as the module is enabled.
 * Each pass finds the object under the gaze, sends enter and exit by comparing with the pass
 * before, and then lets `Dwell` turn time spent looking into down, up and click. Nothing moves on
 * while the tracker is not following the eyes.
 */
#include "core/gaze/gaze_input.h"

#include "core/gaze/eye_tracer.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"

namespace orvanta {
namespace {

/// A dwell fades this much more slowly than it grows, so that a blink does not undo it.
constexpr float kFadeRate = 0.25f;

Vec2 GazePoint() { return {QZEyeTracer::tracerX, QZEyeTracer::tracerY}; }
bool Has(const std::vector<Node>& nodes, Node node) { return std::ranges::count(nodes, node) > 0; }
bool IsButton(Node node) { return node && node.TryGet<Button>(); }

void Send(const std::vector<Node>& objects, PointerAction action) {
    for (Node object : objects)
        if (object && object.active())
            EventSystem::Send(object, action, {.position = GazePoint(), .pressPosition = GazePoint(), .hit = object});
}

/// The gaze reaches what a finger would, and not the controls that lie hidden behind it.
std::vector<Node> Seen() {
    const auto hits = EventSystem::Raycast(GazePoint());
    return hits.empty() ? std::vector<Node>{} : std::vector{hits.front().node};
}

}  // namespace

void QzInputModule::OnEnabled() {
    EventSystem::SetExtraPointer([this] { Process(); });
}

void QzInputModule::OnDisabled() { EventSystem::SetExtraPointer({}); }

void QzInputModule::Process() {
    if (!QZEyeTracer::ctx.isTrace) return;
    const std::vector<Node> seen = Seen();
    std::vector<Node> left = std::exchange(lastSeen_, seen);
    // What remains was seen in the last pass and is not seen now.
    std::erase_if(left, [&seen](Node object) { return Has(seen, object); });
    Send(seen, PointerAction::Enter);
    Send(left, PointerAction::Exit);
    Dwell(seen);
}

void QzInputModule::Dwell(const std::vector<Node>& seen) {
    // Real time, because the panels that stop the game's time must still be answered.
    const float passed = Time::unscaledDelta();
    // After 0.08 s of looking, 0.1 s away costs only 0.025 s and leaves 0.055 s.
    for (auto& target : targets_) target.dwell += Has(seen, target.object) ? passed : -passed * kFadeRate;

    std::vector<Node> pressed, cancelled, fired;
    for (Node object : seen) {
        // A target whose dwell is still fading is already pressed, so a gaze that returns sends no
        // second down.
        if (std::ranges::count(targets_, object, &EyeTracerTarget::object)) continue;
        targets_.push_back({object});
        pressed.push_back(object);
    }
    // Rebuilt in each pass from the fullest button, before finished targets go, so a click still
    // shows a full ring.
    clickRingProcess = 0;
    std::erase_if(targets_, [&](const EyeTracerTarget& target) {
        if (IsButton(target.object)) clickRingProcess = std::max(clickRingProcess, Clamp01(target.dwell / t_click));
        // A new target stays at exactly 0. A fired one leaves the list, so a gaze that rests there
        // begins a new press in the next pass.
        if (target.dwell >= 0 && target.dwell < t_click) return false;
        (target.dwell < 0 ? cancelled : fired).push_back(target.object);
        return true;
    });
    // Sent after the list is settled, in a finger's order: down, up, click.
    Send(pressed, PointerAction::Down);
    Send(cancelled, PointerAction::Up);
    Send(fired, PointerAction::Up);
    Send(fired, PointerAction::Click);
}

void AnswerGazePress(Node control, std::function<void()> action) {
    control.GetOrAdd<PointerEvents>().onDown.Add([action = std::move(action)](const PointerEvent&) {
        // Tested at the press, so controls built before gaze input came on answer too.
        if (QZEyeTracer::IsUseEyeTracering) action();
    });
}

}  // namespace orvanta
