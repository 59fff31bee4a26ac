#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/render/bitmap.h"
#include "engine/scene/input.h"
#include "engine/ui/inspection.h"
#include "treatment/scene_info.h"

namespace orvanta {

class StandInServer;

/// A command that cannot be done.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the real application off screen, silent and on a virtual clock, and gives it input as a person would. The same
/// seed and commands give the same pictures. The application's state is static, so a process can boot only once.
///
/// Screen points are the engine's: pixels from the bottom left. Whatever cannot be done throws `DriveError`.
class Driver {
public:
    struct ListedScene {
        std::string name;
        std::vector<int> stages;
        SceneType type;
        std::string folder;
    };

    /// Read by `Boot`. Without `data` it uses a fresh temporary folder, and without `server` the stand-in.
    Options options{.size = Int2{1920, 1080}};
    uint64_t seed = 1;
    /// Requests in flight are waited for between frames. Switch it off to see what happens meanwhile.
    bool waitsForRequests = true;

    Driver();
    Driver(const Driver&) = delete;
    ~Driver();

    /// Returns once the main scene, or the first-run guide, is up.
    void Boot();
    bool booted() const { return booted_; }
    /// Starts at its first use, so it can be prepared before `Boot`.
    StandInServer& server();

    // Time. Nothing is drawn unless it is asked for.

    void Step(float seconds, bool draw = false);
    void StepFrames(int count = 1);
    /// Asks before every frame. False when the time ran out first.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, float maxSeconds = 10);
    /// Steps until no request has been in flight for a few frames.
    void Settle();
    /// The longest that one frame held the main thread since the last call, in milliseconds: what a child would see
    /// the screen stand still for. The waiting for requests between frames does not count.
    double TakeLongestFrameMs() { return std::exchange(longestFrameMs_, 0); }

    // Input. Every change is followed by a frame.

    void Send(InputEvent event);
    void PointerDown(Vec2 point, int button = 0);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point, int button = 0);
    void Tap(Vec2 point);
    void Tap(Node node) { Tap(ScreenPointOf(node)); }
    /// The control whose path ends in these names, such as "OK" or "GameOverPanel/Replay". A press must reach it.
    void Tap(std::string_view control);
    void Tap(const ReachableControl& control) { Tap(control.rect.center()); }
    /// A point of the world, as the main camera sees it.
    void TapWorld(Vec3 point) { Tap(ScreenPointOf(point)); }
    void TapWorld(Vec2 point) { TapWorld(Vec3{point, 0}); }
    void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);
    void Drag(Node from, Node to, float seconds = 0.2f) { Drag(ScreenPointOf(from), ScreenPointOf(to), seconds); }
    /// Down, held for that long, and up.
    void PressKey(Key key, float seconds = 0);
    void Pad(int button, float seconds = 0);
    void PadAxisTo(PadAxis axis, float value);
    void Type(std::string text);

    // The patient's road, through the real controls

    /// Closes any open box, fills in the form and steps until the attempt has settled.
    void Login(const std::string& account, const std::string& password);
    /// With the stand-in's demonstration account.
    void Login();
    /// From the lobby or a game list, until a scene has loaded or a box has opened.
    void Enter(const std::string& scene, int stage);
    /// The first half of `Enter`: picks the training type, goes to its list and closes the glasses prompt.
    void OpenGameList(int stage);
    /// Answers every open box, the newest first, with its closing button or else with OK.
    void CloseBoxes();
    /// From wherever the application stands, back to the lobby or a game list with nothing open over it, as a patient
    /// would get there: answers the boxes, closes the lobby's panels, leaves a game by its frame's quit button or its
    /// game-over card, and a check through its own dialogs, counting the four balls that both eyes see and saying
    /// "can't see" to every other question. Where a scene offers no such button (its frame's quit hidden, or a
    /// question that takes an answer of its own), it leaves as that button does.
    void Back();

    // Looking

    /// The middle of the object's rectangle; for an object of the world, its position.
    static Vec2 ScreenPointOf(Node node);
    static Vec2 ScreenPointOf(Vec3 world);
    /// What `Tap` would press; empty when no press reaches such a control.
    static Node FindControl(std::string_view control);
    /// Whether the object's names, joined by "/", end in these, as `FindControl` matches them.
    static bool PathEndsWith(Node node, std::string_view control);
    /// The first of these that a press reaches, in the order given, from one look at the screen.
    static std::optional<ReachableControl> FindFirstControl(std::span<const std::string_view> controls);
    static std::vector<std::string> Texts();
    /// Whether any text on the screen contains this.
    static bool ShowsText(std::string_view part);
    /// "mainscene" outside a game.
    static std::string SceneName();
    /// Every scene in the stages' lists.
    static std::vector<ListedScene> Scenes();
    /// Draws the present frame.
    static Bitmap Shot();
    /// As binary PPM when the name ends in ".ppm", else as PNG.
    static void WriteShot(const std::filesystem::path& file);

private:
    void RunFrame();
    /// One frame of the application, timed.
    void TimedFrame();

    std::filesystem::path temporaryData_;
    std::unique_ptr<StandInServer> server_;
    bool booted_ = false;
    double longestFrameMs_ = 0;
};

}  // namespace orvanta
