/*
 * Queues input events and once per frame turns them into two states: the raw one, and the game's,
 * from which withheld presses are taken out. PostInput only queues; BeginInputFrame clears the
 * last frame's edges, applies events until one must wait, and then derives the game's state from
 * the raw one. Live Modals and the shell hit test decide what is withheld.
 */
#include "engine/scene/input.h"

#include <deque>
#include <set>

#include "engine/scene/internals.h"

namespace orvanta {

using namespace input_event;

/// Applies the queued events to the raw state, and derives from it what games may see.
class InputPump {
public:
    InputState raw, game;
    std::deque<InputEvent> queue;
    std::function<bool(Vec2)> shellHitTest;
    int modals = 0;

    void BeginFrame() {
        const Vec2 rawBefore = raw.pointer_;
        ForgetEdges();
        // A refused event stays at the front and holds back those behind it, so events keep their
        // order across frames.
        while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front()))
            queue.pop_front();
        raw.pointerDelta_ = raw.pointer_ - rawBefore;
        Guard();
    }

private:
    using Switches = InputState::Switches;
    using Bits = decltype(Switches::held);

    void ForgetEdges() {
        for (Switches* switches : {&raw.keys_, &raw.buttons_, &raw.pad_}) switches->down = switches->up = {};
        std::erase_if(raw.touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        // A finger that began or moved in the last frame counts as stationary until an event of
        // this frame moves it.
        for (Touch& touch : raw.touches_) touch = {touch.id, touch.position, {}, TouchPhase::Stationary, touch.finger};
        raw.wheel_ = 0;
        raw.typed_.clear();
    }

    // Each Apply returns false when its event must wait for the next frame.

    static bool Flip(Switches& switches, int index, bool down) {
        // An unknown index or a repeated state counts as applied; refusing it would block the
        // queue for good.
        if (index < 0 || index >= static_cast<int>(switches.held.size()) || switches.held[index] == down) return true;
        // With down and up of one key queued together, down sets its edge and up is refused; the
        // next frame clears that edge and applies up.
        if (switches.down[index] || switches.up[index]) return false;
        switches.held[index] = down;
        (down ? switches.down : switches.up)[index] = true;
        return true;
    }

    /// An edge keeps the pointer where it happened until the frame is over.
    bool pointerPinned() const { return raw.buttons_.down.any() || raw.buttons_.up.any(); }

    Touch* FindTouch(int id, bool finger) {
        const auto found =
            std::ranges::find_if(raw.touches_, [=](const Touch& t) { return t.id == id && t.finger == finger; });
        return found == raw.touches_.end() ? nullptr : &*found;
    }

    static void MoveTouch(Touch& touch, Vec2 to, TouchPhase phase) {
        if (to == touch.position && phase == TouchPhase::Moved) return;
        // Adds up, because several moves may arrive in one frame: from 10 to 15 to 18 gives 8.
        touch.delta += to - touch.position;
        touch.position = to;
        touch.phase = phase;
    }

    bool Apply(const KeyChange& event) { return Flip(raw.keys_, static_cast<int>(event.key), event.down); }
    bool Apply(const PadButton& event) { return Flip(raw.pad_, event.button, event.down); }

    bool Apply(const MouseMove& event) {
        if (pointerPinned()) return false;
        raw.pointer_ = event.position;
        if (Touch* touch = FindTouch(0, false)) MoveTouch(*touch, event.position, TouchPhase::Moved);
        return true;
    }

    bool Apply(const MouseButton& event) {
        if (pointerPinned()) return false;
        // The result can be dropped: with no button edge in this frame, Flip has no reason to
        // refuse.
        Flip(raw.buttons_, event.button, event.down);
        raw.pointer_ = event.position;
        if (event.button != 0) return true;
        Touch* touch = FindTouch(0, false);
        if (event.down && !touch) raw.touches_.push_back({.position = event.position});
        if (!event.down && touch) MoveTouch(*touch, event.position, TouchPhase::Ended);
        return true;
    }

    bool Apply(const Finger& event) {
        Touch* touch = FindTouch(event.id, true);
        // Began and Ended each last a whole frame, and an id can be used again only after its
        // ended touch has been erased.
        if (touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)) return false;
        if (!touch && event.action != Finger::Down) return true;
        if (event.action != Finger::Move && pointerPinned()) return false;

        if (touch) {
            MoveTouch(*touch, event.position, event.action == Finger::Up ? TouchPhase::Ended : TouchPhase::Moved);
        } else {
            raw.touches_.push_back({.id = event.id, .position = event.position, .finger = true});
            const auto free = std::ranges::find(fingerOnButton_, std::optional<int>());
            // A third finger finds no free button and is only a touch. When the first finger
            // lifts, the next new one takes button 0, even while another still holds button 1.
            if (free != fingerOnButton_.end()) *free = event.id;
        }
        for (int button = 0; button < std::ssize(fingerOnButton_); ++button) {
            if (fingerOnButton_[button] != event.id) continue;
            if (button == 0) raw.pointer_ = event.position;
            Flip(raw.buttons_, button, event.action != Finger::Up);
            if (event.action == Finger::Up) fingerOnButton_[button].reset();
        }
        return true;
    }

    bool Apply(const PadMove& event) {
        // A flick of the direction pad must last a frame, or it would be lost like any other edge.
        const int axis = static_cast<int>(event.axis);
        // With 1 and then 0 queued together, the axis reads 1 for this frame and 0 in the next.
        // This needs Clock::frame to advance between calls, or the return to rest would wait on.
        if (event.value == 0 && leftRestIn_[axis] == Clock::frame) return false;
        if (raw.axes_[axis] == 0 && event.value != 0) leftRestIn_[axis] = Clock::frame;
        raw.axes_[axis] = event.value;
        return true;
    }

    bool Apply(const Wheel& event) {
        raw.wheel_ += event.steps;
        return true;
    }

    bool Apply(const Typed& event) {
        raw.typed_ += event.text;
        raw.composition_.clear();
        return true;
    }

    bool Apply(const Composing& event) {
        raw.composition_ = event.text;
        return true;
    }

    bool Withheld(Vec2 point) const { return modals > 0 || (shellHitTest && shellHitTest(point)); }

    /// Hides the presses in `withheld` from their first edge to their last.
    static void Withhold(Switches& switches, Bits& withheld, bool newPresses) {
        // Takes in only presses that begin now, so a key held since before a modal was shown stays
        // visible, and so does its release.
        if (newPresses) withheld |= switches.down;
        const Bits released = switches.up;
        switches = {switches.held & ~withheld, switches.down & ~withheld, switches.up & ~withheld};
        // Comes after the masking, so the release is hidden as well, and the next press of the
        // same switch can be seen again.
        withheld &= ~released;
    }

    void Guard() {
        const Vec2 before = game.pointer_;
        // Starts afresh from the raw state each frame; what must stay hidden is remembered in the
        // withheld members.
        game = raw;

        bool pressWithheld = raw.buttons_.down.any() && Withheld(raw.pointer_);
        std::erase_if(game.touches_, [&](const Touch& touch) {
            const std::pair key{touch.id, touch.finger};
            if (touch.phase == TouchPhase::Began && Withheld(touch.position)) {
                withheldTouches_.insert(key);
                // The first two fingers are also buttons, so hiding a touch alone would still let
                // its press through as a button.
                pressWithheld = true;
            }
            // An ended touch is forgotten here, and erase returns 1 if it was withheld, so its end
            // stays hidden too.
            return touch.phase == TouchPhase::Ended ? withheldTouches_.erase(key) : withheldTouches_.count(key);
        });
        Withhold(game.buttons_, withheldButtons_, pressWithheld);
        Withhold(game.keys_, withheldKeys_, modals > 0);
        Withhold(game.pad_, withheldPad_, modals > 0);

        // What follows the pointer must not jump to a finger that is on the frame, not even after it has lifted.
        if (modals > 0 || withheldButtons_[0])
            pointerWithheld_ = true;
        else if (game.buttons_.down.any() || (raw.pointerDelta_ != Vec2{} && !raw.buttons_.up.any()))
            pointerWithheld_ = false;
        if (pointerWithheld_) game.pointer_ = before;
        // Measured from what the game last saw: if its pointer was kept at 10 while the raw one
        // went to 50, the frame that lets go reports 40.
        game.pointerDelta_ = game.pointer_ - before;

        // These have no edges to track and are blanked while a modal is live; an axis still tilted
        // afterwards shows again at once.
        if (modals > 0) {
            game.axes_ = {};
            game.wheel_ = 0;
            game.typed_.clear();
        }
    }

    std::array<std::optional<int>, 2> fingerOnButton_;
    std::array<int64_t, static_cast<int>(PadAxis::Count)> leftRestIn_{};
    Bits withheldKeys_, withheldButtons_, withheldPad_;
    // Keyed by id and finger together, since the mouse has id 0 and a finger may have it too.
    std::set<std::pair<int, bool>> withheldTouches_;
    bool pointerWithheld_ = false;
};

namespace {

InputPump& pump() {
    static InputPump instance;
    return instance;
}

}  // namespace

const InputState& Input() { return pump().game; }
const InputState& RawInput() { return pump().raw; }
void PostInput(InputEvent event) { pump().queue.push_back(std::move(event)); }
void SetShellHitTest(std::function<bool(Vec2)> test) { pump().shellHitTest = std::move(test); }
void BeginInputFrame() { pump().BeginFrame(); }

bool Modal::AnyShown() { return pump().modals > 0; }
// A count, not a flag, because modals may overlap: the game's input returns when the last one is
// disabled.
void Modal::OnEnabled() { ++pump().modals; }
void Modal::OnDisabled() { --pump().modals; }

}  // namespace orvanta
