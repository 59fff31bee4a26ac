#pragma once

#include "engine/scene/component.h"

namespace orvanta {

class AudioSource;
class Dropdown;
class Slider;

/// The volumes, the language, the glasses and the reset of all settings.
class SettingScreen : public Component {
public:
    enum Volume { kMusic, kEffects, kTips, kVolumes };

    std::array<Ref<Slider>, kVolumes> sliders;
    /// The picture quality of the pictures' atlases: "High" in `AtlaType` selects the first entry. It changes nothing.
    Ref<Dropdown> dropdown_lang, dropdown_DrawLevel, dropdown_RenderDevice;
    /// The main scene's music.
    Ref<AudioSource> audio;

    /// Stores a slider's value, as both the chosen volume and the one in effect.
    void OnVolumeChange(Volume volume) const;
    void OnSureClick() const;
    void OnResetClick() const;
    static void OnCheckColorClick();
    void OnEyeTracerClick() const;

private:
    void OnStarted() override;
    void OnEnabled() override;
};

/// Returns the hidden panel.
Node BuildSettings(Node parent, AudioSource& music);

}  // namespace orvanta
