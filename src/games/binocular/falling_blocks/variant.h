#pragma once

#include "engine/base/math.h"
#include "treatment/scene_info.h"

namespace orvanta::falling_blocks {

/// All in which the game differs from one stage to the next. One world unit is one cell.
struct Variant {
    const char* scene;
    TreatmentType stage;
    int columns;
    /// A block that lands in this row or above ends the game; pieces start here, in column 4.
    int topRow;
    /// World positions.
    Vec2 firstCell, preview, camera;
    const char* music;
    /// A button beside the pause button shows the rules.
    bool rulesCard;
};

inline const Variant kVariants[] = {
    {"tss_blocks", TreatmentType::SimultaneousVision, 15, 20, {0, 0}, {20.2f, 18}, {8, 13}, "music/playground", true},
    {"rhs_blocks", TreatmentType::FusionVision, 10, 18, {-4, -9}, {8, 5}, {0, 0}, "music/puzzle", false},
    {"sjcj_blocks", TreatmentType::VisualStimulation, 15, 20, {0, 0}, {23, 17.5f}, {9, 11}, "music/circus", true},
};

}  // namespace orvanta::falling_blocks
