/*
 * Turns viewing geometry in millimetres into the places and angles of the two 3D eye cameras, and
 * sets objects at depths in millimetres. SetPupillary comes first, as it finds the millimetres per
 * world unit, mpw, by which the other conversions divide. The setters store values in the rig, and
 * OnFrame applies them to the cameras.
 */
#include "stereo/stereo_3d.h"

#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "stereo/stereo_color.h"
#include "stereo/stereo_controller.h"

namespace orvanta {

// Until the geometry is set the divisions below are not finite, and objects refuse such places.

using Rig = SteroController;

// Zero stands for the usual 60 mm. At 4 pixels per mm that is 120 pixels to each side of the
// middle; if those points lie 2.4 world units apart, mpw is 25. SetViewZ has to be called again
// afterwards, as focus_z_world is not updated here.
void Stero3DController::SetPupillary(float mm) {
    constexpr float kUsualMm = 60;
    pupillary_mm_ = mm == 0 ? kUsualMm : mm;
    const float halfPixels = pupillary_mm_ * Rig::dpmm / 2;
    const auto middle = static_cast<float>(Screen::width / 2);
    const auto& face = node().Get<Camera>();
    pupillary_world_left_ = face.ScreenToWorld({middle - halfPixels, 0, 0}).x;
    pupillary_world_right_ = face.ScreenToWorld({middle + halfPixels, 0, 0}).x;
    Rig::mpw = pupillary_mm_ / (pupillary_world_right_ - pupillary_world_left_);
}

void Stero3DController::SetViewZ(float mm) {
    Rig::focus_z_mm = mm;
    Rig::focus_z_world = mm / Rig::mpw;
}

void Stero3DController::SetDegreeDelta(float prismDioptres) {
    Rig::degree_delta = prismDioptres;
    Rig::degree_fusion = prismDioptres / kDioptresPerDegree;
}

void Stero3DController::ChangeModel() {
    Material& join = *Rig::MatCameraBlend03;
    join.Set("_ColorLeft", SteroColor::ColorLeft).Set("_ColorRight", SteroColor::ColorRight);
    join.Set("_ColorBG", SteroColor::ColorBG).SetTexture("_TexLeft", Rig::rtLeft).SetTexture("_TexRight", Rig::rtRight);
    Rig::_instance->camera3D.Get<Camera>().postPass = Rig::MatCameraBlend03;
}

void Stero3DController::OnFrame() {
    constexpr float kMmPerDioptre = 4;
    Rig::degree_focus = Rig::degree_camera = std::atan(pupillary_mm_ / 2 / Rig::focus_z_mm) * kRadToDeg;
    const float shift = Rig::degree_delta / 2 * kMmPerDioptre / Rig::mpw;

    // At sets the place anew each frame, so the prism shift does not add up. A positive shift
    // moves the cameras towards each other, along their axes after turning.
    const auto place = [shift](Node camera, float x, float inwards) {
        camera.SetEuler({0, inwards * Rig::degree_camera, 0}).At(x, 0, 0).MoveBy(camera.right() * shift * inwards);
    };
    place(Rig::_instance->camera3DLeft, pupillary_world_left_, 1);
    place(Rig::_instance->camera3DRight, pupillary_world_right_, -1);
}

// The list holds plain pointers, so OnDestroyed must take this one out. The starting angles make
// SetRotate absolute, not cumulative.
void Stero3D::OnCreated() {
    Rig::Container3D.push_back(this);
    originEulerAngles_ = node().euler();
}

void Stero3D::OnDestroyed() { std::erase(Rig::Container3D, this); }

void Stero3D::OnFrame() {
    SetLocalZ(mm);
    auto* renderer = node().TryGet<SpriteRenderer>();
    if (!renderer || !renderer->sprite || Rig::steroType != stereo_type::kRandomDots) return;

    // Each object needs its own clone, because "_SZ" depends on its size.
    if (!materialRandom_) materialRandom_ = Rig::Mat3DRandom->Clone();
    const float pixelsPerUnit = Screen::height / (2 * Rig::_instance->camera3D.Get<Camera>().orthographicSize);
    const Vec2 pixels = renderer->sprite->size() * Vec2(node().worldScale()) * pixelsPerUnit;
    materialRandom_->Set("_PointSize", static_cast<float>(Rig::pointSize)).Set("_SZ", Vec4{pixels, 0, 0});
    renderer->material = materialRandom_;
}

void Stero3D::SetLocalZ(float depthMm) {
    node().SetLocalPosition(Vec3{Vec2(node().localPosition()), depthMm / Rig::mpw});
}

void Stero3D::SetRotate(float degrees) { node().SetEuler(originEulerAngles_ + Vec3{0, degrees, 0}); }

// Zero where the two cameras' lines of sight cross, positive for nearer objects.
float Stero3D::OffsetPix() const {
    const auto screenX = [this](Node camera) { return camera.Get<Camera>().WorldToScreen(node().position()).x; };
    return screenX(Rig::_instance->camera3DLeft) - screenX(Rig::_instance->camera3DRight);
}

}  // namespace orvanta
