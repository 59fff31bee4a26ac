/*
 * Ties each stage number to its name, its check scene and its flags in one table, and finds a
 * stage by number or by check scene. A row's position is its stage number, so rows cannot be
 * reordered freely.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "core/server/game_param.h"
#include "treatment/scene_info.h"

namespace orvanta {

/// What belongs to one stage of the treatment.
struct Stage {
    /// As records and queries name it.
    std::string_view name;
    std::string_view checkScene;
    // Points at the GameParam flag itself, so a write here is seen everywhere. The last two rows
    // share their flags: setting one stage's sets the other's.
    bool* needCheck;
    bool* needUpdate;
};

/// By `TreatmentType`.
inline constexpr std::array<Stage, kStageCount> kStages{{
    {"SimultaneousVision", "simultaneousvisioncheck", &GameParam::NeedCheck_SimultaneousVision,
     &GameParam::NeedUpdate_SimultaneousVision},
    {"FusionVision", "fusioncheck", &GameParam::NeedCheck_FusionVision, &GameParam::NeedUpdate_FusionVision},
    {"Stereopsis", "stereopsischeck", &GameParam::NeedCheck_Stereopsis, &GameParam::NeedUpdate_Stereopsis},
    {"VisualFineness", "visualchack1", &GameParam::NeedCheck_Visual, &GameParam::NeedUpdate_Visual},
    {"VisualStimulation", "visualchack", &GameParam::NeedCheck_Visual, &GameParam::NeedUpdate_Visual},
}};

/// Both give null when there is no such stage.
inline const Stage* FindStage(int stage) { return stage >= 0 && stage < kStageCount ? &kStages[stage] : nullptr; }
inline const Stage* StageOfCheck(std::string_view scene) {
    const auto found = std::ranges::find(kStages, scene, &Stage::checkScene);
    return found == kStages.end() ? nullptr : &*found;
}

// A type outside the table is named "Main" instead of failing.
inline std::string_view NameOf(TreatmentType type) {
    const Stage* stage = FindStage(static_cast<int>(type));
    return stage ? stage->name : "Main";
}

}  // namespace orvanta
