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
    /// Draws at 60 frames a second, with the grade's number as the quality level; a low grade mixes its sound more
    /// cheaply.
    static void ApplySettingsForGrade(DeviceGrade grade);
};

}  // namespace orvanta
