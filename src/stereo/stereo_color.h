#pragma once

#include "engine/base/color.h"

namespace orvanta {

/// The colours of the two eyes' pictures for the patient's glasses. An eye sees the channels of its own colour.
struct SteroColor {
    static inline Color ColorLeft, ColorRight;
    static inline Color ColorBG = colors::kBlack;

    /// The opacities that `ChangeAlpha` gives the eyes while `UserAlpha` is set.
    static inline float LeftAlpha = 1, RightAlpha = 1;
    static inline bool UserAlpha = false;

    /// Takes the colours of a stereo type and a glasses model, at full opacity.
    static void Change(int steroType, int modelType);
    static void ChangeAlpha();
};

}  // namespace orvanta
