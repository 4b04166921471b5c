#pragma once
// Reachability of the bucket, as far as the system can tell without sending anything: a folder
// bucket is always reachable; a bucket at an IP address is reachable while the routing table
// has a route to it (so a server on 127.0.0.1 counts); a bucket named by a host name is
// reachable while an interface other than loopback is up, has its link running and carries an
// IPv4 or IPv6 address ("localhost" always). That is the question the interface asks (any
// connection at all), not whether a server answers; no name is looked up, so asking never
// blocks. It can be forced offline to play the phone's airplane mode. Safe from any thread.
#include <ifaddrs.h>

#include <atomic>
#include <mutex>
#include <string>

#include "platform/desktop/BucketAddress.h"

#include "platform/services/Reachability.h"

namespace tv {

class DesktopReachability : public Reachability {
public:
    bool IsReachable() const override;

    // The bucket whose reachability is asked; before this, any connection counts.
    void SetBucket(const BucketAddress& bucket);
    void SetForcedOffline(bool offline);
    bool ForcedOffline() const { return forcedOffline_; }

    // Whether this list of interfaces (as getifaddrs gives it) holds a usable one.
    static bool HasUsableInterface(const ifaddrs* interfaces);
    // Whether the routing table has a route to this IPv4 or IPv6 address; false for a text
    // that is not one.
    static bool HasRouteTo(const std::string& address);

private:
    bool AnyInterface() const;

    mutable std::mutex mutex_;
    bool folder_ = false;
    std::string host_;
    std::atomic<bool> forcedOffline_{false};
};

}  // namespace tv
