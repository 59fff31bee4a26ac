#pragma once

#include <deque>
#include <map>

#include "engine/anim/clip.h"

namespace orvanta {

/// Plays one of its named states at a time, the first at every showing, and changes between them by rules.
///
///     auto& animator = mole.Add<Animator>();
///     animator.State("Hidden");
///     animator.State("Up").Curve(Animated::Y, {{0, -1}, {0.3f, 0}, {2, 0}, {2.3f, -1}}).At(0.3f, open).Then("Hidden");
///     animator.State("Hit").Frames("mole_hit", 4).Then("Hidden");
///     animator.Go("Hidden", "Up").On("Open");
///     animator.Go(Animator::kAny, "Hit").On("Touch").Unless("Shielded");
///
/// Disabling it pauses it.
class Animator final : public Component {
public:
    /// A change of state, made in the first frame in which all its conditions hold.
    class Rule {
    public:
        Rule(std::string from, std::string to) : from_(std::move(from)), to_(std::move(to)) {}

        /// Uses the trigger up.
        Rule& On(std::string trigger);
        Rule& If(std::string flag) { return Above(std::move(flag), 0); }
        Rule& Unless(std::string flag) { return Below(std::move(flag), 1); }
        Rule& Above(std::string number, float limit);
        Rule& Below(std::string number, float limit);
        /// Not before the clip has played through once.
        Rule& AtEnd();

    private:
        friend class Animator;
        std::string from_, to_, trigger_;
        std::vector<std::function<bool(const Animator&)>> conditions_;
    };

    /// As the start of a rule: every state but the rule's goal. With a trigger, the goal too.
    static inline const std::string kAny;

    /// 0 or more.
    float speed = 1;
    /// Goes on at time scale 0.
    bool unscaled = false;

    /// The state of that name; made when there is none yet.
    Clip& State(std::string name);
    /// Rules are tried in the order in which they were made.
    Rule& Go(std::string from, std::string to);

    /// From its start, whose pose shows at once. Throws for an unknown name, as does `LengthOf`.
    void Play(std::string_view state);
    /// Stays set until a rule uses it.
    void SetTrigger(std::string name) { SetFlag(std::move(name), true); }
    void ResetTrigger(std::string name) { SetFlag(std::move(name), false); }
    void SetFlag(std::string name, bool value) { SetNumber(std::move(name), value ? 1 : 0); }
    void SetNumber(std::string name, float value) { parameters_[std::move(name)] = value; }
    bool flag(std::string_view name) const { return number(name) > 0; }
    float number(std::string_view name, float unset = 0) const;

    std::string_view state() const;
    float LengthOf(std::string_view state) const { return Find(state).length(); }
    /// Of the present state.
    float length() const { return LengthOf(state()); }
    /// Whether the present state has played through at least once.
    bool finished() const { return finished_; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    static void AdvanceAll();
    void Advance(float seconds);
    void FollowRules();
    /// False when a call has changed the state or stopped the animator.
    bool CallCuesDue();
    const Clip& Find(std::string_view state) const;

    std::deque<Clip> clips_;
    std::deque<Rule> rules_;
    std::map<std::string, float, std::less<>> parameters_;

    const Clip* current_ = nullptr;
    float seconds_ = 0;
    size_t nextCue_ = 0;
    bool finished_ = false;
    /// Counts the starts, so that one made by a cue or hook can be noticed.
    unsigned starts_ = 0;
};

}  // namespace orvanta
