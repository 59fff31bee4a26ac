#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvanta {

/// The application's settings: text keys and values in one file of the data folder.
struct Edata {
    /// A missing key is added with `def`.
    static std::string GetData(std::string_view key, std::string_view def);
    /// `GetData` as a number; `def` also when the stored text is not one.
    static float GetFloat(std::string_view key, float def);
    static int GetInt(std::string_view key, int def);
    static void SetData(std::string_view key, std::string_view value);
    static bool HasData(std::string_view key);

    /// Puts the built-in template in the file's place.
    static void InitConfig();
    static std::filesystem::path File();

    /// The volumes in effect. They are cached: whoever changes one sets its cache to -1.
    static float VolBGM();
    static float VolSound();
    static inline float _VolBGM = -1;
    static inline float _VolSound = -1;

    /// The viewing distance; -1 when it is not fixed.
    static float CheckDistanceCM();
    static inline float checkDistance_cm = 0;  ///< 0 until it has been read

    static void save_stardetective();
    static void load_stardetective();
    static inline int stardetective_level = 0;
    static inline int stardetective_level_max = 0;
};

}  // namespace orvanta
