/*
 * Reads three stored corrections from a small binary file into `AutoStereo::DeltaHVO`, which the
 * next `AutoStereo::Calibration` uses. They are assigned together, once all three have been read.
 */
#include "holo/lens/delta_manager.h"

#include <unistd.h>

#include <bit>

#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "holo/lens/auto_stereo.h"

namespace orvanta::holo {
namespace {

/// Three big-endian floats, then a 64-bit number of the tool's own.
constexpr size_t kFileSize = 20;
constexpr int kDecimals = 6;

std::string Failure(std::string_view reason) { return fmt::format("Fail\uE4CD{}", reason); }

float BigEndianFloat(std::string_view bytes) {
    uint32_t bits = 0;
    // The unsigned cast matters where `char` is signed: a byte of 0x80 would otherwise set all the
    // higher bits. The bytes 3F 80 00 00 give 1.
    for (const char byte : bytes) bits = bits << 8 | static_cast<uint8_t>(byte);
    return std::bit_cast<float>(bits);
}

std::optional<Vec3> Corrections(std::string_view bytes) {
    // A longer file is accepted; what follows the three floats is not used.
    if (bytes.size() < kFileSize) return std::nullopt;
    Vec3 corrections;
    for (int k = 0; k < 3; ++k) {
        const float stored = BigEndianFloat(bytes.substr(k * sizeof(float), sizeof(float)));
        // Rounds by way of text: 0.12345678 becomes 0.123457.
        const auto rounded = ParseFloat(fmt::format("{:.{}f}", stored, kDecimals));
        if (!rounded) return std::nullopt;
        corrections[k] = *rounded;
    }
    return corrections;
}

}  // namespace

std::string DeltaManager::ReadAdjustmentFile(const std::filesystem::path& file) {
    // `errno` is read straight after `access`, before another call can change it.
    if (access(file.c_str(), R_OK) != 0)
        return Failure(errno == EACCES ? "No Permission To Get Device File" : "No Delta Parameter in Device Storage");
    const auto corrections = Corrections(ReadFile(file).value_or(""));
    if (!corrections) return Failure("Read Storage Data Error");
    AutoStereo::DeltaHVO = *corrections;
    return "Read Storage Data Success";
}

}  // namespace orvanta::holo
