/*
 * Builds the ring, picture and marks of the fusion exercises under one root, and shifts them
 * together to change the disparity.
 */
#include "fusion_figure.h"

#include "games/kit/scenery.h"
#include "stereo/stereo_controller.h"

namespace orvanta::trainings {

void FusionFigure::Build(Node canvas) {
    root_ = widgets::Group(canvas, "Figure", {0, 55, 700, 700});
    Add("Ring", "ring", {0, 0, 700, 700}).steroLayer = SteroLayer::Far;
    picture_ = Add("Picture", kFusionPictures[0], {0, 0, 380, 380}).node().Get<Image>();
    Add("LeftMark", "icons/star", {-188, 188, 80, 80}, SteroSide::Left);
    Add("RightMark", "icons/heart", {188, 188, 80, 80}, SteroSide::Right);
}

SteroUI& FusionFigure::Add(std::string name, Asset<Sprite> sprite, widgets::Place place, SteroSide side) {
    const Node part = widgets::Picture(root_, std::move(name), std::move(sprite), place).node();
    kit::ForEyes(part, side).UseMoveManager = false;
    return part.Get<SteroUI>();
}

// An index outside `kFusionPictures` throws, because `at` checks the range.
void FusionFigure::ShowPicture(int index) const { picture_->sprite = kFusionPictures.at(index); }

// Searches the tree on each call, so parts that a training adds later through `Add` move too. All
// get the same offset, which replaces the last one and is not added to it.
void FusionFigure::SetOffset(float pixels) const {
    for (SteroUI* part : root_.FindAllInTree<SteroUI>()) part->offset = pixels;
}

void FusionFigure::ApplyStereo(Canvas& canvas) {
    SteroController::gameType = game_type::k2D;
    SteroController::GameCanvas = canvas;
    SteroController::steroType = stereo_type::kOnBlack;
    SteroController::scaleModeUI = 1;
    SteroController::ApplyChange();
}

}  // namespace orvanta::trainings
