#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

/// What differs from one installation to the next. Each field is the key of the same name in one JSON file: to add
/// one, list it in deployment.cpp and describe it in docs/deployment.md.
struct Deployment {
    struct Server {
        std::string name, url;
    };

    // Server base URLs, each ending in "/api/".
    static inline std::string serverUrl = "http://127.0.0.1:8640/api/";
    static inline std::string serverIpUrl;  ///< this and the next three are `serverUrl` when empty
    static inline std::string africaServerUrl;
    static inline std::string vkdServerUrl;
    static inline std::string noLogoServerUrl;
    /// The choices of the login screen.
    static inline std::vector<Server> servers;

    static inline bool globalEdition = false;
    static inline bool vkdEdition = false;
    static inline bool noLogoEdition = false;
    static inline bool v2GameSet = false;

    static inline float dpi = 0;  ///< 0 asks the display
    /// Outside these, a given dpi is a mistake: every clinical figure divides by it.
    static constexpr float kLowestDpi = 50, kHighestDpi = 1000;
    /// The number keys that, typed in this order during fusion training, open the vergence monitor.
    static inline std::string monitorKeys = "2580";
    static inline std::string logUploadToken;
    static inline std::string crashReportAppId;
    static inline std::string supportPhone;
    static inline std::string supportEmail;
    static inline std::string supportQq;
    static inline std::string supportWeChat;
    static inline std::string website;

    // Glasses-free 3D.
    static inline std::string streamingAssets = "assets";
    static inline std::string cameraFolder;
    static inline std::string deviceModel;
    static inline std::string lensAdjustmentFile = "storage/emulated/0/Documents/Lens3dData/3d_calib_param.txt";

    /// Keys that are absent keep their values. Both throw `StartupError`.
    static void Load(const std::filesystem::path& file);
    static void Parse(std::string_view json);
};

}  // namespace orvanta
