#pragma once

#include <filesystem>
#include <string>

namespace orvanta::holo {

/// Reads the corrections that the lens maker's calibration tool has stored.
struct DeltaManager {
    /// Sets `AutoStereo::DeltaHVO`, which a failure leaves as it is. Gives the outcome as a text to show.
    static std::string ReadAdjustmentFile(const std::filesystem::path& file);
};

}  // namespace orvanta::holo
