#pragma once

#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace orvanta {

/// Calibrates the three colours for the patient's glasses: each is dimmed until it just vanishes behind the other lens.
class ColorCheckMain : public Component {
public:
    Ref<Text> dialog_txt;
    std::vector<Asset<Sprite>> sprites;
    Ref<Image> centerImage;
    Ref<Slider> slider;

    void OnBtnOKClick();
    /// Gives a material the stored gains as "_GammarRGB".
    static void SetGammar(Material& material);

private:
    void OnStarted() override;
    void OnFrame() override;
    void BeginStep();
    void Finish();

    /// Those of the colours that are done.
    std::vector<float> gains_;
};

}  // namespace orvanta
