#include "engine/platform/media_access.h"

#include <cstdlib>

namespace orvanta {

std::filesystem::path MediaAccess::VideoFolder() {
    const char* variable = std::getenv("HOME");
    const std::filesystem::path home = variable && *variable == '/' ? variable : "/";
    std::error_code ignored;
    return is_directory(home / "Videos", ignored) ? home / "Videos" : home;
}

}  // namespace orvanta
