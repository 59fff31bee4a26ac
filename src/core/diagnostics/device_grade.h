#pragma once

#include "engine/platform/device.h"

namespace orvanta {

enum class DeviceGrade { VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4 };

/// Rates the device by its cores, its memory and its graphics memory.
struct DevicePerformanceGrader {
    /// Grades this device and applies the grade.
    static void Init();
    static DeviceGrade GetDeviceGrade() { return GetMobileDeviceGrade(Device()); }
    static DeviceGrade GetMobileDeviceGrade(const DeviceInfo& device);
    static DeviceGrade GetPCDeviceGrade(const DeviceInfo& device);
    /// Every grade draws the same pictures at 60 frames a second, because the pictures are the treatment; a low one
    /// mixes its sound more cheaply.
    static void ApplySettingsForGrade(DeviceGrade grade);
};

}  // namespace orvanta
