#include "engine/anim/animator.h"

#include <stdexcept>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace orvanta {
namespace {

/// Thirty frames must make half a second, though their floats add up to a little less.
constexpr float kRounding = 1e-4f;

std::vector<Animator*> liveAnimators;

}  // namespace

Animator::Rule& Animator::Rule::On(std::string trigger) {
    trigger_ = trigger;
    return If(std::move(trigger));
}

Animator::Rule& Animator::Rule::Above(std::string number, float limit) {
    conditions_.push_back([number, limit](const Animator& animator) { return animator.number(number) > limit; });
    return *this;
}

Animator::Rule& Animator::Rule::Below(std::string number, float limit) {
    conditions_.push_back([number, limit](const Animator& animator) { return animator.number(number) < limit; });
    return *this;
}

Animator::Rule& Animator::Rule::AtEnd() {
    conditions_.push_back(&Animator::finished);
    return *this;
}

Clip& Animator::State(std::string name) {
    const auto found = std::ranges::find(clips_, name, &Clip::name);
    return found != clips_.end() ? *found : clips_.emplace_back(std::move(name), node());
}

Animator::Rule& Animator::Go(std::string from, std::string to) {
    return rules_.emplace_back(std::move(from), std::move(to));
}

void Animator::Play(std::string_view state) {
    const Clip* left = std::exchange(current_, &Find(state));
    seconds_ = 0;
    nextCue_ = 0;
    finished_ = false;
    ++starts_;
    if (live()) current_->Show(0);
    if (left && left->onExit_) Guarded(node(), left->onExit_);
}

float Animator::number(std::string_view name, float unset) const {
    const auto found = parameters_.find(name);
    return found != parameters_.end() ? found->second : unset;
}

std::string_view Animator::state() const {
    if (current_) return current_->name();
    return clips_.empty() ? std::string_view{} : clips_.front().name();
}

const Clip& Animator::Find(std::string_view state) const {
    const auto found = std::ranges::find(clips_, state, &Clip::name);
    if (found == clips_.end()) throw std::out_of_range("The animator has no state \"" + std::string(state) + '"');
    return *found;
}

void Animator::OnEnabled() {
    static bool installed = false;
    if (!std::exchange(installed, true)) World::AddSystem(World::Phase::Animation, AdvanceAll);
    liveAnimators.push_back(this);
    if (current_ || !clips_.empty()) (current_ ? *current_ : clips_.front()).Show(current_ ? seconds_ : 0);
}

void Animator::OnDisabled() {
    std::erase(liveAnimators, this);
    if (node().active()) return;
    current_ = nullptr;
    finished_ = false;
    ++starts_;
}

void Animator::AdvanceAll() {
    for (Animator* animator : std::vector(liveAnimators)) {
        const float seconds = animator->unscaled ? Time::unscaledDelta() : Time::delta();
        if (animator->live() && seconds > 0) Guarded(animator->node(), [&] { animator->Advance(seconds); });
    }
}

void Animator::Advance(float seconds) {
    if (clips_.empty()) return;
    if (!current_) Play(clips_.front().name());
    FollowRules();
    if (!current_ || !live()) return;

    const Clip& clip = *current_;
    const bool loops = clip.loops_ && clip.length() > 0 && clip.next_.empty();
    seconds_ += seconds * std::max(0.f, speed * number(clip.speedNumber_, 1));
    while (seconds_ + kRounding >= clip.length()) {
        finished_ = true;
        if (!loops) {
            seconds_ = clip.length();
            break;
        }
        if (!CallCuesDue()) return;
        seconds_ = std::max(0.f, seconds_ - clip.length());
        nextCue_ = 0;
    }
    clip.Show(seconds_);
    if (CallCuesDue() && finished_ && !clip.next_.empty()) Play(clip.next_);
}

void Animator::FollowRules() {
    for (const Rule& rule : rules_) {
        const bool applies = rule.from_ == kAny ? rule.to_ != state() || !rule.trigger_.empty() : rule.from_ == state();
        if (!applies || !std::ranges::all_of(rule.conditions_, [this](const auto& holds) { return holds(*this); }))
            continue;
        parameters_.erase(rule.trigger_);
        Play(rule.to_);
        return;
    }
}

bool Animator::CallCuesDue() {
    const unsigned starts = starts_;
    const auto undisturbed = [&] { return starts_ == starts && live(); };
    while (undisturbed() && nextCue_ < current_->cues_.size() &&
           current_->cues_[nextCue_].seconds <= seconds_ + kRounding)
        Guarded(node(), current_->cues_[nextCue_++].call);
    return undisturbed();
}

}  // namespace orvanta
