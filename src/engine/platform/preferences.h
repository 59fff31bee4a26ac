#pragma once

#include <string>
#include <string_view>

namespace orvanta {

/// Small values that stay on the device: best scores, unlocked levels, the remembered account. A key holds one kind
/// of value; read as another kind, or as an int beyond an int's range, it gives the fallback. Changes reach the disk at
/// the end of their frame.
struct Preferences {
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes pending changes now.
    static void Save();
};

}  // namespace orvanta
