#pragma once

#include <string>
#include <vector>

namespace orvanta {

/// The server and the language in use. Start-up fills the URLs from the deployment.
struct Setting {
    /// The base of every request.
    static inline std::string CurrentServerURL;
    static inline std::string URLServerChina;
    static inline std::string URLServerChinaIP;
    static inline std::string URLServerAfrica;
    static inline std::string URLServerAsia;
    /// The base URLs of the login screen's drop-down.
    static inline std::vector<std::string> Servers;

    static constexpr char pathMainScene[] = "Assets/Res/Prefabs/Scenes/mainscene.prefab";

    static constexpr char LangCN[] = "cn";
    static constexpr char LangEN[] = "en";
    static inline std::string CurrentLang;
};

}  // namespace orvanta
