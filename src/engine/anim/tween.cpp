/*
 * Runs timed changes to nodes from one list of tweens. The building methods append steps to a
 * `State`, which copies of a `Tween` share. `AdvanceAll` then moves each live state's clock on,
 * `ShowPassAt` turns the clock into a progress for each step, and `Show` applies the eased result.
 * Calls may add steps, make tweens or end this one in mid-frame, so `alive()` is asked again after
 * them and the loops that make calls go by index.
 */
#include "engine/anim/tween.h"

#include <deque>

#include "engine/scene/time.h"

namespace orvanta {
namespace {

/// Sixty frames make a second, whatever the rounding.
constexpr float kSlack = 1e-4f;

using Apply = std::function<void(float)>;

struct Step {
    // Seconds from the beginning of the pass, not from the step before.
    float start;
    float seconds;
    /// Reads the value to start from, when the step's turn first comes.
    std::function<Apply(Node)> begin;
    // Empty until the step is first shown, then kept for all passes, so a restarted `MoveBy` of 20
    // from 100 runs from 100 to 120 again and does not creep on to 140.
    Apply apply;
    Ease ease = Ease::OutQuad;
    /// The progress last applied in this pass.
    std::optional<float> progress;
};

/// The point at a distance along straight lines through `path`, in which `reach` holds how far along each point lies.
Vec3 PointAlong(const std::vector<Vec3>& path, const std::vector<float>& reach, float distance) {
    // The first point that lies beyond the distance, so the segment before it has a length above
    // zero and the division below is sound. With `reach` 0, 5, 5, 9 and a distance of 5 this is
    // index 3, which skips the doubled point.
    const size_t end = std::ranges::upper_bound(reach, distance) - reach.begin();
    // Only a negative distance gets here, as from an ease that dips below 0.
    if (end == 0) return path.front();
    if (end == path.size()) return path.back();
    const float share = (distance - reach[end - 1]) / (reach[end] - reach[end - 1]);
    return glm::mix(path[end - 1], path[end], share);
}

}  // namespace

struct Tween::State {
    Node target;
    // A deque, because a step's call may append steps while `Show` still holds a reference to that
    // step; `push_back` on a deque leaves such references valid.
    std::deque<Step> steps;
    std::function<void()> onStart, onUpdate, onComplete;
    float duration = 0;
    bool joinNext = false;

    int passes = 1;
    Loop loop = Loop::Restart;
    bool unscaled = false;

    double time = 0;
    bool started = false;
    bool backwards = false;
    bool ended = false;

    bool alive() const { return !ended && target; }

    static auto& all() {
        // Never deleted, so no destructor takes the list down at exit while other static objects
        // may still use tweens.
        static auto& running = *new std::vector<std::shared_ptr<State>>;
        return running;
    }

    void Show(Step& step, float at) {
        // A backward pass meets a step at its end, a forward pass at its start.
        const bool reached = backwards ? at <= step.start + step.seconds : at >= step.start - kSlack;
        if (!reached || !alive()) return;
        const bool over = step.seconds <= 0 || at >= step.start + step.seconds - kSlack;
        const float progress = over ? 1 : Clamp01((at - step.start) / step.seconds);
        // Equal progress is not applied twice. A `Call` therefore runs once a pass, and a finished
        // step does not overwrite what later steps do to the same property.
        if (std::exchange(step.progress, progress) == progress) return;
        if (!step.apply) step.apply = step.begin(target);
        step.apply(Eased(step.ease, progress));
    }

    void ShowPassAt(float seconds) {
        // Backward passes go from the last step to the first and mirror the clock: 0.5 s into a
        // pass of 2 s shows the steps as at 1.5 s.
        for (size_t i = 0; i < steps.size(); ++i)
            Show(steps[backwards ? steps.size() - 1 - i : i], backwards ? duration - seconds : seconds);
        if (onUpdate && alive()) onUpdate();
    }

    void Finish() {
        if (!alive()) return;
        // Set before the call, so that `onComplete` finds the tween no longer running and cannot
        // finish it again.
        ended = true;
        if (onComplete) onComplete();
    }

    void Start() {
        if (!std::exchange(started, true) && onStart) onStart();
    }

    void Advance(float seconds) {
        Start();
        if (!alive()) return;
        time += seconds;
        const bool passOver = time >= duration - kSlack;
        // A pass that is over is shown at exactly `duration`, however far the frame overshot, so
        // the steps land on their end values.
        ShowPassAt(passOver ? duration : static_cast<float>(time));
        if (!passOver || time < duration - kSlack) return;  // a call may have added steps
        // `passes` counts the present pass too: 3 drops to 2, 1 and then 0, which ends the tween
        // after its third pass. `kForever` is tested first and so is never counted down.
        if (passes != kForever && --passes <= 0) return Finish();
        // The overshoot carries into the next pass: at 1.03 s of a 1 s pass, the next one begins
        // at 0.03 s. At most one pass ends per frame.
        time -= duration;
        backwards = loop == Loop::Yoyo && !backwards;
        // Forgets the progress but not `apply`, so every step, `Call` included, acts again in the
        // next pass.
        for (Step& step : steps) step.progress.reset();
    }
};

Tween::Tween(Node target) : state_(std::make_shared<State>(State{.target = target})) {
    if (!target) detail::ThrowEmptyHandle();
    // The list shares ownership, so a tween runs on when its maker drops the handle. An empty
    // target has thrown by now and is never listed.
    State::all().push_back(state_);
}

Tween Tween::AddStep(float seconds, std::function<Apply(Node)> begin) const {
    const bool join = std::exchange(state_->joinNext, false) && !state_->steps.empty();
    // A joined step takes the start of the last one; any other waits for the longest so far. Steps
    // of 0.1 s and 0.2 s, a joined one of 0.2 s and then a `Call` start at 0, 0.1, 0.1 and 0.3.
    const float start = join ? state_->steps.back().start : state_->duration;
    state_->steps.push_back({start, seconds, std::move(begin)});
    state_->duration = std::max(state_->duration, start + seconds);
    return *this;
}

template <class Get, class Set, class T>
Tween Tween::Change(Get get, Set set, T to, float seconds) const {
    return AddStep(seconds, [=](Node node) -> Apply {
        // At the end `to` itself is set, since the sum could miss it by a rounding error.
        // Conversion to `T` lets a Vec2 move start from a Vec3 position.
        return [=, from = T(get(node))](float t) { set(node, t == 1 ? to : from + (to - from) * t); };
    });
}

Tween Tween::Move(Vec3 to, float seconds) const {
    return Change(
        std::mem_fn(&Node::position), [](Node node, Vec3 p) { node.SetPosition(p); }, to, seconds);
}

Tween Tween::Move(Vec2 to, float seconds) const {
    return Change(
        std::mem_fn(&Node::position), [](Node node, Vec2 p) { node.SetPosition(p); }, to, seconds);
}

Tween Tween::MoveTo(Vec2 to, float seconds) const {
    return Change(
        std::mem_fn(&Node::anchoredPosition), [](Node node, Vec2 p) { node.At(p); }, to, seconds);
}

Tween Tween::MoveX(float to, float seconds) const {
    const auto get = [](Node node) { return node.anchoredPosition().x; };
    // Reads y afresh at every change, so that `MoveX` and `MoveY` can run together without undoing
    // each other.
    const auto set = [](Node node, float x) { node.At(x, node.anchoredPosition().y); };
    return Change(get, set, to, seconds);
}

Tween Tween::MoveY(float to, float seconds) const {
    const auto get = [](Node node) { return node.anchoredPosition().y; };
    const auto set = [](Node node, float y) { node.At(node.anchoredPosition().x, y); };
    return Change(get, set, to, seconds);
}

Tween Tween::MoveLocal(Vec3 to, float seconds) const {
    const auto set = [](Node node, Vec3 position) { node.SetLocalPosition(position); };
    return Change(std::mem_fn(&Node::localPosition), set, to, seconds);
}

Tween Tween::MoveBy(Vec3 offset, float seconds) const {
    return AddStep(seconds, [offset](Node node) -> Apply {
        return [=, from = node.localPosition()](float t) { node.SetLocalPosition(from + offset * t); };
    });
}

Tween Tween::Path(std::vector<Vec3> points, float seconds) const {
    return AddStep(seconds, [points = std::move(points)](Node node) -> Apply {
        std::vector<Vec3> path{node.localPosition()};
        path.insert(path.end(), points.begin(), points.end());
        // Running lengths, one for each point. With no points given it stays at {0}, and the node
        // stays where it is.
        std::vector<float> reach{0};
        for (size_t i = 1; i < path.size(); ++i) reach.push_back(reach.back() + glm::distance(path[i - 1], path[i]));
        return [=](float t) { node.SetLocalPosition(PointAlong(path, reach, t * reach.back())); };
    });
}

Tween Tween::Scale(Vec3 to, float seconds) const {
    return Change(
        std::mem_fn(&Node::localScale), [](Node node, Vec3 s) { node.SetScale(s); }, to, seconds);
}

Tween Tween::Size(Vec2 to, float seconds) const {
    return Change(
        std::mem_fn(&Node::sizeDelta), [](Node node, Vec2 s) { node.Size(s); }, to, seconds);
}

Tween Tween::Rotate(Vec3 toDegrees, float seconds) const {
    return AddStep(seconds, [to = FromEuler(toDegrees)](Node node) -> Apply {
        return [=, from = node.localRotation()](float t) { node.SetLocalRotation(glm::slerp(from, to, t)); };
    });
}

Tween Tween::RotateBy(Vec3 degrees, float seconds) const {
    return AddStep(seconds, [degrees](Node node) -> Apply {
        // Scales the angles before making a rotation of them. Half of 720 degrees is then a full
        // turn, whereas a blend between two rotations would lose whole turns.
        return [=, from = node.localRotation()](float t) { node.SetLocalRotation(from * FromEuler(degrees * t)); };
    });
}

Tween Tween::Tint(Color to, float seconds) const {
    const auto get = [](Node node) { return node.Get<Tintable>().tint(); };
    const auto set = [](Node node, Color color) { node.Get<Tintable>().SetTint(color); };
    return Change(get, set, to, seconds);
}

Tween Tween::Fade(float alpha, float seconds) const {
    const auto get = [](Node node) { return node.Get<Tintable>().tint().a; };
    const auto set = [](Node node, float a) {
        auto& tintable = node.Get<Tintable>();
        // Takes the colour of the moment, so only the opacity changes.
        tintable.SetTint(tintable.tint().WithAlpha(a));
    };
    return Change(get, set, alpha, seconds);
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> apply) const {
    return Change([from](Node) { return from; }, [apply](Node, float value) { apply(value); }, to, seconds);
}

Tween Tween::Delay(float seconds) const {
    return Value(0, 0, seconds, [](float) {});
}

Tween Tween::Call(std::function<void()> call) const {
    // With no length, the step counts as over as soon as it is reached, and its one change makes
    // the call.
    return Value(0, 0, 0, [call = std::move(call)](float) { call(); });
}

Tween Tween::And() const {
    state_->joinNext = true;
    return *this;
}

Tween Tween::With(Ease ease) const {
    // Without any step the index wraps round and `at` throws `std::out_of_range`.
    state_->steps.at(state_->steps.size() - 1).ease = ease;
    return *this;
}

Tween Tween::OnStart(std::function<void()> call) const {
    state_->onStart = std::move(call);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    state_->onUpdate = std::move(call);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    state_->onComplete = std::move(call);
    return *this;
}

Tween Tween::Loops(int passes, Loop loop) const {
    state_->passes = passes;
    state_->loop = loop;
    return *this;
}

Tween Tween::Unscaled() const {
    state_->unscaled = true;
    return *this;
}

// A default-made handle has no state and counts as not running. The building methods need a handle
// made from a node.
bool Tween::running() const { return state_ && state_->alive(); }

void Tween::Kill() const {
    if (state_) state_->ended = true;
}

void Tween::Complete() const {
    if (!running()) return;
    const auto state = state_;  // a call may assign to this handle
    state->Start();
    if (!state->alive()) return;
    // Steps not yet begun begin here in order, each from what the ones before it left. In a
    // backward pass this shows the start of the sequence.
    state->ShowPassAt(state->duration);
    state->Finish();
}

void Tween::KillAll(Node target) {
    // Only marks them; `AdvanceAll` removes them later, so a tween's own call may use this.
    for (const auto& state : State::all()) state->ended |= state->target == target;
}

Wait Tween::operator co_await() const {
    // Also turns true when the tween is killed or its target is gone, so the waiting routine is
    // not left hanging.
    return Until([tween = *this] { return !tween.running(); });
}

void Tween::AdvanceAll() {
    auto& all = State::all();
    // The count is taken beforehand: tweens made by a call join the list but first advance in the
    // next frame.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        State& state = *all[i];
        const float seconds = state.unscaled ? Time::unscaledDelta() : Time::delta();
        if (state.alive() && seconds > 0) Guarded(state.target, [&] { state.Advance(seconds); });
    }
    std::erase_if(all, [](const auto& state) {
        if (state->alive()) return false;
        *state = {.ended = true};  // its calls may hold handles to it
        return true;
    });
}

}  // namespace orvanta
