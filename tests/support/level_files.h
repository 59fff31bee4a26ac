#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/base/json.h"
#include "games/kit/level_file.h"
#include "tests/support/app_test.h"

namespace orvanta {

/// A text asset of the shared bundles, such as the scene table "Txt/scene", read as JSON; null when there is none.
Json TextTable(const char* name);

/// A whole number from the environment, such as ORVANTA_SEED, else `fallback`.
int Setting(const char* variable, int fallback);

/// Back in the lobby, as it was before a game with `rootsBefore` objects at the root.
void ExpectTheLobbyAsItWas(size_t rootsBefore, bool clockRuns);

/// Level files put in the place of those shipped, in a copy of the bundles, and their scenes entered from their first
/// stage, with one application for all. The plan lasts long enough that every stage lists its games all day.
class LevelFileTest : public AppTest {
protected:
    LevelFileTest();

    /// Makes the copy of the bundles and logs in.
    void Start();
    /// Every level file of every scene in the stages' lists, once, with the scene's entry of the table. Stops at the
    /// first failure unless it is to go on; returns how many files it visited.
    int ForEachLevelFile(const std::function<void(const Json& scene, const kit::RegisteredLevelFile& file)>& visit,
                         bool goOn = false);

    /// The text of the file as shipped.
    std::string ShippedText(const Json& scene, const kit::RegisteredLevelFile& file) const;
    /// Puts `text` in the place of the file, in a fresh copy of the scene's bundle.
    void Install(const Json& scene, const kit::RegisteredLevelFile& file, const std::string& text);
    /// The scene's bundle as shipped again.
    void Restore(const Json& scene);
    /// Whether the file's own reader and check take `text`, without entering its scene, beside the rest of its shipped
    /// bundle; where they do not, `error` is their message.
    bool Reads(const Json& scene, const kit::RegisteredLevelFile& file, const std::string& text,
               std::string* error = nullptr);

    /// Enters the scene at its first stage; true where it ended in the lobby within a few seconds, as a scene does
    /// whose level file does not read.
    bool EnterEndsInTheLobby(const Json& scene);
    /// Once the scene has gone back to the lobby: the message box that names the file, the game list, the fault, and
    /// no record since there were `records`, or where the round had been trained for a while, its one record. Closes
    /// the box.
    void ExpectTheBox(const kit::RegisteredLevelFile& file, size_t records, bool trained = false);
    /// Leaves the game by the frame's way back, to the lobby as it was before the first scene.
    void LeaveToTheLobby();
    /// The lobby as it was before the first scene, half a second after a scene has ended.
    void ExpectTheLobbyAsItWas() {
        Step(0.5f);
        orvanta::ExpectTheLobbyAsItWas(roots_, ClockRuns());
    }

private:
    std::filesystem::path BundleOf(const Json& scene) const;

    std::filesystem::path bundles_;
    /// The link in the copy of the bundles, and the shipped bundle, of each scene whose bundle is replaced.
    std::map<std::filesystem::path, std::filesystem::path> shipped_;
    size_t roots_ = 0;
    int probes_ = 0;
    bool firstShot_ = true;
};

}  // namespace orvanta
