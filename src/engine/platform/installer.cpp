/*
 * Logs the package's path and gives it back unchanged, without opening the file.
 */
#include "engine/platform/installer.h"

#include "engine/base/log.h"

namespace orvanta {

std::filesystem::path InstallPackage(const std::filesystem::path& package) {
    Log::Info("The update is ready to be installed: " + package.string());
    return package;
}

}  // namespace orvanta
