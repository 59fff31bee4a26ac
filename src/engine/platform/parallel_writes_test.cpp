/*
 * Lets several threads replace the same file at once, then checks that each write succeeded, that
 * the result is one writer's whole content and that nothing else stays in the folder.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "engine/platform/files.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

// Screenshots and settings can be written by several writers at once: none may fail another or leave a mixed file.
TEST(ParallelWrites, WritersOfOneFileNeitherFailEachOtherNorMixTheirBytes) {
    const fs::path folder = testing::TempDir() + "parallel_writes_" + std::to_string(getpid());
    const fs::path file = folder / "shot.png";
    constexpr int kWriters = 6, kWrites = 40;
    std::vector<std::string> contents;
    // Each content has its own letter and length, from 50000 times "a" to 50005 times "f", so a
    // mixture or a cut matches none.
    for (int writer = 0; writer < kWriters; ++writer) contents.push_back(std::string(50000 + writer, 'a' + writer));

    std::atomic<int> failures = 0;
    {
        // The threads join when this block ends, so the checks below see finished writes.
        std::vector<std::jthread> writers;
        for (const std::string& bytes : contents)
            writers.emplace_back([&] {
                for (int write = 0; write < kWrites; ++write) failures += !WriteFileAtomically(file, bytes);
            });
    }
    EXPECT_EQ(failures, 0);
    EXPECT_NE(std::ranges::find(contents, ReadFile(file).value()), contents.end());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "a temporary file is left";
    fs::remove_all(folder);
}

}  // namespace
}  // namespace orvanta
