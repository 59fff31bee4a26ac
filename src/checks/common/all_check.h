#pragma once

#include <array>

#include "engine/scene/component.h"

namespace orvanta {

/// Runs the six checks one after another. It lives on the persistent root, because its uploads outlast the scenes.
class AllCheck : public Component {
public:
    static constexpr std::array checkSceneArray{"visualchack",      "CSFcheck",    "simultaneousvisioncheck",
                                                "eyepositioncheck", "fusioncheck", "stereopsischeck"};

    static inline Ref<AllCheck> ins;
    /// A run is under way: a check ends with `SceneFinish` instead of returning to the lobby.
    static inline bool enableAllCheck = false;
    static inline int currentCheckIndex = 0;

    static void InitAllCheck();
    /// Loads the current check, with an empty last result.
    void LoadScene();
    /// Uploads the check just finished and goes on to the next, or back to the list after the last.
    void SceneFinish();

private:
    void OnCreated() override;
};

}  // namespace orvanta
