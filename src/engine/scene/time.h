#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/date_time.h"

namespace orvanta {

struct Time {
    static constexpr float kFrame = 1.f / 60;
    static constexpr float kFixedStep = 0.02f;

    /// At 0, frame hooks and input go on; fixed steps, timed waits, delayed calls, tweens and animators stop.
    static inline float scale = 1;

    /// Game seconds of this frame; inside a fixed step, that step.
    static float delta();
    static float unscaledDelta() { return kFrame; }
    /// Seconds since the start, with and without the time scale.
    static float elapsed();
    static float unscaledElapsed();
    /// Game seconds since the scene loader last called `RestartSceneClock`, as a game's template was built.
    static float sinceSceneLoad();
    static void RestartSceneClock();
    static int64_t frameCount();
    /// Frames begun since then: at 0 nothing of the scene has started yet.
    static int64_t framesSinceSceneLoad();

    /// The wall clock.
    static DateTime Now();
    /// From now on the wall clock starts at `start` and advances with the frames.
    static void UseVirtualClock(DateTime start);
};

}  // namespace orvanta
