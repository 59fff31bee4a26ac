#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "games/kit/countdown.h"
#include "mainscene/frame/frame_actions.h"
#include "mainscene/frame/play_result.h"

namespace orvanta {
class Canvas;
}

namespace orvanta::kit {

/// How a round ended: won, lost, or its time or moves simply ran out. The game-over card tells it so.
using Outcome = orvanta::Outcome;

/// A slot of the frame's top left that a game can show: the three of the frame, and those that follow them.
enum class Slot { Time, Score, Level, Lives, Target, Steps, Best };

/// Where a `Play` sends what it is told. In the application that is the frame and the treatment; a test of rules puts a
/// stand-in in its place (`tests/support/world_test.h`).
class PlayHost {
public:
    virtual ~PlayHost() = default;

    /// Puts the canvas on the stereo rig, applies the stage and shows the frame; `slots` are the game's. A game with
    /// a camera of its own (no canvas) keeps the rig's mode and only loads the stage's check data.
    virtual void Begin(Ref<Canvas> canvas, int gameType, const std::vector<Slot>& slots) = 0;
    /// The training clock: only while it runs does the day's training time count.
    virtual void TrainingClock(bool running) = 0;
    /// Shows a slot's value; the score slot's whole numbers become the record's result.
    virtual void Show(Slot slot, std::string_view value, std::string_view title) = 0;
    /// The result that the game's record carries, without showing it.
    virtual void Record(int score) = 0;
    virtual void OpenGameOver(Outcome outcome, std::string_view title) = 0;
    /// Hides the game-over panel, for a game that goes on after it.
    virtual void CloseGameOver() {}
    /// The round that the game-over panel ended is over, and the game begins another: its record goes out now.
    virtual void NewRound() {}
    virtual void OpenLevelComplete(std::function<void()> onButton, std::string_view button, std::string_view message,
                                   bool won) = 0;
    virtual void Replay() = 0;
    virtual void Leave() = 0;
    virtual void AddToLeftTop(Node item) = 0;
    /// The slots that the scene's description names, in its order.
    virtual std::vector<Slot> SlotsOfScene() = 0;

    /// The host that `Play` uses: the frame, unless a test has put another in its place.
    static PlayHost& Current();
    /// Puts a host in place until the returned handle goes.
    static std::shared_ptr<void> Use(PlayHost& host);
};

/// What a game tells the frame and the treatment, one call for each thing that they do for it: begin, score, clock,
/// level and the other slots, the verdict, a level won or lost, the end, a replay, and the best result kept on the
/// device. A game holds one and reports facts to it; it does not drive the frame.
///
///     void OnStarted() override {
///         play_.Begin(node(), canvas);
///         play_.RunClock(90);
///     }
///     void Caught() { play_.AddScore(10); }
///
/// The slots that a game shows are named in its scene.json: `"frame": ["time", "score", "level"]`.
class Play {
public:
    /// Whether a loss can take the score below 0, or it stops there.
    enum class Floor { None, Zero };
    /// When the game's clock ends the game: as it shows 0, or a second later, so that the 0 shows for a whole second.
    using ClockEnd = GameOverAt;

    explicit Play(Floor floor = Floor::None) : floor_(floor) {}

    /// Once, as the game-over panel opens: for what the game stops then, such as its music.
    Event<> onOver;

    /// Applies the stage with the game's canvas (`game_type::k2D` or `k3D`), shows the frame with the scene's slots,
    /// a score of 0 if it shows one, and starts the training clock. `game` carries the game's clock.
    void Begin(Node game, Ref<Canvas> canvas = {}, int gameType = 0);
    /// The same for a game that draws with a camera and gratings of its own (`kit::AddOwnCamera`): the rig stays in
    /// its mode.
    void BeginOnOwnCamera(Node game) { Begin(game, {}, kOwnCamera); }
    static constexpr int kOwnCamera = -1;

    /// Starts or stops the training clock, which `Begin` has started and the game-over panel stops.
    void TrainingClock(bool running) { host().TrainingClock(running); }

    int score() const { return score_; }
    /// Shows the score, which becomes the record's result.
    void SetScore(int points);
    /// Adds points, which may be negative, and shows the sum.
    void AddScore(int points) { SetScore(score_ + points); }
    /// The record's result, where it is not the score shown.
    void Record(int result) { host().Record(result); }

    /// Counts whole seconds down in the time slot; at the end the game is over, as `atEnd` says: the round simply ran
    /// out, or was lost where the time was the player's to finish a level in. Starts afresh when it runs already.
    Countdown& RunClock(int seconds, Countdown::Steps steps = Countdown::Steps::Frames, ClockEnd end = ClockEnd::Zero,
                        Outcome atEnd = Outcome::Ended);
    /// The same clock, for a game that does something else first when its time is up.
    Countdown& RunClock(int seconds, std::function<void()> onTimeUp, Countdown::Steps steps = Countdown::Steps::Frames);
    void StopClock();
    /// Adds seconds to the running clock, without starting its second afresh.
    void AddToClock(int seconds);
    int secondsLeft() const;

    /// The level slot, counted from 1.
    void SetLevel(int level) { Show(Slot::Level, ToText(level)); }
    void SetLives(int lives) { Show(Slot::Lives, ToText(lives)); }
    void SetTarget(int target) { Show(Slot::Target, ToText(target)); }
    void SetSteps(int steps) { Show(Slot::Steps, ToText(steps)); }
    void ShowBest(int best) { Show(Slot::Best, ToText(best)); }
    /// Any slot's value, under its own title (`TitleOf`) or another. A title of "分数" also makes a whole number the
    /// record's result.
    void Show(Slot slot, std::string_view value, std::string_view title = {});

    /// A tick or a cross floats up from the object, with its sound.
    void Verdict(Node at, bool right);

    /// What the game's clock does while a level's panel is open.
    enum class PanelClock { Stops, Runs };
    /// Opens the level-complete panel, and stops the game's clock unless the clock belongs to a whole run of levels;
    /// the panel's button hides it and calls `next`. The frame keeps presses from the game while the panel is open.
    void LevelWon(std::function<void()> next, std::string_view button = "下一关",
                  std::string_view message = "恭喜你，进入下一关！", PanelClock clock = PanelClock::Stops);
    /// The same panel for a level lost, with its own sound.
    void LevelLost(std::function<void()> retry, std::string_view button = "再试一下", std::string_view message = "");
    /// Stops the game's clock and opens the game-over panel, once, whatever calls it. The card says how the round
    /// ended, with praise and applause only for a win or a good result.
    void GameOver(Outcome outcome, std::string_view title = "游戏结束");
    bool over() const { return over_; }
    /// What goes on after the game-over panel: the same round, as after a second life, or a new one, which has a
    /// record of its own and starts at a score of 0.
    enum class Round { Same, New };
    /// After the game-over panel, for a game that offers to go on (a second life, a new round on its own screen):
    /// hides the panel and lets the game's time and the training clock run again. The next `GameOver` opens it anew.
    void Continue(Round round = Round::Same);
    /// Uploads the record as it stands and loads the game anew.
    void Replay() { host().Replay(); }
    /// Back to the game list.
    void Leave() { host().Leave(); }
    /// Lines an item of the game's up after the frame's slots at the top left; it goes with the game.
    void AddToLeftTop(Node item) { host().AddToLeftTop(item); }

    /// Keeps the better of the score and the one kept under the game's key, and returns it.
    static int KeepBest(std::string_view key, int score);
    static int Best(std::string_view key);

private:
    static PlayHost& host() { return PlayHost::Current(); }
    static std::string ToText(int value) { return std::to_string(value); }

    Floor floor_;
    Node game_;
    Ref<Countdown> clock_;
    std::function<void()> onTimeUp_;
    int score_ = 0;
    bool over_ = false;
};

/// A slot's name in scene.json ("time", "score", "level", "lives", "target", "steps", "best"), and its title.
Slot SlotNamed(std::string_view name);
std::string_view TitleOf(Slot slot);

}  // namespace orvanta::kit
