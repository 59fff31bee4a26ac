#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace orvanta {

/// A developer's panel that slides in from the left: the log switch, and the server for this run.
class SettingPanel : public Component {
public:
    /// Where the panel's middle lies from the screen's left edge: shut, it is out of sight.
    static constexpr float kOpenX = 240, kClosedX = -235;

    Node buttonOpen;
    Ref<Slider> Log_Slider;
    Ref<Text> Log_Text;
    bool IsOPened = false;

    void ButtonOpen();
    void ButtonClose();
    static void ButtonCleanLogClick();
    /// For the three server toggles: the first picks the server by name, the others by address.
    static void OnServerToggle(int toggle, bool isOn);

private:
    void OnCreated() override;
    void ShowLogSwitch(int value);
};

}  // namespace orvanta
