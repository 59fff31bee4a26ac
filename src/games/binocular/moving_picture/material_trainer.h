#pragma once

#include "picture_trainer.h"

namespace orvanta::moving_picture {

/// Draws the pair without the stereo rig, through the material of its object's raw image, and drives a vergence
/// trainer of its own object.
class HuDieController_3dyd_001 : public PictureTrainer {
public:
    HuDieController_3dyd_001() : PictureTrainer(0.45f) {}

    Ref<Text> OutString02;

    MoveManager& move() const override { return node().Get<MoveManager>(); }
    /// One level up or down, for the moves by hand.
    void SpeedAdd(bool up);

private:
    void OnStarted() override;
    void OnFrame() override;
    void ShowBackground(const Asset<Sprite>& sprite) override;
    void ShowPicture(const Asset<Sprite>& sprite) override;

    std::shared_ptr<Material> hudieShader_;
    int speedNums_ = 0;
};

/// The scene's template with this trainer.
void MaterialScene(Node root);

}  // namespace orvanta::moving_picture
