#pragma once

#include "engine/scene/event.h"
#include "fish.h"

namespace orvanta::fishing_by_type {

/// The boat that follows the pointer or the stick, and its hook, which rests at the boat's origin.
class Fisher : public Component {
public:
    /// `sea` holds the swimming fish, and `bait` those on the hook.
    Node sea, hook, line, bait;
    Event<int> onCatch;

    /// Takes the hook in and lets it drop again.
    void CastAfresh();
    bool resting() const { return !casting_; }

private:
    static constexpr float kHookSpeed = 300;

    void OnFrame() override;
    void Steer();
    void MoveHook();
    void SetDepth(float depth);
    void TakeIn();
    void TryCatch();

    bool casting_ = false;
    /// The hook takes the next fish that it touches.
    bool armed_ = false;
    /// Positive is down.
    float hookSpeed_ = kHookSpeed;
};

}  // namespace orvanta::fishing_by_type
