/*
 * Turns the words of the command line into Options in one pass from left to right. The size, dpi,
 * server and scene values each go through a checker, and one that fails ends in Reject, which
 * throws StartupError; the data and deployment paths are taken as given. A repeated option keeps
 * its last value, while words that are no option pile up in arguments.
 */
#include "app/options.h"

#include "core/deployment.h"
#include "core/startup/startup_error.h"
#include "engine/base/strings.h"
#include "holo/scenes/scenes.h"

namespace orvanta {
namespace {

constexpr int kSmallestSide = 64, kLargestSide = 8192;

[[noreturn]] void Reject(std::string_view problem) {
    throw StartupError(fmt::format("{}. Run with --help to see the options.", problem));
}

Int2 SizeFrom(const std::string& text) {
    const auto sides = Split(text, "x");
    // A side that is no number becomes 0, which is below the smallest side and so fails the check
    // that follows. The count of sides is checked too, because 800 alone would otherwise read as
    // 800 by 800.
    const Int2 size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || size != glm::clamp(size, kSmallestSide, kLargestSide))
        Reject(fmt::format("--size takes a size such as 1920x1080, not \"{}\"", text));
    return size;
}

float DpiFrom(const std::string& text) {
    const float dpi = ParseFloat(text).value_or(0);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected as well.
    if (!(dpi >= Deployment::kLowestDpi && dpi <= Deployment::kHighestDpi))
        Reject(fmt::format("--dpi takes a number from {} to {}, not \"{}\"", Deployment::kLowestDpi,
                           Deployment::kHighestDpi, text));
    return dpi;
}

std::string UrlFrom(const std::string& text) {
    if (!text.starts_with("http://") && !text.starts_with("https://"))
        Reject(fmt::format("--server takes a URL such as https://clinic.example/api/, not \"{}\"", text));
    return text.ends_with('/') ? text : text + '/';
}

std::string HoloSceneFrom(const std::string& text) {
    // Checking the name here lets OpenHoloScene dereference what FindScene returns.
    if (!holo::FindScene(text)) Reject(fmt::format("--holo takes view, setup, preview or landmarks, not \"{}\"", text));
    return text;
}

}  // namespace

Options Options::Parse(const std::vector<std::string>& words) {
    Options options;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Steps i past the value, so the loop does not read it as an option; word still refers to
        // the option's name for the message.
        const auto value = [&]() -> const std::string& {
            if (++i == words.size()) Reject(word + " needs a value");
            return words[i];
        };
        if (word == "--data") {
            options.data = value();
        } else if (word == "--deployment") {
            options.deployment = value();
        } else if (word == "--server") {
            options.server = UrlFrom(value());
        } else if (word == "--size") {
            options.size = SizeFrom(value());
        } else if (word == "--dpi") {
            options.dpi = DpiFrom(value());
        } else if (word == "--holo") {
            options.holo = HoloSceneFrom(value());
        } else if (word == "--fullscreen") {
            options.fullscreen = true;
        } else if (word == "--help" || word == "-h") {
            options.help = true;
        } else if (word.starts_with('-')) {
            // Names just the part before an equals sign: --size=800x600 is reported as --size,
            // since a value has to be a separate word.
            Reject("Unknown option " + Split(word, "=").front());
        } else {
            options.arguments.push_back(word);
        }
    }
    return options;
}

const char* Options::Usage() {
    return R"(Usage: orvanta [OPTION]... [LINK]

  --data DIR          where settings and scores are kept (default: $XDG_DATA_HOME/orvanta)
  --deployment FILE   the installation's settings; see docs/deployment.md
  --server URL        the treatment server's base URL, ending in /api/
  --size WxH          the window's size in pixels
  --dpi N             the screen's dots per inch
  --fullscreen        fill the screen
  --holo NAME         open a glasses-free 3D scene: view, setup, preview or landmarks
  --help              show this text

LINK, of the form orvanta://Check?token=...&account=..., opens the check-only mode.
)";
}

}  // namespace orvanta
