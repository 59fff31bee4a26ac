#pragma once

#include "engine/ui/image.h"

namespace orvanta {

class Stero2D;

/// The joined picture of the two eyes. While nothing is drawn on the underlay, it joins them on the plain ground,
/// which leaves every pixel the same and spares reading the underlay.
class EyeJoin : public Image {
public:
    std::shared_ptr<Material> onPlainGround;
    /// The eye cameras draw straight onto the screen, and there is nothing to join.
    bool skipped = false;

    void Paint(Painter& painter) const override;
};

/// On the 2D camera: keeps the eye copies in step and in order, and joins the two eyes' pictures on the screen.
class Stero2DController : public Component {
public:
    /// Chooses the joining material for the stereo type.
    void ChangeModel();

    /// Brings the copies of every shown stereo object up to date. The rig does it when a frame's work is done.
    static void FollowSources();
    /// Has the copies ordered by their present offsets before they are drawn again.
    static void FlushOrder() { offsetsStale_ = true; }

    /// Lets a frame whose eye colours are pure channels be drawn straight onto the screen: each eye camera draws into
    /// its own channels, the channels of neither take what both draw alike, the ground is the screen's clear and the
    /// gains are the blend's. False joins every frame from the eye pictures, as a check of the short way.
    static inline bool drawsOnScreen = true;
    /// The frame that was made last is drawn onto the screen without the eye pictures.
    static bool onScreen() { return onScreen_; }

private:
    void OnCreated() override;
    void OnEnabled() override { canvasImage_->SetEnabled(true); }
    void OnDisabled() override;
    void OnLateFrame() override;

    static void FlushOrder2D(std::vector<Stero2D*> shown);
    /// Chooses, for the frame that is about to be drawn, whether the eye cameras draw onto the screen.
    static void ChooseWay();
    static bool CanDrawOnScreen();
    static void DrawOnScreen(bool onScreen);

    static inline bool offsetsStale_ = false, onScreen_ = false;
    std::shared_ptr<Material> materialCurr_, plainGround_;
    Ref<EyeJoin> canvasImage_;
};

}  // namespace orvanta
