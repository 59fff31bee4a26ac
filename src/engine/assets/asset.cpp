#include "engine/assets/asset.h"

#include "engine/base/log.h"

namespace orvanta {

void detail::ReportMissingAsset(std::string_view name) { Log::Fault("missing asset: " + std::string(name)); }

}  // namespace orvanta
