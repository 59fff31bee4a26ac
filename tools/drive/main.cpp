/*
 * Runs the driver as a command-line program: it takes the options, boots, prints a ready line and
 * then answers each non-blank input line with one line of JSON. It ends at the end of input or
 * when the application asks to quit. A failed command is answered by `Obey` and the loop goes on;
 * what is thrown before that ends the program with a failure code.
 */
#include <cstdlib>
#include <iostream>

#include "app/boot.h"
#include "engine/base/strings.h"
#include "tools/drive/driver.h"
#include "tools/drive/protocol.h"

namespace orvanta {
namespace {

constexpr char kUsage[] =
    "Usage: orvanta-drive [--size 1920x1080] [--dpi 160] [--seed 1] [--data DIR] [--server URL] [--deployment FILE] "
    "[--holo NAME] [LINK]\nObeys one JSON command a line; see docs/driver.md.\n";

/// Takes the one option out that the application does not have.
int TakeSeed(std::vector<std::string>& words) {
    const auto option = std::ranges::find(words, "--seed");
    if (option == words.end()) return 1;
    // A "--seed" as the last word has no value and is refused like one that is no number.
    const auto seed = option + 1 == words.end() ? std::nullopt : ParseInt(option[1]);
    if (!seed) throw DriveError("--seed takes a whole number");
    words.erase(option, option + 2);
    return *seed;
}

void Drive(std::vector<std::string> words) {
    Driver driver;
    // Parsing replaces the options as a whole, so the default size is saved here and put back if
    // none was given.
    const auto defaultSize = driver.options.size;
    driver.seed = TakeSeed(words);
    driver.options = Options::Parse(words);
    if (!driver.options.size) driver.options.size = defaultSize;
    if (driver.options.help) {
        std::cout << kUsage;
        return;
    }

    driver.Boot();
    // `std::endl` flushes, so a program at the other end of a pipe gets each answer at once.
    std::cout << R"({"ready":true})" << std::endl;
    for (std::string line; !QuitRequested() && std::getline(std::cin, line);)
        if (!Trim(line).empty()) std::cout << Obey(driver, line).Dump() << std::endl;
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
    try {
        orvanta::Drive({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "orvanta-drive: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
