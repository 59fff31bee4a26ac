#pragma once

#include <string>

namespace orvanta::holo {

/// Whose calibration to use. `Auto` goes by the model that the device reports.
enum class ParameterList {
    Auto,
    Xiaomi_23043RP34G,
    Xiaomi_23043RP34C,
    Xiaomi_23046RP50C,
    Xiaomi_2405CRPFDG,
    Xiaomi_24091RPADC,
    Alldocube_Kuwan_Pad_Pro,
    Mi_7Pro_TypeA
};

/// The built-in calibration texts.
struct Pmts {
    struct Choice {
        std::string text;
        /// False: the device is unknown, and the text is the default one.
        bool find;
    };

    static Choice getPmt(ParameterList parameter);
};

}  // namespace orvanta::holo
