#pragma once
// Reachability from the host's network interfaces: reachable while an interface other than
// loopback is up, has its link running and carries an IPv4 or IPv6 address. That is the
// question the interface asks (any connection at all), not whether a server answers. It can be
// forced offline to play the phone's airplane mode. Safe from any thread.
#include <ifaddrs.h>

#include <atomic>

#include "platform/services/Reachability.h"

namespace tv {

class DesktopReachability : public Reachability {
public:
    bool IsReachable() const override;

    void SetForcedOffline(bool offline);
    bool ForcedOffline() const { return forcedOffline_; }

    // Whether this list of interfaces (as getifaddrs gives it) holds a usable one.
    static bool HasUsableInterface(const ifaddrs* interfaces);

private:
    std::atomic<bool> forcedOffline_{false};
};

}  // namespace tv
