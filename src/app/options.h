#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace orvanta {

/// The command line. What is empty was not given.
struct Options {
    std::filesystem::path data;
    std::filesystem::path deployment;
    std::string server;
    /// A glasses-free 3D scene, which opens in place of the training.
    std::string holo;
    std::optional<Int2> size;
    std::optional<float> dpi;
    bool fullscreen = false;
    bool help = false;
    /// What is not an option: the check-mode link.
    std::vector<std::string> arguments;

    /// Throws `StartupError`.
    static Options Parse(const std::vector<std::string>& words);
    static const char* Usage();
};

}  // namespace orvanta
