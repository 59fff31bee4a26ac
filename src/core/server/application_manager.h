#pragma once

#include <string>

namespace orvanta {

struct ApplicationManager {
    static inline std::string paltform = "android";

    /// The platform's number in the login and version requests.
    static int model() { return paltform == "android" ? 2 : paltform == "ios" ? 3 : 1; }
};

}  // namespace orvanta
