#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orvanta {

/// The user's own films. Linux asks for no permission; a port, or a test, replaces the members.
struct MediaAccess {
    enum class Answer { Granted, Refused, RefusedForGood };

    /// The Android API level; 0 elsewhere.
    static inline int sdkLevel = 0;
    static inline std::function<bool(const std::string& permission)> isGranted = [](const std::string&) {
        return true;
    };
    /// Asks the user, who answers later.
    static inline std::function<void(const std::string& permission, std::function<void(Answer)>)> request;

    /// Where the file chooser starts: "Videos" in the home folder, or else that folder; empty for a user without a home
    /// folder.
    static std::filesystem::path VideoFolder();
    /// What the file chooser offers to start from, and never leaves: that folder, the home folder and each medium
    /// mounted for the user. Never the system's root.
    static std::vector<std::filesystem::path> StartFolders();
};

}  // namespace orvanta
