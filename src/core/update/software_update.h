#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"

namespace orvanta {

/// Once a run, on a local network, fetches a newer package, verifies it and offers to install it.
class SoftwareUpdate : public Component {
public:
    enum class Download { Idle = 0, Running = 1, Verified = 2, Failed = 3, Mismatch = 4 };

    static inline Download dl_state = Download::Idle;
    static inline float dl_progress = 0;
    /// The package of the running version, or of the newer one.
    static inline std::filesystem::path exe_path;

    /// Upper-case hex; empty when there is no such file.
    static std::string MD5(const std::filesystem::path& file);
    /// Deletes every download but `exe_path`.
    static void CleanAll();

private:
    void OnStarted() override;
    void OnFrame() override;

    void CheckUdate();
    Routine Fetch(std::string url);
    Routine OfferInstall();
    bool IsGenuine(const std::filesystem::path& file) const;
    void InstallAndroid() const;

    bool checked_ = false;
    std::string md5_;
};

/// Pulses its object's image in the colour of the download's state.
class DownLoading : public Component {
    void OnFrame() override;
};

}  // namespace orvanta
