#include "engine/platform/media_access.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

fs::path Home() {
    const char* variable = std::getenv("HOME");
    return variable && *variable == '/' ? variable : "/";
}

}  // namespace

fs::path MediaAccess::VideoFolder() {
    std::error_code ignored;
    return is_directory(Home() / "Videos", ignored) ? Home() / "Videos" : Home();
}

std::vector<fs::path> MediaAccess::StartFolders() {
    std::vector<fs::path> folders{VideoFolder()};
    if (folders.front() != Home()) folders.push_back(Home());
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
