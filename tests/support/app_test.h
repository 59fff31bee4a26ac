#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "tools/drive/driver.h"
#include "tools/server/stand_in_server.h"

namespace orvanta {

/// A test of the whole application, with all of `Driver`'s verbs. Any fault or untranslated text fails it.
///
///     TEST_F(FrogCrossing, ReachingTheBankScores) {
///         Enter("frog_crossing");
///         PressKey(Key::Up);
///         ASSERT_TRUE(StepUntil([] { return Score() == 10; }));
///         Leave();
///         EXPECT_EQ(server().GameRecords().size(), 1u);
///     }
///
/// `Enter` logs in first, and `Login` boots first, unless the test has. Before that it may change `options`, `seed`,
/// the stand-in (`server().SetPlan`), `Deployment` and the settings (`Edata::SetData`), or call the `Use` functions.
class AppTest : public testing::Test, public Driver {
protected:
    AppTest();
    void TearDown() override;

    static void UseEnglish();
    void UseOfflineEdition();
    /// With the stand-in's link, for its administrator.
    void UseCheckOnlyMode();
    /// Returns a folder of links to the bundles, which the test may replace or add to.
    static std::filesystem::path UseCopyOfBundles();

    /// With one of the stand-in's accounts. Throws unless the lobby opens.
    void Login(const std::string& account = "demo");
    /// Without a stage, the first that lists the scene. Throws unless the scene opens; its components have started.
    void Enter(const std::string& scene, std::optional<int> stage = {});
    /// Leaves the scene as its frame's quit button does, and waits for the uploads.
    void Leave();

    /// The first shown component of a type. Throws when there is none.
    template <class T>
    static T& The() {
        T* found = World::Find<T>();
        if (!found) throw DriveError("No " + testing::internal::GetTypeName<T>() + " is shown");
        return *found;
    }
    /// What the game's record would carry.
    static int Score();
    static bool ClockRuns();
    /// Presses the button of the frame's level-complete panel: on to the next level, or the same one again.
    void PressLevelButton();
    /// The end of a play-through, once the game is over: `title` on the frame's card and the training clock stopped;
    /// then a shot under `shot`, the way out, and the game's record on the server, carrying `score`.
    void ExpectTheEnd(std::string_view title, const std::string& shot, int score);
    /// Writes the present frame to build/shots/<name>.png, to be looked at; in a parameterised test, unless the name
    /// ends with it, the case's name follows: <name>_<case>.png.
    static void SaveShot(const std::string& name);
};

}  // namespace orvanta
