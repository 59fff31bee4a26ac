/*
 * Rates a device and sets frame rate, quality level and sound to match. Each hardware figure
 * becomes a score by counting the limits it exceeds, the weighted scores are added up, and the sum
 * is graded by the same counting. `Init` runs this chain with the mobile formula and then applies
 * the grade.
 */
#include "core/diagnostics/device_grade.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/render/graphics.h"

namespace orvanta {
namespace {

constexpr int kFramesPerSecond = 60;

/// 1, and 1 more for each of the rising limits that the value exceeds.
template <class Number>
float Score(Number value, std::initializer_list<Number> limits) {
    // A value equal to a limit does not exceed it: 4000 against 1000, 2000, 3000 and 4000 scores
    // 4, not 5.
    return 1.f + std::ranges::count_if(limits, [value](Number limit) { return value > limit; });
}

// Four limits give scores 1 to 5, hence grades 0 to 4. A fifth limit could produce a number that
// `DeviceGrade` does not name.
DeviceGrade GradeOf(float score, std::initializer_list<float> limits) {
    return DeviceGrade{static_cast<int>(Score(score, limits)) - 1};
}

void LogDevice(const char* kind, const DeviceInfo& device) {
    Log::Info(fmt::format("{} - CPU核心: {}, 系统内存: {}MB, GPU显存: {}MB", kind, device.processorCount,
                          device.systemMemoryMb, device.graphicsMemoryMb));
}

}  // namespace

void DevicePerformanceGrader::Init() {
    // Indexed by the grade, so the order must follow the enum.
    constexpr const char* kNames[] = {"VeryLow", "Low", "Medium", "High", "VeryHigh"};
    const DeviceGrade grade = GetDeviceGrade();
    Log::Info(fmt::format("设备评级: {}", kNames[static_cast<int>(grade)]));
    ApplySettingsForGrade(grade);
}

DeviceGrade DevicePerformanceGrader::GetMobileDeviceGrade(const DeviceInfo& device) {
    LogDevice("移动设备", device);
    const float cpu = Score(device.processorCount, {2, 4, 6, 8});
    const float ram = Score(device.systemMemoryMb, {1000, 2000, 3000, 4000, 6000, 8000, 12000});
    // Where no graphics memory is reported, system memory stands in for it. With 8 cores, 4000 MB
    // and no graphics figure all three scores are 4, so the sum is 4; that exceeds 1.5 and 2.5 but
    // not 4, which gives Medium.
    const float gpu = device.graphicsMemoryMb > 0 ? 1 + Score(device.graphicsMemoryMb, {1000, 2000, 4000, 6000})
                                                  : Score(device.systemMemoryMb, {1999, 2999, 3999});
    return GradeOf(0.3f * cpu + 0.5f * ram + 0.2f * gpu, {1.5f, 2.5f, 4, 5.5f});
}

DeviceGrade DevicePerformanceGrader::GetPCDeviceGrade(const DeviceInfo& device) {
    LogDevice("PC配置", device);
    const float cpu = Score(device.processorCount, {2, 4, 6, 8, 12});
    const float ram = Score(device.systemMemoryMb, {2000, 4000, 8000, 16000, 32000});
    const float gpu = Score(device.graphicsMemoryMb, {1000, 2000, 4000, 6000, 8000, 11000});
    // Graphics memory carries half the weight here, where the mobile formula gives it to system
    // memory.
    return GradeOf(0.3f * cpu + 0.2f * ram + 0.5f * gpu, {1.8f, 2.8f, 4, 5.5f});
}

void DevicePerformanceGrader::ApplySettingsForGrade(DeviceGrade grade) {
    Graphics::targetFrameRate = kFramesPerSecond;
    Graphics::qualityLevel = static_cast<int>(grade);
    // A buffer of 512 samples at this rate lasts about 23 ms. Other grades leave the format as it
    // stands.
    if (grade == DeviceGrade::Low) Audio::deviceFormat = {.sampleRate = 22050, .bufferSamples = 512};
}

}  // namespace orvanta
