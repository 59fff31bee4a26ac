/*
 * Parses the options, boots, runs the loop and shuts down inside one try block, so a thrown
 * std::exception ends as a line on stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/boot.h"
#include "app/main_loop.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/platform/crash_reports.h"

int main(int argc, char** argv) {
    using namespace orvanta;
    try {
        const Options options = Options::Parse({argv + 1, argv + argc});
        // Answered before Boot, so asking for help opens no window and makes no data folder.
        if (options.help) {
            std::fputs(Options::Usage(), stdout);
            return EXIT_SUCCESS;
        }
        SeedRandom(std::random_device{}());
        Audio::SetOutput(Audio::Output::Device);
        Boot(options, Surface::Window);
        CrashReports::CatchFatalSignals();
        RunMainLoop();
        ShutDown();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvanta: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
