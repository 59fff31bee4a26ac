/*
 * Owns one run of the application: it prepares a data folder, boots with a fixed seed and a
 * virtual clock, and then moves time on frame by frame. Input is posted to the engine's queue and
 * followed by a frame, so a command has been through one when it returns. Stepping and input go
 * through `RunFrame`, which waits for requests between frames, while `Settle` runs the timed frame
 * itself to watch the requests. `Boot` must come before stepping or input.
 */
#include "tools/drive/driver.h"

#include <chrono>

#include <cstdlib>

#include "app/boot.h"
#include "core/deployment.h"
#include "core/startup/loading.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "engine/video/video_player.h"
#include "tools/server/stand_in_server.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

constexpr float kDefaultDpi = 160;
/// A routine sends its next request within this many frames of the last one's answer.
constexpr int kQuietFrames = 6;

int FramesIn(float seconds) { return RoundToInt(seconds / Time::kFrame); }

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "orvanta-XXXXXX";
    if (!mkdtemp(pattern.data())) throw DriveError("Cannot make the folder " + pattern);
    return pattern;
}

/// The date is the real one, because the server has a calendar too.
DateTime ThisMorning() { return *DateTime::Parse(Time::Now().Format("%Y-%m-%d 09:00:00")); }

}  // namespace

Driver::Driver() : temporaryData_(MakeTemporaryFolder()) { SetDataFolder(temporaryData_); }

Driver::~Driver() {
    if (booted_) ShutDown();
    std::error_code ignored;
    std::filesystem::remove_all(temporaryData_, ignored);
}

StandInServer& Driver::server() {
    if (!server_) server_ = std::make_unique<StandInServer>();
    return *server_;
}

void Driver::Boot() {
    static bool bootedInThisProcess = false;
    // The flag is set before anything can fail, so a boot that threw also uses up the process's
    // one chance.
    if (std::exchange(bootedInThisProcess, true))
        throw DriveError("The application can boot only once in a process; run the tests through ctest");

    // The seed, clock, credentials and browser below are all replaced before the application
    // boots, so that its start already runs on them.
    if (options.server.empty()) options.server = server().url();
    Deployment::dpi = kDefaultDpi;
    VideoPlayer::followsFrames = true;
    SeedRandom(seed);
    Time::UseVirtualClock(ThisMorning());
    ReplaceCredentials(std::make_unique<MemoryCredentialStore>());
    Application::browser = [](const std::string& url) { Log::Info("Browser: " + url); };

    orvanta::Boot(options, Surface::OffScreen);
    // Set before the wait for the main scene: if that wait throws, the destructor still shuts the
    // application down.
    booted_ = true;
    if (!options.holo.empty()) return StepFrames();
    const auto waitsForUser = [] {
        return Loading::_Instance->canvasInit.active() ||
               (SceneManager::mainscene_loaded && !Loading::_Instance->isLoading);
    };
    if (!StepUntil(waitsForUser))
        throw DriveError(fmt::format("The main scene did not come up. On screen: {}", fmt::join(Texts(), " | ")));
    Settle();
}

void Driver::RunFrame() {
    if (!booted_) throw DriveError("The application has not been booted");
    if (QuitRequested()) return;
    TimedFrame();
    // The wait stands outside the timed part, so a slow answer does not lengthen the measured
    // frame.
    if (waitsForRequests && Http::inFlight() > 0) Http::WaitUntilIdle();
}

void Driver::TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    World::RunFrame();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    longestFrameMs_ = std::max(longestFrameMs_, ms);
}

void Driver::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

void Driver::Step(float seconds, bool draw) {
    // Zero seconds run no frame at all. A request to quit ends the loop early, even within a long
    // step.
    for (int left = FramesIn(seconds); left > 0 && !QuitRequested(); --left) {
        RunFrame();
        if (!draw) continue;
        Graphics::DrawFrame();
        Graphics::Finish();
    }
}

bool Driver::StepUntil(const std::function<bool()>& done, float maxSeconds) {
    // The condition is asked once more after the last frame, so success on that frame still
    // counts. With no time given it is asked once and no frame runs.
    for (int left = FramesIn(maxSeconds); !done(); --left) {
        if (left <= 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::Settle() {
    for (int quiet = 0; quiet < kQuietFrames && !QuitRequested();) {
        TimedFrame();
        // `RunFrame` would wait for the requests itself and hide that there were any, hence the
        // bare timed frame above. A request in flight after the fourth quiet frame sets the count
        // back to 0, and six more quiet frames are needed. With `waitsForRequests` off, this is
        // simply six frames.
        quiet = waitsForRequests && Http::inFlight() > 0 ? 0 : quiet + 1;
        if (quiet == 0) Http::WaitUntilIdle();
    }
}

void Driver::Send(InputEvent event) {
    PostInput(std::move(event));
    RunFrame();
}

void Driver::PointerDown(Vec2 point, int button) {
    // The move shares a frame with the press, so the pointer is already at the point when the
    // button goes down.
    PostInput(input_event::MouseMove{point});
    Send(input_event::MouseButton{button, true, point});
}

void Driver::PointerMove(Vec2 point) { Send(input_event::MouseMove{point}); }

void Driver::PointerUp(Vec2 point, int button) { Send(input_event::MouseButton{button, false, point}); }

void Driver::Tap(Vec2 point) {
    PointerDown(point);
    PointerUp(point);
}

void Driver::Tap(std::string_view control) {
    const std::string_view controls[] = {control};
    if (const auto found = FindFirstControl(controls)) return Tap(*found);
    std::vector<std::string> others;
    for (const ReachableControl& reachable : ReachableControls()) others.push_back(reachable.node.path());
    throw DriveError(fmt::format("No press reaches \"{}\". Within reach: {}", control, fmt::join(others, ", ")));
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least one move is made, however short the time. With 4 frames the moves lie at 0.25, 0.5,
    // 0.75 and 1 of the way, so the last one reaches the target before the release.
    const int frames = std::max(FramesIn(seconds), 1);
    PointerDown(from);
    for (int frame = 1; frame <= frames; ++frame) PointerMove(Lerp(from, to, static_cast<float>(frame) / frames));
    PointerUp(to);
}

// Even with no seconds, the key is down for one frame, because each `Send` runs its own.
void Driver::PressKey(Key key, float seconds) {
    Send(input_event::KeyChange{key, true});
    Step(seconds);
    Send(input_event::KeyChange{key, false});
}

void Driver::Pad(int button, float seconds) {
    Send(input_event::PadButton{button, true});
    Step(seconds);
    Send(input_event::PadButton{button, false});
}

void Driver::PadAxisTo(PadAxis axis, float value) { Send(input_event::PadMove{axis, value}); }

void Driver::Type(std::string text) { Send(input_event::Typed{std::move(text)}); }

}  // namespace orvanta
