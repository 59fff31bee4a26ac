#include "core/server/game_param.h"

namespace orvanta {

void GameParam::ResetFlag() {
    NeedCheck_SimultaneousVision = NeedCheck_FusionVision = NeedCheck_Stereopsis = NeedCheck_Visual = true;
    NeedUpdate_SimultaneousVision = NeedUpdate_FusionVision = NeedUpdate_Stereopsis = NeedUpdate_Visual = true;
    IsTipsEyeRule = false;
}

}  // namespace orvanta
