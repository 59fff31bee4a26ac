/*
 * Describes the machine and tells how it is connected. The description is collected once and then
 * shared by reference, whereas reachability is worked out anew on each call from the system's list
 * of network interfaces, unless an override is set.
 */
#include "engine/platform/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/base/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/md5.h"

namespace orvanta {
namespace {

constexpr long kMegabyte = 1024 * 1024;

std::optional<Reachability> overridden;

// A missing or unreadable file counts as empty text, which AskSystem takes as unknown: it then
// leaves the id empty, or uses the processor architecture as the model.
std::string FirstLineOf(const char* file) { return std::string(Trim(Split(ReadFile(file).value_or(""), "\n")[0])); }

DeviceInfo AskSystem() {
    utsname system{};
    uname(&system);
    const std::string machineId = FirstLineOf("/etc/machine-id");
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    return {
        // The machine's own id is confidential, so only a digest of it leaves the device.
        .uniqueId = machineId.empty() ? "" : Md5Hex("orvanta:" + machineId),
        .model = product.empty() ? system.machine : product,
        .name = system.nodename,
        .kind = "Desktop",
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)),
        .systemMemoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte),
    };
}

// An interface may be listed without an address, so the pointer is tested before the family is
// read. Loopback is always there and says nothing about a network.
bool IsConnected(const ifaddrs& link) {
    if (!link.ifa_addr || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

DeviceInfo& Device() {
    static DeviceInfo device = AskSystem();
    return device;
}

Reachability NetworkReachability() {
    if (overridden) return *overridden;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return Reachability::None;
    Reachability best = Reachability::None;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        if (!IsConnected(*link)) continue;
        // Linux names mobile broadband interfaces with this prefix, as in wwan0 or wwp0s20.
        const bool isModem = std::string_view(link->ifa_name).starts_with("ww");
        // Relies on the enumerators running from worst to best: with wwan0 and eth0 both up, the
        // answer is LocalNetwork.
        best = std::max(best, isModem ? Reachability::MobileData : Reachability::LocalNetwork);
    }
    freeifaddrs(links);
    return best;
}

void OverrideReachability(std::optional<Reachability> reachability) { overridden = reachability; }

}  // namespace orvanta
