#pragma once

#include <vector>

#include "core/gamepad/joystick_map_action.h"
#include "mainscene/main_scene.h"

namespace orvanta {

/// Where the gamepad's focus can go on the main screen.
class MainPadMap : public Component {
public:
    explicit MainPadMap(MainScene& scene) : scene_(scene) {}

    void InitJoyStickMap();
    /// Takes the gamepad's action slots for the main screen.
    void ResetStick();
    /// Links the stops of `MainScene::toState` and places the focus.
    void LinekJoyStickMap();

private:
    using Stop = JoystickMapAction::Ptr;
    using Stops = std::vector<Stop>;
    enum BarButton { kLogout, kNotice, kWeb, kHelp, kSettings, kQuit };

    void LinkLobby();
    void LinkGameList();
    /// Links the edition's buttons of the top bar, and returns the first.
    Stop LinkBar(const Stop& below);
    Stop TileStop(Node tile);

    Ref<MainScene> scene_;
    Stop signIn_, goTrain_;
    Stops bar_, types_, arrows_, tiles_;
};

}  // namespace orvanta
