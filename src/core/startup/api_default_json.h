#pragma once

#include <string>

#include "engine/base/json.h"

namespace orvanta {

/// The replies that the application carries for when the server cannot or must not be asked, as JSON texts.
struct ApiDefaultJson {
    static inline bool IsLoaded = false;

    static inline std::string baseConfig;
    static inline std::string configE;  ///< the template of the settings file
    static inline std::string treatPlanByUser;
    static inline std::string caseInfo;
    static inline std::string checkRecordByUser;
    static inline std::string checkVersion;  ///< stays empty: the edition query has no default
    /// The scene table: an object of lists of entries, or null.
    static inline Json scene;

    /// Does nothing while `IsLoaded`. Throws `StartupError` when the defaults file is missing or damaged.
    static void Load();
};

}  // namespace orvanta
