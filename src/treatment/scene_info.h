#pragma once

#include <string>
#include <vector>

namespace orvanta {

enum class SceneType { Check = 0, Train = 1, Main = 2, Mock = 3 };

/// A kind of training, and the stage in which it is given. A project's id on the server is its value plus 1.
enum class TreatmentType {
    SimultaneousVision = 0,
    FusionVision = 1,
    Stereopsis = 2,
    VisualFineness = 3,
    VisualStimulation = 4,
    Main = 5,
};
inline constexpr int kStageCount = 5;

/// The stages up to stereopsis show each eye its own picture, through the glasses.
inline constexpr bool IsBinocularStage(int stage) { return stage <= static_cast<int>(TreatmentType::Stereopsis); }

/// One entry of the scene table. There is a copy for each stage that lists the scene.
struct SceneInfo {
    std::string sceneName;    ///< the scene's key everywhere
    std::string sceneSCName;  ///< the Chinese name on its tile
    std::string sceneEnName;
    SceneType sceneType = SceneType::Check;
    std::string prefabName;  ///< the name of its template
    std::string serverName;  ///< its name in uploaded records
    std::string iconName;
    bool IsSupportJoySticks = false;
    TreatmentType treatmentType = TreatmentType::SimultaneousVision;  ///< the stage whose list holds this copy
    std::vector<TreatmentType> treatmentTypes;
};

}  // namespace orvanta
