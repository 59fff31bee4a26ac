/*
 * Converts between canvas units, screen pixels, inches, centimetres and visual angles. Where no
 * canvas is passed in, widths come from the node named Canvas in the current world, so the same
 * input can give another result after a change of scene or resolution. Stereo angles go through
 * Vergence with its fixed distance, fusion angles through the viewing distance that Edata holds.
 */
#include "checks/common/stereopsis_constants.h"
#include "core/localisation/tips_controller.h"
#include "core/settings/edata.h"
#include "engine/base/strings.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "treatment/treat_manager.h"

namespace orvanta {
namespace {

constexpr float kCmPerInch = 2.54f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kArcSecondsPerDegree = 3600;
constexpr float kPupilDistanceCm = 5;

/// Without a fixed viewing distance, the picture counts as this much larger and this far away.
constexpr float kNoDistance = -1, kFarMagnification = 27.4545f, kFarDistanceCm = 600;

float ScreenWidth() { return static_cast<float>(Screen::width); }

const Canvas* SceneCanvas() {
    const Node node = World::Find("Canvas");
    return node ? node.TryGet<Canvas>() : nullptr;
}

float ReferenceWidth() {
    const Canvas* canvas = SceneCanvas();
    return canvas ? canvas->referenceResolution().x : ScreenWidth();
}

// Falls back to the screen's width for a missing canvas or one without size, which makes a unit
// equal a pixel.
float WidthOf(const Canvas* canvas) {
    const float width = canvas ? canvas->node().size().x : 0;
    return width > 0 ? width : ScreenWidth();
}

/// The angle between the two lines of sight to a point with this disparity, in radians.
float Vergence(float disparityPixels) {
    const float cm = disparityPixels / StereopsisCheck::OFFSET_DPI * kCmPerInch;
    return 2 * std::atan((cm + kPupilDistanceCm) / (2 * StereopsisCheck::DISTANCE));
}

}  // namespace

TreatManager::MiaoInfo TreatManager::arrow_MiaoInfo, TreatManager::bg_MiaoInfo;
TreatManager::MiaoInfo TreatManager::Info_SanKai, TreatManager::Info_JiHe;
TreatManager::ValueGetInfo TreatManager::dataInfo;

// With a reference width of 1920 on a screen of 1280, 100 pixels become 150 units, and the next
// method turns them back.
float TreatManager::MathDistance_PixToPos(float pixels) { return ReferenceWidth() * pixels / ScreenWidth(); }
float TreatManager::MathDistance_PosToPix(float units) { return ScreenWidth() * units / ReferenceWidth(); }
float TreatManager::UnitToPix(float units, const Canvas& canvas) { return ScreenWidth() / WidthOf(&canvas) * units; }

float TreatManager::Get_ShaderOffect(float value) {
    // Takes inches to pixels, then to units, and rounds up: 0.1 at 96 dpi is 9.6 pixels, or 4.8
    // units on a canvas half as wide as the screen, so 5.
    return std::ceil(Screen::dpi * value / ScreenWidth() * WidthOf(SceneCanvas()));
}

float TreatManager::Get_PosOffect(float value) { return value / WidthOf(SceneCanvas()) * ScreenWidth() / Screen::dpi; }

float TreatManager::PixToDegInFusion(float offset) {
    float size = std::abs(2 * offset) / Screen::dpi * kCmPerInch;
    float distance = Edata::CheckDistanceCM();
    if (distance == kNoDistance) {
        // Gives the same angle as the unscaled size seen from 600 / 27.4545, about 21.9 cm.
        size *= kFarMagnification;
        distance = kFarDistanceCm;
    }
    const float angle = 2 * std::atan(size * 0.5f / distance) * kDegreesPerRadian;
    return offset > 0 ? -angle : angle;
}

float TreatManager::PixToDegInStero(float disparity, float backgroundDisparity) {
    return (Vergence(disparity) - Vergence(backgroundDisparity)) * kDegreesPerRadian * kArcSecondsPerDegree;
}

float TreatManager::UnitToDegInStero(float offset, float backgroundOffset) {
    return PixToDegInStero(2 * std::abs(offset), 2 * std::abs(backgroundOffset));
}

std::string TreatManager::DegToStringInStero(float arcSeconds) {
    return fmt::format("{}{}″", TrLabel("视差"), ToText(arcSeconds, 2));
}

int TreatManager::InitMiao(const Dropdown& distance) {
    constexpr std::array kDistancesCm{60, 50, 40, 30, 20};
    const bool listed = distance.value >= 0 && distance.value < std::ssize(kDistancesCm);
    // Index 0 gives 60 cm and 4 gives 20; an index outside the list also gives 20.
    return listed ? kDistancesCm[distance.value] : kDistancesCm.back();
}

float TreatManager::MathDistanceCM(float position) {
    const float cm =
        WidthOf(SceneCanvas()) * (Screen::dpi * position / ScreenWidth()) * kCmPerInch / Screen::dpi * 0.01f;
    return ParseFloat(ToText(cm)).value_or(cm);
}

float TreatManager::LiTiShiMiao(float PD, float d, float D) {
    const float x = (PD - d) * PD * D / (2 * d * d + 2 * D * (PD - d));
    return (std::atan(x / D) + std::atan((PD - x) / D) - std::atan(d * D / (PD - d))) * 2 * kArcSecondsPerDegree;
}

// Fills in d of both arguments from pos before it compares them, so pos, PD and D must be set by
// then.
float TreatManager::MathMiao(MiaoInfo& arrow, MiaoInfo& background) {
    arrow.d = MathDistanceCM(arrow.pos * 2);
    background.d = MathDistanceCM(background.pos * 2);
    return LiTiShiMiao(background.PD, background.d, background.D) - LiTiShiMiao(arrow.PD, arrow.d, arrow.D);
}

TreatManager::ValueGetInfo TreatManager::GetSanKaiJiHeValue() {
    data2022 = AdjustSetting("fusioncheck");
    dataInfo.jihe = data2022.dispersed;
    dataInfo.sankai = data2022.polymerization;
    return dataInfo;
}

TreatManager::ValueGetInfo TreatManager::GetLiTiValue() {
    // Refreshes the shared dataInfo first; the copies below would otherwise hold the values of an
    // earlier call.
    GetSanKaiJiHeValue();
    dataInfo.jiheV = dataInfo.jihe;
    dataInfo.sankaiV = dataInfo.sankai;
    return dataInfo;
}

}  // namespace orvanta
