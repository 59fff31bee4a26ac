/*
 * Builds the hidden-arrow picture and supplies the steps that both checks on it share. Scene
 * creates a check, its picture and its controls; the check's procedure then calls ApplyStereo once
 * and, for each trial, ShowArrow followed by AwaitRightAnswer. The code that ShowArrow stores in
 * tempAnswer_ is what the next answer is judged against.
 */
#include "dot_arrow_check.h"

#include "treatment/scene_manager.h"

namespace orvanta::dot_arrows {
namespace {

constexpr float kMaskSeconds = 0.15f;
/// The background reaches this far beyond the screen, so that no offset brings its edge into view.
constexpr float kSpare = 2000;

template <class Check>
void Scene(Node root) {
    kit::AddMusic(root, "music/starlight");
    auto& check = root.Add<Check>();
    check.BuildPicture();
    check.BuildControls();
}

const RegisterScene kScenes[] = {{"fusioncheck", Scene<FusionAmplitudeCheck>},
                                 {"stereopsischeck", Scene<StereopsisThresholdCheck>}};

}  // namespace

void DotArrowCheck::BuildPicture() {
    const Node picture = node().Child("Canvas2D");
    canvas_ = AddCanvas(picture).UseConstantPixels();
    canvas_->takesRaycasts = false;
    background_ = picture.Child("Background").Stretch(-kSpare, 0, -kSpare, 0).With<Image>().Add<SteroUI>();
    background_->steroObjectType = SteroObjectType::Background;
    arrow_ = picture.Child("Arrow").With<Image>("arrow").Add<SteroUI>();
    mask_ = widgets::Shade(widgets::ScreenCanvas(node(), "Cover", 1), "Mask", Color::Hex(0x808080));
}

// Needs the nodes from BuildPicture. The controller's settings are static, so they are all set
// before ApplyChange puts them into effect.
void DotArrowCheck::ApplyStereo(float arrowSize, float arrowY) {
    arrow_->node().Size(Vec2{arrowSize}).At(0, arrowY);
    SteroController::GameCanvas = canvas_;
    SteroController::steroType = stereo_type::kRandomDots;
    SteroController::scaleModeUI = 0;
    SteroController::ApplyChange();
}

void DotArrowCheck::ShowStimulus(bool shown) {
    // Drops a pending uncovering from an earlier arrow, which would otherwise lift the new cover
    // too soon. With false, the cover then stays.
    CancelCalls();
    mask_.Show();
    ShowAnswerPad(shown);
}

void DotArrowCheck::ShowArrow(int code, float arrowOffset, float backgroundOffset) {
    tempAnswer_ = code;
    arrow_->node().SetAngle(90.f * code);
    arrow_->offset = arrowOffset;
    background_->offset = backgroundOffset;
    ShowStimulus(true);
    // Must come after ShowStimulus, which cancels scheduled calls.
    After(kMaskSeconds, [this] { mask_.Hide(); });
}

Task<bool> DotArrowCheck::AwaitRightAnswer() {
    // The table starts a quarter turn before the codes: code 0, up, reads entry 1, and code 3,
    // right, wraps around to entry 0.
    const kit::Direction pointing = kit::kDirections[(tempAnswer_ + 1) % 4];
    const auto answer = co_await AwaitDirection(KeyEdge::Release);
    // A skip gives no answer: it shows no verdict and compares unequal to any direction.
    if (answer) ShowVerdict(answer == pointing);
    co_return answer == pointing;
}

Routine DotArrowCheck::Explain(std::string title, const char* prompt) {
    const std::string text = GlassesHint() + "\n" + Tr("小点里藏着一个箭头。它指向哪边，就按哪个箭头。");
    SetStatus(title);
    SetHelp(text, prompt);
    TipsController::Play(prompt);
    co_await Instruct(text, "hidden_arrow");
}

}  // namespace orvanta::dot_arrows
