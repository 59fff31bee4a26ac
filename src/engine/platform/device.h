#pragma once

#include <optional>
#include <string>

namespace orvanta {

struct DeviceInfo {
    std::string uniqueId;  ///< stable for this device and application; empty when the system gives none
    std::string model;
    std::string name;
    std::string kind;  ///< "Handheld" or "Desktop"
    std::string operatingSystem;
    int processorCount = 1;
    int systemMemoryMb = 0;
    int graphicsMemoryMb = 0;  ///< 0 when the system does not tell
};

/// Read from the system at the first use. A test may assign to it.
DeviceInfo& Device();

enum class Reachability { None, MobileData, LocalNetwork };

Reachability NetworkReachability();
/// For tests; nothing goes back to asking the system.
void OverrideReachability(std::optional<Reachability> reachability);

}  // namespace orvanta
