#pragma once

#include <stdexcept>

namespace orvanta {

/// Something without which the program cannot run. Its text names the thing and the remedy.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace orvanta
