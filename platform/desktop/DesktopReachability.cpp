#include "platform/desktop/DesktopReachability.h"

#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/Log.h"

namespace tv {

bool DesktopReachability::HasUsableInterface(const ifaddrs* interfaces) {
    constexpr unsigned kNeeded = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* it = interfaces; it; it = it->ifa_next) {
        if ((it->ifa_flags & kNeeded) != kNeeded || (it->ifa_flags & IFF_LOOPBACK)) continue;
        if (!it->ifa_addr) continue;
        const int family = it->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) return true;
    }
    return false;
}

bool DesktopReachability::IsReachable() const {
    if (forcedOffline_) return false;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        // Without a list nothing shows a connection; saying so keeps downloads from waiting on
        // a network that may not be there.
        Log::Warning(std::string("Reachability: cannot list network interfaces: ") +
                     std::error_code(errno, std::system_category()).message());
        return false;
    }
    const bool usable = HasUsableInterface(interfaces);
    freeifaddrs(interfaces);
    return usable;
}

void DesktopReachability::SetForcedOffline(bool offline) {
    if (forcedOffline_.exchange(offline) != offline)
        Log::Info(offline ? "Reachability: forced offline"
                          : "Reachability: back to the system's answer");
}

}  // namespace tv
