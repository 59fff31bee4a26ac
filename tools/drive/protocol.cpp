/*
 * Translates between lines of JSON and the driver. `Obey` looks the command's name up in two
 * tables: questions, which take no arguments and return what they found, and actions, which get
 * the driver and the command and answer with an empty object. The readers at the top check the
 * arguments and throw on bad ones, and `Obey` turns every standard exception into an "error"
 * answer. Screen positions change direction here, since the protocol counts from the top and the
 * engine from the bottom.
 */
#include "tools/drive/protocol.h"

#include "core/gaze/eye_tracer.h"
#include "core/localisation/tips_controller.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "mainscene/frame/ui_frame.h"
#include "tools/drive/driver.h"
#include "tools/drive/random_player.h"
#include "tools/server/stand_in_server.h"
#include "treatment/qz_controller.h"
#include "treatment/training_clock.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

using namespace input_event;

constexpr float kLongestStepSeconds = 24 * 3600;

/// In the order of `PadAxis`.
constexpr std::string_view kAxisNames[] = {"X", "Y", "3th", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};

// `QZController::UI` may be null, and then no card counts as open.
bool GameOverCardOpen() { return QZController::UI && QZController::UI->GameOverPanel.activeSelf(); }

// Reading a command

float NumberOf(const Json& command, const char* key) {
    const auto number = command[key].TryFloat();
    if (!number) throw DriveError(fmt::format("\"{}\" must be a number", key));
    return *number;
}

int IndexOf(const Json& command, const char* key, int count) {
    // The fallback of -1 lies outside every range, so a key without a usable number fails the same
    // check as one out of range. With a count of 5, the values 0 to 4 pass.
    const int index = command[key].Int(-1);
    if (index < 0 || index >= count) throw DriveError(fmt::format("\"{}\" must be 0 to {}", key, count - 1));
    return index;
}

std::string TextOf(const Json& command, const char* key) {
    if (!command[key].isText()) throw DriveError(fmt::format("\"{}\" must be a text", key));
    return command[key].Text();
}

// Returns the position in the list, which callers cast to an enum or compare with a number. The
// order of the names is therefore part of the meaning, not just of the error text.
int ChoiceOf(const Json& command, const char* key, std::span<const std::string_view> choices) {
    const auto chosen = std::ranges::find(choices, command[key].Text());
    if (chosen == choices.end())
        throw DriveError(fmt::format("\"{}\" must be one of {}", key, fmt::join(choices, ", ")));
    return static_cast<int>(chosen - choices.begin());
}

/// The protocol counts rows from the top, the engine from the bottom.
Vec2 PointOf(const Json& command) { return {NumberOf(command, "x"), Screen::height - 1 - NumberOf(command, "y")}; }

/// Down and then up, unless the command asks for one of them.
std::vector<bool> EdgesOf(const Json& command) {
    // "down" has index 1, so the comparison below yields true for a press and false for a release.
    static constexpr std::string_view kEdges[] = {"up", "down"};
    if (!command["action"]) return {true, false};
    return {ChoiceOf(command, "action", kEdges) == 1};
}

// Writing an answer

Json Placed(const char* key, const std::string& name, const Rect& rect) {
    // The protocol's y is the top edge, which is the engine's largest y. On a screen 1080 high, a
    // box from 100 to 150 above the bottom gets y = 930 and h = 50.
    return Json::Object({{key, name},
                         {"x", RoundToInt(rect.min.x)},
                         {"y", RoundToInt(Screen::height - rect.max().y)},
                         {"w", RoundToInt(rect.size.x)},
                         {"h", RoundToInt(rect.size.y)}});
}

Json ListOf(const auto& values) { return Json::Array({values.begin(), values.end()}); }

// Commands that answer

Json Texts() {
    Json texts = Json::Array();
    for (const VisibleText& shown : VisibleTexts()) texts.Append(Placed("text", shown.text, shown.rect));
    return Json::Object().Set("texts", texts);
}

Json Controls() {
    Json controls = Json::Array();
    for (const ReachableControl& control : ReachableControls())
        controls.Append(Placed("path", control.node.path(), control.rect));
    return Json::Object().Set("controls", controls);
}

Json State() {
    // "faults" and "untranslated" are fetched by calls that take them, so asking for the state is
    // more than a plain look.
    return Json::Object({{"scene", Driver::SceneName()},
                         {"stage", TreatManager::currentStage},
                         {"time_scale", Time::scale},
                         {"clock_running", FilePath::IsPLAY},
                         {"seconds_left", TreatManager::UseTime},
                         {"score", TreatManager::LastGameScore},
                         {"game_over", GameOverCardOpen()},
                         {"objects", World::objectCount()},
                         {"faults", ListOf(Log::TakeFaults())},
                         {"untranslated", ListOf(TipsController::TakeUntranslated())}});
}

Json Scenes() {
    Json scenes = Json::Array();
    for (const Driver::ListedScene& scene : Driver::Scenes())
        scenes.Append(Json::Object({{"name", scene.name},
                                    {"stages", ListOf(scene.stages)},
                                    {"type", static_cast<int>(scene.type)},
                                    {"folder", scene.folder}}));
    return Json::Object().Set("scenes", scenes);
}

// Commands that act

float SecondsOf(const Json& command) {
    const float seconds = NumberOf(command, "seconds");
    // The upper limit keeps a mistyped number from holding the driver for an endless run of
    // frames.
    if (seconds < 0 || seconds > kLongestStepSeconds) throw DriveError("\"seconds\" must lie between 0 and a day");
    return seconds;
}

void Step(Driver& driver, const Json& command) { driver.Step(SecondsOf(command), command["draw"].Bool()); }

void Shot(Driver&, const Json& command) { Driver::WriteShot(TextOf(command, "file")); }

void Tap(Driver& driver, const Json& command) {
    // A named control goes before coordinates, and "x" and "y" are then not read.
    if (command["control"]) return driver.Tap(TextOf(command, "control"));
    driver.Tap(PointOf(command));
}

void Pointer(Driver& driver, const Json& command) {
    static constexpr std::string_view kActions[] = {"down", "move", "up"};
    // The cast relies on `kActions` standing in the order of `Finger::Action`.
    const auto action = static_cast<Finger::Action>(ChoiceOf(command, "action", kActions));
    const Vec2 point = PointOf(command);
    // A touch goes out as a finger event under its own number and returns here, so "button" is not
    // looked at.
    if (command["touch"]) return driver.Send(Finger{action, command["touch"].Int(), point});

    const int button = command["button"] ? IndexOf(command, "button", kPointerButtons) : 0;
    switch (action) {
        case Finger::Down: return driver.PointerDown(point, button);
        case Finger::Move: return driver.PointerMove(point);
        case Finger::Up: return driver.PointerUp(point, button);
    }
}

void PressKey(Driver& driver, const Json& command) {
    const auto key = Window::KeyNamed(TextOf(command, "name"));
    if (!key) throw DriveError("No key is called " + command["name"].Dump());
    // Without an "action" this sends two events with a frame each. With "down" alone the key stays
    // held over later commands until an "up" is sent.
    for (bool down : EdgesOf(command)) driver.Send(KeyChange{*key, down});
}

// Only reports the point and runs no frame itself, unlike the pointer commands.
void Gaze(Driver&, const Json& command) { QZEyeTracer::Report(PointOf(command)); }

void Type(Driver& driver, const Json& command) { driver.Type(TextOf(command, "text")); }

void Pad(Driver& driver, const Json& command) {
    if (command["axis"]) {
        const auto axis = static_cast<PadAxis>(ChoiceOf(command, "axis", kAxisNames));
        // A value beyond the range is cut, not refused: 2.5 arrives as 1.
        return driver.PadAxisTo(axis, std::clamp(NumberOf(command, "value"), -1.f, 1.f));
    }
    const int button = IndexOf(command, "button", kPadButtons);
    for (bool down : EdgesOf(command)) driver.Send(PadButton{button, down});
}

void Notify(Driver&, const Json& command) {
    // A command that sets "low_memory" stops here, so its "link" is neither needed nor read.
    if (command["low_memory"].Bool()) return Application::lowMemory();
    Application::deepLinkActivated(TextOf(command, "link"));
}

void Login(Driver& driver, const Json& command) {
    // Only when both are left out does the demonstration account log in. If one is given, the
    // other is passed on as it reads.
    if (!command["account"] && !command["password"]) return driver.Login();
    driver.Login(command["account"].Text(), command["password"].Text());
}

// A missing stage becomes -1, which `OpenGameList` refuses, except with check-only software, where
// it returns before looking at the stage.
void Enter(Driver& driver, const Json& command) { driver.Enter(TextOf(command, "scene"), command["stage"].Int(-1)); }

void List(Driver& driver, const Json& command) { driver.OpenGameList(IndexOf(command, "stage", kStageCount)); }

void Back(Driver& driver, const Json&) { driver.Back(); }

/// The stand-in server's plan for the demonstration account: every stage's module lasts that long. It counts from the
/// next login.
void Plan(Driver& driver, const Json& command) {
    const int seconds = static_cast<int>(SecondsOf(command));
    // The check follows the cut to whole seconds, so 0.5 becomes 0 and is refused, while 90.9
    // becomes 90.
    if (seconds < 1) throw DriveError("\"seconds\" must be at least 1");
    std::vector<StandInServer::Project> projects;
    for (int stage = 0; stage < kStageCount; ++stage) projects.push_back({.stage = stage, .seconds = seconds});
    driver.server().SetPlan(projects);
}

/// Plays as a very small child would, for that many seconds, or with "until":"over" at most as long, until the frame's
/// game-over card opens. It stops early where play has left the scene.
void Play(Driver& driver, const Json& command) {
    // Made at the first "play" and kept for the rest of the process, so later commands carry on
    // with the same player rather than starting a new one.
    static RandomPlayer player(driver, 1);
    const float seconds = SecondsOf(command);
    const bool untilOver = command["until"].Text() == "over";
    const std::string scene = Driver::SceneName();
    // Measured on the unscaled clock, so a game that stops or slows its time scale does not
    // stretch the play. The card and the scene are checked before each act, so none follows once
    // either has ended the play.
    for (const float end = Time::unscaledElapsed() + seconds; Time::unscaledElapsed() < end;) {
        if ((untilOver && GameOverCardOpen()) || Driver::SceneName() != scene) return;
        player.Act();
    }
}

const std::map<std::string, Json (*)()> kQuestions = {
    {"texts", Texts}, {"controls", Controls}, {"state", State}, {"scenes", Scenes}};

// A new action needs an entry here and the same signature, even if it has no use for the driver.
// Questions are looked up first, so a name in both tables would never reach this one.
const std::map<std::string, void (*)(Driver&, const Json&)> kActions = {
    {"step", Step}, {"shot", Shot}, {"tap", Tap},       {"pointer", Pointer}, {"key", PressKey},
    {"type", Type}, {"pad", Pad},   {"notify", Notify}, {"login", Login},     {"enter", Enter},
    {"list", List}, {"gaze", Gaze}, {"back", Back},     {"play", Play},       {"plan", Plan}};

}  // namespace

// The handler covers the whole body, so a bad command costs one answer and the session goes on. A
// line {"do":"tap","control":"OK"} is no question, is found among the actions, taps and gives {};
// if no press reaches "OK", the message of the `DriveError` comes back under "error". What a
// command did before it failed is not undone.
Json Obey(Driver& driver, std::string_view line) try {
    const Json command = Json::Parse(line);
    if (!command.isObject()) throw DriveError("A command is a JSON object on one line");
    const std::string name = TextOf(command, "do");
    if (kQuestions.contains(name)) return kQuestions.at(name)();
    if (!kActions.contains(name)) throw DriveError("No command is called \"" + name + "\"");
    kActions.at(name)(driver, command);
    return Json::Object();
} catch (const std::exception& error) {
    return Json::Object().Set("error", error.what());
}

}  // namespace orvanta
