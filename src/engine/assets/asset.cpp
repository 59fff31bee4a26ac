/*
 * Logs an asset's problem as a fault and then passes its path to the application's hook, if one is
 * set.
 */
#include "engine/assets/asset.h"

#include <fmt/format.h>

#include "engine/base/log.h"

namespace orvanta {

void detail::ReportMissingAsset(std::string_view path, std::string_view problem) {
    Log::Fault(fmt::format("{}: {}", problem, path));
    if (MissingAssets::onReport) MissingAssets::onReport(std::string(path));
}

}  // namespace orvanta
