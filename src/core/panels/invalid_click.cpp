/*
 * Plays a sound and jolts the object around its resting place for a moment, then puts it back.
 */
#include "core/panels/invalid_click.h"

#include "core/settings/edata.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"

namespace orvanta {

constexpr float kShakeSeconds = 0.4f;

void InValidClick::InValid() {
    // A second start would take a jolted position for the resting one.
    if (shaking_ || !live()) return;
    PlaySound("sfx/wrong", Edata::VolSound());
    rest_ = node().position();
    shaking_ = true;
    Start(Shake());
}

Routine InValidClick::Shake() {
    for (float left = kShakeSeconds; left > 0; left -= Time::delta()) {
        const Vec3 jolt{Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f), 0};
        // At time scale 0 the object holds still and the countdown waits.
        if (Time::delta() > 0) node().SetPosition(rest_ + jolt * shake_distance);
        co_await NextFrame();
    }
    Settle();
}

void InValidClick::OnDisabled() {
    StopRoutines();
    Settle();
}

void InValidClick::Settle() {
    // Clearing the flag here makes a repeated call harmless.
    if (std::exchange(shaking_, false)) node().SetPosition(rest_);
}

}  // namespace orvanta
