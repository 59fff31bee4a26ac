/*
 * Sleeps until the pacer's next frame, runs the frames that are due, then draws at most once per
 * pass.
 */
#include "app/main_loop.h"

#include <thread>

#include "app/boot.h"
#include "app/frame_pacer.h"
#include "engine/net/http.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

using RealTime = std::chrono::duration<double>;

/// A start that is over sooner than this shows no loading screen: drawing it would take longer than loading.
constexpr double kQuickStartSeconds = 0.15;

double Now() { return RealTime(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

void RunMainLoop() {
    Http::whileBlocking = [] {
        Window::PumpEvents();
        return !Window::quitRequested;
    };

    const double start = Now();
    FramePacer pacer(start);
    while (!QuitRequested()) {
        std::this_thread::sleep_for(RealTime(pacer.nextFrameAt() - Now()));
        Window::PumpEvents();
        for (int due = pacer.TakeDueFrames(Now()); due > 0 && !QuitRequested(); --due) World::RunFrame();
        // Time spent blocked in HTTP moves the next frame later, so the logic does not race to
        // catch up on it.
        pacer.Drop(Http::TakeBlockedSeconds());
        const bool starting = !SceneManager::mainscene_loaded && Now() - start < kQuickStartSeconds;
        // TakeDrawing comes last because it records the time: a pass skipped for another reason
        // must not count as a drawing.
        if (starting || !Window::visible() || !pacer.TakeDrawing(Now(), Graphics::targetFrameRate)) continue;
        Graphics::DrawFrame();
        Window::Present();
    }
}

}  // namespace orvanta
