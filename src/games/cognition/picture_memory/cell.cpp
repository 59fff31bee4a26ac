/*
 * Builds one box of the picture grid and takes it through its states: filled and visible, covered
 * and tappable, opened with a verdict. Build makes the children once, Fill gives them their
 * content, and Cover must come before Open for the fade to show.
 */
#include "cell.h"

#include "games/kit/feedback.h"
#include "games/kit/stage_look.h"

namespace orvanta::picture_memory {

void CharacterItem::Build(Node cell) {
    cell.Size(Vec2{kPitch - 8}).Add<Image>("cell");
    // The face has no eye copies, so behind the glasses the picture stands in an open frame.
    widgets::Picture(cell, "Face", "face", {}).node().Stretch();
    auto& item = cell.Add<CharacterItem>();
    item.contentImage_ = widgets::Picture(cell, "Picture", nullptr, {0, 2, 116, 116});
    item.resultImage_ = widgets::Picture(cell, "Mark", nullptr, {34, -34, 72, 72});
    item.resultImage_->node().Hide();
    widgets::Pressable(cell);
}

void CharacterItem::Fill(int key, Asset<Sprite> picture, float depth) {
    imageIndex = key;
    contentImage_->sprite = std::move(picture);
    // An empty box loses its picture but stays in the grid.
    contentImage_->node().SetActive(key != kEmpty);

    kit::ForStage(node(), SteroSide::Both, depth - 2, SteroLayer::Far).concentration = 0.9f;
    kit::ForStage(contentImage_->node(), QZController::GenerateSteroSide(), depth);
    kit::ForStage(resultImage_->node(), QZController::GenerateSteroSide(), depth, SteroLayer::Near);
}

void CharacterItem::Cover() {
    canClick = true;
    // Transparent instead of inactive, so that Open can fade it back in. Empty boxes become
    // tappable too, as wrong answers.
    contentImage_->color.a = 0;
}

void CharacterItem::Open(bool right) {
    constexpr float kFadeSeconds = 0.3f;
    // Cleared at once, so that a box is judged a single time and no longer counts as left to find.
    canClick = false;
    kit::PlayVerdict(right);
    Tween(contentImage_->node()).Fade(1, kFadeSeconds).With(Ease::OutExpo);

    resultImage_->sprite = right ? "mark_right" : "mark_wrong";
    const Node mark = resultImage_->node().SetScale(0.6f).Show();
    // The mark waits out the fade, grows for 0.5 seconds and rests for 0.5, so it is gone 1.3
    // seconds after the tap.
    Tween(mark).Delay(kFadeSeconds).Scale(1, 0.5f).With(Ease::OutBack).Delay(0.5f).Call([mark] { mark.Hide(); });
}

}  // namespace orvanta::picture_memory
