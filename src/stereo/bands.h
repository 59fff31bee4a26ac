#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace orvanta {

/// The moving gratings of the acuity stages, in the order in which they are shown.
enum class BandPattern { FullScreenFlash, Grid, ColBand, RowBand, RotateBand, CircleBand, Diamond, Square, Count };

enum class BandUse {
    Underlay,    ///< opaque, behind a game; "_Type" also picks the pair of colours
    PostEffect,  ///< bars of "_Color1" and opacity "_BandAlpha" over a camera's picture
    Overlay      ///< the same bars, fainter, on an image over a game
};

/// "_E" is the width of one bar in screen pixels, "_Type" the variant (0 or 1), "_Delta" the speed of the round ones,
/// "_I" the strength of the bars: 1 full, 0 an even middle tone.
std::shared_ptr<Material> MakeBandMaterial(BandPattern pattern, BandUse use);
std::vector<std::shared_ptr<Material>> MakeBandMaterials(BandUse use);
/// Gives a band material a random variant and colour, and the rig's band width and opacity.
void PrepareBandMaterial(Material& material);

/// Steps through a list of band materials, one every `SteroController::bandTime` seconds.
class BandCycle : public Component {
public:
    int mat_index = 0;

protected:
    void Restart(int index);

private:
    virtual const std::vector<std::shared_ptr<Material>>& materials() const = 0;
    virtual void Show(const std::shared_ptr<Material>& material) = 0;
    void OnFrame() override;

    float time_curr_ = 0;
};

/// Shows the bands on its object's image.
class SteroUnderlayBG : public BandCycle {
    void OnEnabled() override { Restart(0); }
    const std::vector<std::shared_ptr<Material>>& materials() const override;
    void Show(const std::shared_ptr<Material>& material) override;
};

/// Shows bands of its own on its object's image, over the game.
class CanvasOverLayBand : public SteroUnderlayBG {
public:
    std::vector<std::shared_ptr<Material>> patterns;

private:
    void OnEnabled() override;
    const std::vector<std::shared_ptr<Material>>& materials() const override { return patterns; }
};

/// Runs the bands over the picture of its object's camera.
class CameraBand : public BandCycle {
    void OnEnabled() override;
    void OnDisabled() override { Show(nullptr); }
    const std::vector<std::shared_ptr<Material>>& materials() const override;
    void Show(const std::shared_ptr<Material>& material) override;
};

}  // namespace orvanta
