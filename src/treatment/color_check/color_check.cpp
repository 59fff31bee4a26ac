/*
 * Builds the colour calibration scene and runs its steps for red, green and blue. The slider
 * darkens the silhouette on each frame; the arrow button takes 1 minus the slider's value as the
 * gain and moves on to BeginStep or, after the last colour, to Finish. The length of gains_ is the
 * only record of the current step.
 */
#include "treatment/color_check/color_check.h"

#include "core/localisation/tips_controller.h"
#include "core/look/widgets.h"
#include "core/settings/edata.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"
#include "treatment/scene_manager.h"

namespace orvanta {
namespace {

// SetGammar reads the same three keys by name, so change them together. The order is fixed too,
// because the later instructions announce that the colour before is done.
constexpr struct {
    const char* key;
    Color color;
    const char* instruction;
} kSteps[] = {
    {"r", colors::kRed,
     "现在开始进行红颜色校正，请用手遮住红色镜片，通过蓝色镜片进行观察，然后拖动滑块到图像刚好完全消失的位置点右侧“红色"
     "箭头”!"},
    {"g", colors::kGreen,
     "红色校正完成!"
     "\n现在开始进行绿颜色校正，请用手遮住蓝色镜片，通过红色镜片进行观察，然后拖动滑块到图像刚好完全消失的位置点右侧“红"
     "色箭头”!"},
    {"b", colors::kBlue,
     "绿色校正完成!"
     "\n现在开始进行蓝颜色校正，请用手遮住蓝色镜片，通过红色镜片进行观察，然后拖动滑块到图像刚好完全消失的位置点右侧“红"
     "色箭头”!"},
};

// Only the picture's alpha is used, so the eye sees a single colour whose brightness is _Gammar.
const Shader kSilhouette{.name = "colour check",
                         .properties = {ShaderProperty::Colour("_Color"), ShaderProperty::Float("_Gammar", 1)},
                         .fragment = "vec4 Shade() { return vec4(_Color.rgb * _Gammar, Texel().a); }"};

void Scene(Node root) {
    using namespace widgets;
    auto& check = root.Add<ColorCheckMain>();
    const Node canvas = ScreenCanvas(root);
    Shade(canvas, "Dark", colors::kBlack);
    check.sprites = {"emoji/butterfly", "emoji/giraffe", "emoji/sailboat", "emoji/maple-leaf"};
    check.centerImage = Picture(canvas, "Picture", check.sprites[0], {0, -40, 440, 440});
    check.centerImage->material = Material::Create(kSilhouette);

    const Node card = Box(canvas, "Instruction", {0, 310, 1560, 210}, palette::kNight).node();
    check.dialog_txt =
        Label(card, "Text", "", {0, 0, 1480, 180}, {.size = 38, .color = palette::kWhite, .bold = false});
    check.slider = SliderBar(canvas, "Slider", {-80, -360, 1000, 100}, palette::kGrey);
    // Keeps a gain from reaching 0, since SetGammar takes three zeros for no calibration.
    check.slider->maxValue = 0.99f;
    const Node next = IconButton(
                          canvas, "Next", "icons/arrow_right", {560, -360, 140, 140},
                          [&check] { check.OnBtnOKClick(); }, palette::kWhite)
                          .node();
    next.Find("Icon").Get<Image>().color = palette::Darker(colors::kRed, 0.35f);
}

const RegisterScene kScene("color_check", Scene);

}  // namespace

void ColorCheckMain::OnStarted() {
    QZController::InitUI();
    QZController::UI->EnableRankPanel = false;
    BeginStep();
}

void ColorCheckMain::OnFrame() { centerImage->material->Set("_Gammar", 1 - slider->value); }

void ColorCheckMain::BeginStep() {
    const auto& step = kSteps[gains_.size()];
    dialog_txt->text = Tr(step.instruction);
    slider->value = 0;
    centerImage->sprite = Random().Pick(sprites);
    centerImage->material->Set("_Color", step.color);
    TipsController::Play(fmt::format("颜色校正{}", gains_.size() + 1));
}

void ColorCheckMain::OnBtnOKClick() {
    // The button still works during the five seconds after Finish; a press then leaves at once
    // instead of adding a fourth gain.
    if (gains_.size() == std::size(kSteps)) return FrameActions::BackMainGame();
    gains_.push_back(1 - slider->value);
    gains_.size() < std::size(kSteps) ? BeginStep() : Finish();
}

void ColorCheckMain::Finish() {
    // Nothing is stored before the third step is done, so leaving halfway keeps the earlier
    // calibration. SetGammar reads the store, so it has to come after this loop.
    for (size_t i = 0; i < gains_.size(); ++i) Edata::SetData(kSteps[i].key, ToText(gains_[i]));
    Edata::SetData("isColorCheck", "1");
    SetGammar(*SteroController::MatCameraBlend01);
    dialog_txt->text = Tr("全部校正完成，即将返回游戏大厅...");
    TipsController::Play("颜色校正4");
    After(5, FrameActions::BackMainGame);
}

void ColorCheckMain::SetGammar(Material& material) {
    const Vec3 gains{Edata::GetFloat("r", 0), Edata::GetFloat("g", 0), Edata::GetFloat("b", 0)};
    // Missing gains read as 0; three of them become the neutral 1.
    material.Set("_GammarRGB", Vec4{gains == Vec3{0} ? Vec3{1} : gains, 1});
}

}  // namespace orvanta
