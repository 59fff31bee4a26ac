#pragma once

#include <string_view>

#include "engine/base/json.h"

namespace orvanta {

class Driver;

/// Obeys one line of the protocol in docs/driver.md and gives its answer.
Json Obey(Driver& driver, std::string_view line);

}  // namespace orvanta
