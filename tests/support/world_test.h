#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "games/kit/play.h"

namespace orvanta {

/// For tests of the bare engine: an empty world, in which any fault fails the test.
class WorldTest : public testing::Test {
protected:
    void TearDown() override {
        World::Clear();
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
    }

    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) World::RunFrame();
    }
    static void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * 60)); }
    /// Runs frames until `done`, for at most that long; says whether it came.
    static bool RunUntil(const std::function<bool()>& done, float maxSeconds = 20) {
        for (int frame = 0; frame < maxSeconds * 60; ++frame) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }
};

namespace kit {

/// The frame and the treatment for a test of a game's rules: it remembers what the game told it.
class StandInPlay final : public PlayHost {
public:
    struct Panel {
        std::function<void()> onButton;
        std::string button, message;
        bool won = false;
    };

    /// What the scene's description would name.
    std::vector<Slot> slots{Slot::Time, Slot::Score, Slot::Level};
    std::map<Slot, std::string> shown;
    /// The title that a game gave a slot last, or "" for the slot's own.
    std::map<Slot, std::string> titles;
    bool trainingClock = false, begun = false;
    int result = 0;
    int gameOvers = 0, replays = 0, leaves = 0, newRounds = 0;
    bool gameOverOpen = false;
    std::string gameOverTitle;
    Outcome gameOverOutcome = Outcome::Ended;
    std::optional<Panel> levelPanel;
    /// What the game gave the frame's top left; it stays where the game made it.
    std::vector<Node> leftTop;

    /// Presses the level-complete panel's button, which hides it.
    void PressPanelButton() {
        const Panel panel = levelPanel.value();
        levelPanel.reset();
        if (panel.onButton) panel.onButton();
    }

    /// Shows the game as the main screen is shown: one picture for both eyes.
    void Begin(Ref<Canvas> canvas, int gameType, const std::vector<Slot>& shownSlots) override;
    void TrainingClock(bool running) override { trainingClock = running; }
    void Show(Slot slot, std::string_view value, std::string_view title) override {
        shown[slot] = std::string(value);
        titles[slot] = std::string(title);
        if (slot == Slot::Score && title.empty()) result = ParseInt(value).value_or(result);
    }
    void Record(int score) override { result = score; }
    void OpenGameOver(Outcome outcome, std::string_view title) override {
        ++gameOvers;
        gameOverTitle = title;
        gameOverOutcome = outcome;
        trainingClock = false;
        gameOverOpen = true;
        levelPanel.reset();
    }
    void CloseGameOver() override { gameOverOpen = false; }
    void NewRound() override { ++newRounds; }
    void OpenLevelComplete(std::function<void()> onButton, std::string_view button, std::string_view message,
                           bool won) override {
        levelPanel = Panel{std::move(onButton), std::string(button), std::string(message), won};
    }
    void Replay() override { ++replays; }
    void Leave() override { ++leaves; }
    void AddToLeftTop(Node item) override { leftTop.push_back(item); }
    std::vector<Slot> SlotsOfScene() override { return slots; }
};

}  // namespace kit

/// For tests of a game's rules: the game's template in a plain engine world, with a stand-in for the frame and the
/// treatment (`play`), so that a test needs no login, no server and no stereo rig.
///
///     TEST_F(GaborPairsRules, ...) {
///         Open("gabor_pairs");
///         ...
///         EXPECT_EQ(play.shown[kit::Slot::Score], "1");
///     }
class GameWorldTest : public WorldTest {
protected:
    kit::StandInPlay play;

    GameWorldTest();
    ~GameWorldTest() override;

    /// Builds the scene's template under a root of its own, and runs its first frames: with none, nothing of it has
    /// started yet, as just after a press has loaded it.
    Node Open(std::string_view scene, int frames = 1);
    void TearDown() override;

    /// Mouse presses at a screen point, each followed by a frame.
    static void Tap(Vec2 point);
    static void Tap(Node node);
    /// Presses at `from`, moves to `to` in as many frames, holds there for `hold` frames, and lets go.
    static void Drag(Vec2 from, Vec2 to, int frames = 8, int hold = 0);

private:
    /// The test's own data folder: what a game keeps there, its preferences too, neither reaches another test nor
    /// comes from one, though tests run side by side.
    std::filesystem::path data_;
    std::shared_ptr<void> useStandIn_ = kit::PlayHost::Use(play);
    std::shared_ptr<class Bundle> bundle_;
};

}  // namespace orvanta
