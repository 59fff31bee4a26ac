/*
 * Checks the clean-up of temporary files against real processes, one that has ended and one still
 * running, with file names made up for each.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

TEST(LeftoverTemporaries, OnlyThoseOfProcessesThatNoLongerRunAreRemoved) {
    const fs::path folder = testing::TempDir() + "leftovers_" + std::to_string(getpid());
    const pid_t ended = fork();
    if (ended == 0) std::_Exit(0);
    // Until it is waited for, an ended child still holds its number and would count as running.
    waitpid(ended, nullptr, 0);
    const pid_t running = fork();
    if (running == 0) pause();

    // The count of writes is left out, as only the number before the ending matters.
    const auto name = [](std::string_view file, pid_t writer) { return fmt::format("{}.{}.tmp", file, writer); };
    const std::vector<fs::path> removed{folder / name("settings", ended), folder / "outbox/a" / name("1.json", ended),
                                        folder / name("preferences.json", getpid())};
    // Kept are a running writer's file, one without the ending, one without a number and one whose
    // "x" is no number.
    const std::vector<fs::path> kept{folder / name("settings", running), folder / "settings", folder / "notes.tmp",
                                     folder / "film.x.tmp"};
    for (const auto& files : {removed, kept})
        for (const fs::path& file : files) ASSERT_TRUE(WriteFileAtomically(file, "{"));

    RemoveLeftoverTemporaries(folder);
    for (const fs::path& file : removed) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace orvanta
