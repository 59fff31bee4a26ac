#pragma once

#include "engine/anim/tween.h"
#include "stereo/stereo_color.h"
#include "treatment/alpha_manager.h"

namespace orvanta {

/// Keeps its object's picture or sprite in one eye's colour, without the stereo rig.
class ColorBlueAndRed : public Component {
public:
    bool leftEye = false;
    /// Keeps the contrast trainer switched off, where it is otherwise kept on.
    bool UnUseAlpha = false;

private:
    void OnFrame() override {
        AlphaManager::IsEnable = !UnUseAlpha;
        node().Get<Tintable>().SetTint(leftEye ? SteroColor::ColorLeft : SteroColor::ColorRight);
    }
};

}  // namespace orvanta
