#pragma once

#include <vector>

#include "engine/base/json.h"

namespace orvanta::stand_in {

/// The report of one run of checks, given oldest first. A check that was not made has no section.
Json CheckReport(const std::vector<Json>& checks, const std::string& hospital, bool english);

}  // namespace orvanta::stand_in
