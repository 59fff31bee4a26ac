#pragma once

#include <span>
#include <string>

#include "engine/scene/component.h"

namespace orvanta {

class Image;
class Text;

enum class SoftwareType {
    Online = 1,
    Offline = 2,    ///< built-in plan; check results stay in the settings file
    CheckOnly = 3,  ///< entered by an administrator's link
    TimedPlan = 4,
};

/// Starts the application behind a loading bar. Its statics say which mode and edition is running.
class Loading : public Component {
public:
    static inline Ref<Loading> _Instance;
    static inline SoftwareType softWareType = SoftwareType::Online;

    static inline bool IsAndroid = false;
    static inline bool IsWindows = false;
    static inline bool IsIOS = false;
    static inline bool IsAgreeLicense = false;
    static inline bool IsUseIPRequest = false;

    // Edition options, from the deployment.
    static inline bool IsGlobalVersion = false;
    static inline bool IsVKDVersion = false;
    static inline bool IsNoLogoVersion = false;
    static inline bool IsV2GameSet = false;
    static inline int logoType = 2;
    /// The edition's name, as the server gave it.
    static inline std::string name_version;

    // What every request says about the client.
    static inline int version = 45;
    static inline std::string name_plateform = "android";
    static inline std::string name_os = "android";

    // The update package's extension, and its keys in the base configuration.
    static constexpr char version_app[] = ".apk";
    static constexpr char version_str[] = "version_android";
    static constexpr char name_md5[] = "md5_android";
    static constexpr char name_download[] = "android_download";
    static constexpr char updateInfo_android[] = "updateInfo_android";
    static constexpr char updateInfo_windows[] = "updateInfo_windows";
    static constexpr char updateInfo_ios[] = "updateInfo_ios";

    Node loading;     ///< shown while a loading sequence runs
    Node canvasInit;  ///< the first-run guide
    Ref<Image> slider;
    Ref<Text> text;
    bool isLoading = false;
    int clear_memory_count = 0;

    /// Chooses the server and the language, and runs the mode's loading sequence.
    void InitScenec();
    /// Opens the first-run guide.
    void InitConfig();
    void BeginLoading();
    void EndLoading();

    void OnDeepLinkActivated(const std::string& url);
    void OnLowMemory();
    static void ResolveArgs(std::span<const std::string> args);
    static void Settings();
    static void CleanMemory();
    static constexpr bool Is64BitOperatingSystem() { return sizeof(void*) == 8; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    Routine InitSceneAsync();
    Routine Announce(const char* step);
};

}  // namespace orvanta
