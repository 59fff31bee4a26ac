#pragma once

#include <string>

#include "engine/base/color.h"

namespace orvanta {

/// The game settings that follow from the patient's last checks. Each check writes only its own fields.
struct AdjuectData {
    static constexpr const char* kRightBlue = "红蓝眼镜（右蓝）";
    static constexpr const char* kLeftBlue = "红蓝眼镜（左蓝）";

    /// The glasses worn in the check.
    std::string mode = kRightBlue;
    Color colorL = colors::kRed;
    Color colorR = colors::kCyan;
    /// The verdict of the simultaneous-vision check.
    std::string mainEye = "右眼为主导眼";
    /// Contrast of the dimmed eye.
    float Alpha = 1;
    /// Stereo disparity in screen pixels.
    float disPix = 0;
    /// The vergence trainer's limits in pixels: on the convergence side, and on the divergence side.
    float dispersed = 0;
    float polymerization = 0;
    /// A shader value of some games.
    float E = 0;
    /// Decimal acuity of the left and the right eye.
    std::string el = "0.05";
    std::string er = "0.05";

    bool operator==(const AdjuectData&) const = default;
};

}  // namespace orvanta
