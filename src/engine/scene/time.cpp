/*
 * Turns the frame counter and the game clock into the times that other code reads; the wall clock
 * comes from the system until UseVirtualClock ties it to the frames.
 */
#include "engine/scene/time.h"

#include <chrono>

#include "engine/scene/internals.h"

namespace orvanta {
namespace {

/// Where the virtual wall clock stood at frame 0.
std::optional<DateTime> virtualOrigin;
/// Game time and frame when the present scene was loaded.
double sceneLoaded = 0;
int64_t sceneLoadedFrame = 0;

double RealSecondsElapsed() { return Clock::frame / 60.0; }

}  // namespace

// Game time is a sum of small steps, so the tolerance catches a moment missed by rounding. At
// scale 0 even a past moment does not count as reached.
bool Clock::Reached(double moment) { return Time::scale > 0 && game >= moment - 1e-4; }

float Time::delta() { return Clock::inFixedStep ? kFixedStep : kFrame * scale; }
float Time::elapsed() { return static_cast<float>(Clock::game); }
float Time::unscaledElapsed() { return static_cast<float>(RealSecondsElapsed()); }
int64_t Time::frameCount() { return Clock::frame; }
float Time::sinceSceneLoad() { return static_cast<float>(Clock::game - sceneLoaded); }
int64_t Time::framesSinceSceneLoad() { return Clock::frame - sceneLoadedFrame; }
void Time::RestartSceneClock() {
    sceneLoaded = Clock::game;
    sceneLoadedFrame = Clock::frame;
}

DateTime Time::Now() {
    if (virtualOrigin) return virtualOrigin->PlusSeconds(RealSecondsElapsed());
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count()};
}

// Dated back by the time already run: at frame 120 the origin is 2 seconds before start, so Now
// gives start at once and start plus 1 second at frame 180.
void Time::UseVirtualClock(DateTime start) { virtualOrigin = start.PlusSeconds(-RealSecondsElapsed()); }

}  // namespace orvanta
