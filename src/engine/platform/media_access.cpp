#include "engine/platform/media_access.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

/// Empty where the user has none of their own: the system's root is no place for a user's films.
fs::path Home() {
    const char* variable = std::getenv("HOME");
    const passwd* user = getpwuid(getuid());
    const fs::path home = variable && *variable == '/' ? variable : user && user->pw_dir ? user->pw_dir : "";
    std::error_code ignored;
    return home.has_relative_path() && is_directory(home, ignored) ? home : fs::path();
}

}  // namespace

fs::path MediaAccess::VideoFolder() {
    std::error_code ignored;
    const fs::path home = Home();
    return !home.empty() && is_directory(home / "Videos", ignored) ? home / "Videos" : home;
}

std::vector<fs::path> MediaAccess::StartFolders() {
    std::vector<fs::path> folders;
    if (const fs::path home = Home(); !home.empty()) {
        if (VideoFolder() != home) folders.push_back(VideoFolder());
        folders.push_back(home);
    }
    // Where the desktop mounts a memory stick or a disc.
    const passwd* user = getpwuid(getuid());
    if (!user) return folders;
    for (const fs::path& mounts : {fs::path("/media") / user->pw_name, fs::path("/run/media") / user->pw_name}) {
        std::vector<fs::path> media;
        std::error_code error;
        for (fs::directory_iterator item(mounts, error); !error && item != fs::directory_iterator();
             item.increment(error))
            if (std::error_code ignored; item->is_directory(ignored)) media.push_back(item->path());
        std::ranges::sort(media);
        folders.insert(folders.end(), media.begin(), media.end());
    }
    return folders;
}

}  // namespace orvanta
