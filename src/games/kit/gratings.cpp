/*
 * Draws band patterns on a canvas far behind a game and changes them on a timer. Both backgrounds
 * use the same canvas and make their materials at the start, then put one at a time on the image
 * of their node. The first writes the band width every frame, the second only at the start and
 * when `GetE1` is called.
 */
#include "games/kit/gratings.h"

#include "checks/common/visual_check.h"
#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stereo/bands.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::kit {
namespace {

constexpr float kPatternSeconds = 15;

Node AddBars(Node parent, Camera& camera) {
    const Node canvas = parent.Child("Gratings");
    // At 0.9 of the far plane the canvas stays inside the view, yet behind what is nearer: with a
    // far plane of 100 it stands at 90.
    AddCanvas(canvas, camera).SetPlaneDistance(camera.farPlane * 0.9f).sortingLayer = SortingLayer::Far;
    const Node bars = canvas.Child("Bars").Stretch();
    bars.Add<Image>().raycastTarget = false;
    return bars;
}

}  // namespace

Gratings& Gratings::Add(Node parent, Camera& camera) { return AddBars(parent, camera).Add<Gratings>(); }

void Gratings::AddCaption(Node canvas) {
    using namespace widgets;
    const Node card =
        Pill(canvas, "Width", {14, 23, 250, 52, anchor::kBottomLeft}, palette::kPaper.WithAlpha(0.92f)).node();
    tex = Label(card, "Text", "", {0, 0, 220, 46}, {.size = 26});
    tex->raycastTarget = false;
}

void Gratings::OnStarted() {
    QZController::FlushE();
    mat_group_ = MakeBandMaterials(BandUse::Underlay);
    // The copy of the pointer matters: `std::erase` takes its value by reference and moves
    // elements as it goes, so a reference into the same vector could change midway.
    std::erase(mat_group_,
               std::shared_ptr(mat_group_[static_cast<int>(BandPattern::FullScreenFlash)]));  // it has no bars
    ChangeMat();
    Every(kPatternSeconds, kPatternSeconds, [this] { ChangeMat(); });
}

void Gratings::OnFrame() {
    const float width = SteroController::bandWidth;
    if (tex) tex->text = Tr("E值是{}", ToText(width));
    const auto& material = node().Get<Image>().material;
    if (!material) return;
    if (ShaderValue) material->Set("_I", *ShaderValue);
    material->Set("_E", width);
}

// The step past the last pattern only resets the index and leaves the image alone, which gives
// that pattern its second period. `repeatFrom` must be below the number of patterns, or each later
// step ends here too.
void Gratings::ChangeMat() {
    if (next_ >= mat_group_.size()) {
        next_ = repeatFrom;
        return;
    }
    PrepareBandMaterial(*(node().Get<Image>().material = mat_group_[next_++]));
}

SJCI_BG& SJCI_BG::Add(Node parent, Camera& camera) { return AddBars(parent, camera).Add<SJCI_BG>(); }

void SJCI_BG::OnStarted() {
    QZController::FlushE();
    materials_ = MakeBandMaterials(BandUse::Underlay);
    for (const auto& material : materials_) material->Set("_E", SteroController::bandWidth);
    ChangeMat();
    Every(kPatternSeconds, kPatternSeconds, [this] { ChangeMat(); });
    QZController::StartTime();
}

void SJCI_BG::ChangeMat() {
    // The index counts on and the remainder wraps it: with eight materials, step 8 shows the first
    // again.
    const auto& material = materials_[next_++ % materials_.size()];
    material->Set("_Type", static_cast<float>(Random().Range(0, 2)));
    node().Get<Image>().material = material;
}

void SJCI_BG::GetE1() {
    // Each material gets the width, not just the one on show, so it holds through later changes of
    // pattern.
    for (const auto& material : materials_) material->Set("_E", VisualCheck::Instance->BandWidth());
}

std::string SJCI_BG::OutPutStringE1() { return VisualCheck::Instance->OutPutStringE1(); }

}  // namespace orvanta::kit
