#pragma once

#include "engine/render/texture.h"
#include "games/kit/game.h"

namespace orvanta::gabor_pairs {

/// One card of the grid, with its Gabor patch.
class GaborImageGenerator : public Component {
public:
    /// The card's template. Its parts stretch with it.
    static void Build(Node card);

    int Index = 0;    ///< of its pair
    float Angle = 0;  ///< degrees
    float E = 0;      ///< contrast

    void ResetState();
    void SetSelect(bool isShow) { selectImage_.SetActive(isShow); }
    bool selected() const { return selectImage_.activeSelf(); }
    /// Its twin has been found.
    bool found() const { return duiHaoImage_.activeSelf(); }
    /// Ticks the card as found.
    void SetDuiHao();

private:
    void OnCreated() override;
    void OnLateFrame() override;

    Ref<Image> imageGabor_;
    Node selectImage_, duiHaoImage_;
};

/// A patch that is drawn without the shader: dark stripes on white.
struct GaborPicture {
    Int2 size{150, 150};
    float frequency = 0.1f;  ///< cycles per pixel
    float minAngle = 0, maxAngle = 360;
    int stripeWidth = 10;  ///< of the Gaussian window, in pixels

    /// Puts an empty texture on the image.
    std::shared_ptr<Texture> StartGenerateGaborImage(RawImage& image) const;
    /// Draws the patch into it, at a random angle.
    void GenerateGaborImage(Texture& texture) const;
};

}  // namespace orvanta::gabor_pairs
