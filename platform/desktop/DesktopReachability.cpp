/*
 * Decides whether the bucket can be reached by going from the cheapest test to the dearest: the
 * forced switch, a folder bucket, "localhost", then a route lookup for an IP address or a scan of
 * the interfaces for a host name. SetBucket supplies what IsReachable tests, under the mutex; the
 * forced switch is atomic and needs no lock.
 */
#include "platform/desktop/DesktopReachability.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/Log.h"

namespace tv {

bool DesktopReachability::HasUsableInterface(const ifaddrs* interfaces) {
    // Both flags are required: an interface can be switched on (up) while its link is not running,
    // as with an unplugged cable.
    constexpr unsigned kNeeded = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* it = interfaces; it; it = it->ifa_next) {
        if ((it->ifa_flags & kNeeded) != kNeeded || (it->ifa_flags & IFF_LOOPBACK)) continue;
        // getifaddrs may list an interface without an address, so the pointer is tested before the
        // family is read.
        if (!it->ifa_addr) continue;
        const int family = it->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) return true;
    }
    return false;
}

bool DesktopReachability::HasRouteTo(const std::string& address) {
    // Large enough and suitably aligned for either family; the two pointers below are views of
    // this one buffer.
    sockaddr_storage target{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&target);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&target);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(443);
        length = sizeof(*v4);
    } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(443);
        length = sizeof(*v6);
    } else {
        return false;
    }
    // Connecting a datagram socket sends nothing; it only asks the kernel for a route.
    const int fd = socket(target.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool routed = connect(fd, reinterpret_cast<const sockaddr*>(&target), length) == 0;
    close(fd);
    return routed;
}

void DesktopReachability::SetBucket(const BucketAddress& bucket) {
    std::lock_guard lock(mutex_);
    folder_ = bucket.Usable() && bucket.GetScheme() == BucketAddress::Scheme::File;
    host_ = bucket.Host();
}

bool DesktopReachability::IsReachable() const {
    // Comes first, so forcing offline also makes a folder bucket unreachable.
    if (forcedOffline_) return false;
    std::string host;
    {
        // The lock covers only the copy, so the system calls further down do not hold up
        // SetBucket.
        std::lock_guard lock(mutex_);
        if (folder_) return true;
        host = host_;
    }
    if (host == "localhost") return true;
    in6_addr parsed{};
    if (inet_pton(AF_INET, host.c_str(), &parsed) == 1 ||
        inet_pton(AF_INET6, host.c_str(), &parsed) == 1)
        return HasRouteTo(host);
    return AnyInterface();
}

bool DesktopReachability::AnyInterface() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        // Without a list nothing shows a connection; saying so keeps downloads from waiting on
        // a network that may not be there.
        Log::Warning(std::string("Reachability: cannot list network interfaces: ") +
                     std::error_code(errno, std::system_category()).message());
        return false;
    }
    const bool usable = HasUsableInterface(interfaces);
    // getifaddrs allocates the list and the caller must free it, after the last use.
    freeifaddrs(interfaces);
    return usable;
}

void DesktopReachability::SetForcedOffline(bool offline) {
    // exchange returns the former value in one step, so repeating the same setting logs nothing.
    if (forcedOffline_.exchange(offline) != offline)
        Log::Info(offline ? "Reachability: forced offline"
                          : "Reachability: back to the system's answer");
}

}  // namespace tv
