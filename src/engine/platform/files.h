#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// Where the program keeps what it writes: "orvanta" under XDG_DATA_HOME unless it has been set.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);
/// The folder of the running executable.
const std::filesystem::path& ProgramFolder();

/// Nothing when the file is missing or cannot be read, or when it holds more than `mostBytes`, as a link to a device
/// may.
std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t mostBytes = SIZE_MAX);
/// The most that a file of settings may hold: more is damage.
inline constexpr size_t kMostSettingsBytes = 4 << 20;
/// Writes under a temporary name and renames, so a kill or a full disk leaves the old file whole. Makes the folder.
/// A failure is logged and gives false.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
/// Removes, below the folder, the temporary files of writes that a kill cut short: those of processes that no longer
/// run, and any of this one, which has not begun to write.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace orvanta
