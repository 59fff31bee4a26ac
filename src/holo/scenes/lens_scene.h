#pragma once

#include "engine/ui/image.h"

namespace orvanta::holo {

/// A scene that shows two views through the lens screen, and has the camera for as long as it lives.
class LensScene : public Component {
public:
    /// Fills the screen.
    Ref<RawImage> imgResult;

protected:
    /// Gives the outcome of reading the adjustment file.
    std::string Activate(std::shared_ptr<Texture> left, std::shared_ptr<Texture> right);
    /// When the camera has a new frame, looks for the eyes in it, moves the raster to them and gives true.
    static bool FollowEyes();

    void OnDestroyed() override;
};

}  // namespace orvanta::holo
