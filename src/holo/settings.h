#pragma once

#include <filesystem>

namespace orvanta::holo {

/// What the application hands over from the deployment's settings.
struct Settings {
    /// Model paths that are not absolute start here.
    static inline std::filesystem::path streamingAssets;
    static inline std::filesystem::path adjustmentFile;
};

}  // namespace orvanta::holo
