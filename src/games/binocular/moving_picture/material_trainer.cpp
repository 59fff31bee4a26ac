/*
 * Draws both eyes' views in one pass: the shader reduces picture and background to a brightness
 * for each eye, tints it with that eye's colour and adds the two. The component feeds it the
 * offsets and the size every frame, and the textures when a choice is made. The background spans
 * the target's width at a 4:3 shape, and the picture is a square, 324 pixels at size 0.45 on a
 * target 720 high.
 */
#include "material_trainer.h"

#include "stereo/stereo_color.h"

namespace orvanta::moving_picture {
namespace {

using Property = ShaderProperty;

constexpr std::array kSpeeds{15.f, 45.f, 75.f, 105.f, 135.f};
constexpr int kFirstBackground = 4;

// An offset holds the background's shift in x and the picture's in z, in pixels. The size is in screen heights.
const Shader kPair{
    .name = "picture pair",
    .properties = {Property::Sampler("_BgTex"), Property::Colour("_ColorLeft"), Property::Colour("_ColorRight"),
                   Property::Vector("_OffsetL"), Property::Vector("_OffsetR"), Property::Float("_VideoBackSize")},
    .fragment = R"(
    float Seen(vec4 offset) {
        vec2 pixel = gl_FragCoord.xy - uTargetSize / 2.0;
        vec3 back = texture(_BgTex, (pixel - vec2(offset.x, 0.0)) / (uTargetSize.x * vec2(1.0, 0.75)) + 0.5).rgb;
        vec2 uv = (pixel - vec2(offset.z, 0.0)) / (uTargetSize.y * _VideoBackSize) + 0.5;
        vec4 front = texture(_MainTex, uv) * float(uv == clamp(uv, 0.0, 1.0));
        return dot(front.rgb + 0.45 * back * (1.0 - front.a), vec3(0.299, 0.587, 0.114));
    }
    vec4 Shade() { return vec4(_ColorLeft.rgb * Seen(_OffsetL) + _ColorRight.rgb * Seen(_OffsetR), 1.0); })"};

}  // namespace

void HuDieController_3dyd_001::OnStarted() {
    ShowFrame();
    QZController::SwitchToOld();
    move().Init();
    move().enableKeyBoard = MoveManager::IsEnable = true;

    // The colours are chosen before they are read into the material below.
    SteroColor::Change(stereo_type::kOnBlack, SteroController::modelType);
    node().Get<RawImage>().material = hudieShader_ = Material::Create(kPair);
    hudieShader_->Set("_ColorLeft", SteroColor::ColorLeft);
    hudieShader_->Set("_ColorRight", SteroColor::ColorRight);
    // The material must exist by now, since this stores a texture in it. It also hides the picker,
    // which the layout has to have assigned.
    GetBg(kFirstBackground);
    GetSprite(0);
    BtnSanKaiJiHeClick();
}

void HuDieController_3dyd_001::OnFrame() {
    const Vec4 offsets{move().offsetBG, 0, move().offset, 0};
    // The eyes shift in opposite directions, so an offset of 22.5 puts the copies 45 pixels apart.
    hudieShader_->Set("_OffsetL", -offsets);
    hudieShader_->Set("_OffsetR", offsets);
    // The flags subtract to 1, 0 or -1; holding both buttons leaves the size alone.
    Resize(isDoingBigger - isDoingSmaller);
    hudieShader_->Set("_VideoBackSize", scaler);
    OutString02->text = move().OutPutString02();
}

void HuDieController_3dyd_001::SpeedAdd(bool up) {
    // Computed as int, so that a step below level 0 gives -1 and is clamped instead of wrapping
    // round.
    speedNums_ = std::clamp<int>(speedNums_ + (up ? 1 : -1), 0, kSpeeds.size() - 1);
    move().speed = kSpeeds[speedNums_];
}

void HuDieController_3dyd_001::ShowBackground(const Asset<Sprite>& sprite) {
    const auto owner = std::make_shared<Asset<Texture>>(sprite->texture);
    // The pointer handed over shares ownership with this copy of the asset handle, so the texture
    // stays loaded while the material uses it.
    hudieShader_->SetTexture("_BgTex", {owner, owner->get()});
}

void HuDieController_3dyd_001::ShowPicture(const Asset<Sprite>& sprite) {
    node().Get<RawImage>().texture = sprite->texture;
}

}  // namespace orvanta::moving_picture
