/*
 * Holds the one set of state behind the lens screen: the calibration, the interleaver with its
 * material, and the last raster. `Activate` comes first, because `Calibration` combines the eyes
 * with the loaded lens values into the raster that the material draws with. `Dispose` drops the
 * camera and the views but not the calibration, so a later `Activate` only has to open the camera.
 */
#include "holo/lens/auto_stereo.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "holo/tracking/web_cam_util.h"

namespace orvanta::holo {
namespace {

constexpr int kCameraFramesPerSecond = 120;
constexpr std::string_view kModelsWithSecondCamera[] = {"Xiaomi 23043RP34G", "Xiaomi 23043RP34C", "Xiaomi 23046RP50C",
                                                        "Xiaomi 2405CRPFDG", "Xiaomi 24091RPADC", "alps tb8781p1_64"};

bool isAlreadyActivate = false;
CaliData lens;
Raster currentRaster;

// Built on first use, not at program start, since its constructor already creates a material.
Interleaver& TheInterleaver() {
    static Interleaver interleaver;
    return interleaver;
}

bool LoadCalibration(ParameterList deviceParameter) {
    const auto choice = Pmts::getPmt(deviceParameter);
    if (!choice.find) Log::Warning("Mobile Device Not Detected, Using Default Parameter for Running Debbugging");
    if (!lens.LoadFile(choice.text)) return false;
    TheInterleaver().SetLens(lens);
    if (lens.haveWana) Log::Info("Set 3D Enhanced True");
    return true;
}

}  // namespace

void AutoStereo::Activate(ParameterList deviceParameter) {
    // Only a success sets the flag, so a failed load is tried again at the next call; the camera
    // then opens with the values `lens` already has.
    if (!isAlreadyActivate) isAlreadyActivate = LoadCalibration(deviceParameter);
    // Lets go of the old camera first; the assignment alone would hold it until the new one was
    // open.
    webCamTexture.reset();
    webCamTexture = std::ranges::count(kModelsWithSecondCamera, Device().model) > 0
                        ? WebCamUtil::OpenSecond(lens.camTexSize, kCameraFramesPerSecond)
                        : WebCamUtil::Open(lens.camTexSize, kCameraFramesPerSecond, lens.camName);
}

void AutoStereo::SetViews(std::shared_ptr<Texture> left, std::shared_ptr<Texture> right) {
    TheInterleaver().SetViews(std::move(left), std::move(right));
}

void AutoStereo::Calibration(const Eyes& eyes) {
    const auto raster = Raster::For(eyes, lens, DeltaHVO);
    if (!raster) return;
    currentRaster = *raster;
    TheInterleaver().SetRaster(*raster);
}

void AutoStereo::Dispose() {
    webCamTexture.reset();
    SetViews(nullptr, nullptr);
}

std::shared_ptr<Material> AutoStereo::Result() { return TheInterleaver().material(); }

const Raster& AutoStereo::raster() { return currentRaster; }

const std::string& AutoStereo::ParameterName() { return lens.DeviceModel; }

}  // namespace orvanta::holo
