#pragma once

#include <string>

#include "engine/scene/component.h"
#include "treatment/scene_info.h"

namespace orvanta {

/// One tile of the game list, and the way from it into its game.
class GameUnit : public Component {
public:
    std::string scenceName;

    /// Gives the tile a scene's name, picture and numbered plate.
    void Present(const SceneInfo& scene, int index);
    void btnEnterGameClick();

private:
    void EnterCheck() const;
    Routine EnterOnline();
    /// False when the answer, or the lack of one, keeps the patient from the game.
    Task<bool> AskWhetherCheckHolds();
};

}  // namespace orvanta
