/*
 * Runs routines and delayed calls for components. Start takes a routine at once to its first wait;
 * Suspend notes the phase it waits for, and ResumeRoutines takes it further when that phase comes
 * round and its condition holds. Delayed calls lie in a second list, which MakeDueCalls checks
 * against game time. Stopping and cancelling leave the entries in place, and Sweep erases the dead
 * ones when a frame finishes, so the lists keep their order while they are walked.
 */
#include "engine/scene/internals.h"
#include "engine/scene/time.h"

namespace orvanta {

struct detail::RunningRoutine {
    RunningRoutine(Component& component, Routine started)
        : owner(component), epoch(Lifecycle::routineEpoch(component)), routine(std::move(started)) {
        // The promise holds a plain pointer to this object, so the object must stay at one
        // address; the list therefore holds shared pointers and not the objects.
        routine.coroutine_.promise().running = this;
        next = routine.coroutine_;
    }

    bool alive() const { return !ended && owner && Lifecycle::routineEpoch(*owner) == epoch; }

    /// Runs to the next wait, through any nested routines that start or end on the way.
    void Resume() {
        // Taken before the loop, because the routine may destroy its owner and a fault still needs
        // a place to be reported under.
        const Node where = owner->node();
        while (!waiting && next) std::exchange(next, {}).resume();
        if (!routine.coroutine_.done()) return;
        ended = true;
        Guarded(where, [this] { routine.await_resume(); });
    }

    Ref<Component> owner;
    uint32_t epoch;
    Routine routine;
    bool ended = false;

    std::coroutine_handle<> next;
    bool waiting = false;
    WakePhase phase = WakePhase::Frame;
    int64_t waitingSince = 0;
    std::function<bool()> ready;
};

namespace {

using detail::RunningRoutine;
using detail::WakePhase;

struct DelayedCall {
    std::optional<Ref<Component>> owner;
    double due;
    std::optional<float> period;
    std::function<void()> call;
    std::string name;
    bool ended = false;

    bool alive() const { return !ended && (!owner || *owner); }
    bool BelongsTo(const Component& component) const { return !ended && owner && owner->get() == &component; }
};

// Never destroyed: what a routine holds may need other statics to die.
auto& routines = *new std::vector<std::shared_ptr<RunningRoutine>>;
auto& calls = *new std::vector<std::shared_ptr<DelayedCall>>;

void Schedule(DelayedCall call) { calls.push_back(std::make_shared<DelayedCall>(std::move(call))); }

template <class List>
void EraseEnded(List& list) {
    // Destructors may start something new, so they run only once the list is in order again.
    List ended;
    // emplace_back yields the stored pointer, which is not null and so counts as true: the item
    // moves over to the second list and leaves this one.
    std::erase_if(list, [&ended](const auto& item) { return !item->alive() && ended.emplace_back(item); });
}

}  // namespace

// The awaiting coroutine goes next in the loop of Resume. The outermost routine has no caller, so
// next stays empty and the loop ends.
void detail::PromiseBase::ReturnToCaller::await_suspend(std::coroutine_handle<>) noexcept {
    promise.running->next = promise.caller;
}

void detail::ContinueWith(RunningRoutine& running, std::coroutine_handle<> next) { running.next = next; }

void detail::Suspend(RunningRoutine& running, std::coroutine_handle<> waiting, WakePhase phase,
                     std::function<bool()> ready) {
    running.next = waiting;
    running.waiting = true;
    running.phase = phase;
    running.waitingSince = Clock::frame;
    running.ready = std::move(ready);
}

Wait Seconds(float seconds) {
    return Until([due = Clock::game + seconds] { return Clock::Reached(due); });
}

Wait RealSeconds(float seconds) {
    // The small allowance absorbs rounding: 0.1f * 60.0 is slightly above 6, and without it the
    // wait would take 7 frames.
    return Until([due = Clock::frame + seconds * 60.0 - 1e-3] { return Clock::frame >= due; });
}

Wait NextFrame() { return Wait(WakePhase::Frame); }
Wait NextFixedStep() { return Wait(WakePhase::FixedStep); }
Wait EndOfFrame() { return Wait(WakePhase::EndOfFrame); }
Wait Until(std::function<bool()> ready) { return Wait(WakePhase::Frame, std::move(ready)); }

bool RoutineHandle::running() const {
    const auto routine = routine_.lock();
    return routine && routine->alive();
}

void RoutineHandle::Stop() const {
    if (const auto routine = routine_.lock()) routine->ended = true;
}

RoutineHandle Component::Start(Routine routine) {
    if (!handle_.get() || !node_.active()) return {};
    // A copy of the pointer, since the routine may start others and so reallocate the list.
    const auto running = routines.emplace_back(std::make_shared<RunningRoutine>(*this, std::move(routine)));
    running->Resume();
    return RoutineHandle(running);
}

// Routines started under the old number are dead from here on; one started afterwards takes the
// new number and lives.
void Component::StopRoutines() { ++routineEpoch_; }

void Component::After(float seconds, std::function<void()> call, std::string name) {
    Schedule({this, Clock::game + seconds, std::nullopt, std::move(call), std::move(name)});
}

void Component::Every(float firstSeconds, float periodSeconds, std::function<void()> call, std::string name) {
    Schedule({this, Clock::game + firstSeconds, periodSeconds, std::move(call), std::move(name)});
}

void Component::CancelCalls() {
    for (const auto& call : calls) call->ended |= call->BelongsTo(*this);
}

void Component::CancelCalls(std::string_view name) {
    for (const auto& call : calls) call->ended |= call->BelongsTo(*this) && call->name == name;
}

bool Component::HasCall(std::string_view name) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return call->BelongsTo(*this) && call->name == name; });
}

void Scheduler::ResumeRoutines(WakePhase phase) {
    // Counted beforehand, so a routine started during this pass is not visited by it, and indexed,
    // since starting one may reallocate the list.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (!routine.alive() || routine.phase != phase) continue;
        // A routine that began to wait in a frame hook of frame 7 goes on in frame 8, not later in
        // frame 7.
        if (phase == WakePhase::Frame && routine.waitingSince == Clock::frame) continue;
        Guarded(routine.owner->node(), [&routine] {
            if (routine.ready && !routine.ready()) return;
            routine.waiting = false;
            routine.Resume();
        });
    }
}

void Scheduler::MakeDueCalls() {
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& call = *calls[i];
        if (!call.alive() || !Clock::Reached(call.due)) continue;
        // Settled before the call, which may cancel itself. The next moment counts from the last
        // due time, so lateness does not add up: 0.5 with period 0.5 becomes 1.0.
        call.due += call.period.value_or(0);
        call.ended = !call.period;
        Guarded(call.owner ? (*call.owner)->node() : Node{}, call.call);
    }
}

void Scheduler::CallAt(double moment, std::function<void()> call) {
    Schedule({std::nullopt, moment, std::nullopt, std::move(call)});
}

void Scheduler::Sweep() {
    EraseEnded(routines);
    EraseEnded(calls);
}

void Scheduler::DropCalls() {
    for (const auto& call : calls) call->ended = true;
}

}  // namespace orvanta
