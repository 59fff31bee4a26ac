#pragma once

#include <optional>
#include <string>

#include "treatment/adjust_data.h"

namespace orvanta {

/// The training parameters that the server sets for the patient. A new reply overwrites them; a logout does not.
struct GameParam {
    // From the base configuration

    /// Level of the stereopsis games.
    static inline float stereopsis = 0;
    /// The smallest divergence and convergence offsets at which the vergence trainer lowers its limits.
    static inline float fusionVisualSet = 0;
    static inline float fusionOpticDispersion = 0;
    /// The share of the checked convergence and divergence at which a training starts.
    static inline float jh_training_initial_value = 0;
    static inline float sk_training_initial_value = 0;
    /// Confirming the time-up message ends the running game.
    static inline bool forcedTerminationGame = true;
    /// Multiplies the size of optotypes.
    static inline float visionValue = 5;
    /// Trainings and logins allowed a day.
    static inline int treatCount = 2;
    static inline int loginNumber = 200;
    /// Strength of the band background.
    static inline float colorIntensity = 0;
    /// Contrast step of simultaneous-vision training.
    static inline float sameTimeVal = 0;
    /// "0" lets the user decline an update.
    static inline std::string updateClient;
    static inline int onlineInspectionCycle = 30;
    static inline int enableLog = 0;
    static inline float video_bg_gray = 0;

    // From the case information

    /// Divergence cycles, and the convergence cycles that follow them.
    static inline int bl_SanKai = 1;
    static inline int bl_JiHe = 1;
    /// 0 divergence only, 1 convergence only, 2 both.
    static inline int fuseType = 2;

    // From the login reply

    static inline int todayFinishCount = 0;
    static inline int loginCount = 0;
    /// The patient's own limit of trainings a day; 0 for none.
    static inline int maxPalyCount = 0;

    /// The server has yet to be asked whether the stage's check is due. "Visual" serves both acuity stages.
    static inline bool NeedCheck_SimultaneousVision = true;
    static inline bool NeedCheck_FusionVision = true;
    static inline bool NeedCheck_Stereopsis = true;
    static inline bool NeedCheck_Visual = true;
    /// `data` must be read again from the stage's last check.
    static inline bool NeedUpdate_SimultaneousVision = true;
    static inline bool NeedUpdate_FusionVision = true;
    static inline bool NeedUpdate_Stereopsis = true;
    static inline bool NeedUpdate_Visual = true;
    /// The game list is to announce the glasses or the eye to cover.
    static inline bool IsTipsEyeRule = false;

    static inline std::optional<AdjuectData> data;

    /// At every login and logout.
    static void ResetFlag();
    static AdjuectData CopyCheck() { return data.value_or(AdjuectData{}); }
};

}  // namespace orvanta
