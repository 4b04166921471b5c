// Desktop reachability: which network interfaces count as a connection, and the forced
// offline state that overrides the system's answer.
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

#include "platform/desktop/DesktopReachability.h"

namespace tv {
namespace {

// One row of a made-up interface table: flags holds IFF_ bits, and family is the kind of address
// the entry carries.
struct Interface {
    unsigned flags;
    int family;  // AF_UNSPEC: no address at all
};

// A linked list as getifaddrs makes it, kept alive by the vectors.
class InterfaceList {
public:
    // Both vectors get their full size here and do not grow later, so the pointers set between
    // their elements stay valid. Their elements start zeroed, which leaves the unset fields null
    // or 0. A copy of the object would still point into the original's vectors.
    explicit InterfaceList(const std::vector<Interface>& interfaces)
        : entries_(interfaces.size()), addresses_(interfaces.size()) {
        for (size_t i = 0; i < interfaces.size(); ++i) {
            entries_[i].ifa_flags = interfaces[i].flags;
            // Only the family is filled in; the address itself stays zero, since these cases vary
            // by family and flags. ss_family lies where sa_family does, so it can be read through
            // the sockaddr pointer.
            addresses_[i].ss_family = static_cast<sa_family_t>(interfaces[i].family);
            entries_[i].ifa_addr = interfaces[i].family == AF_UNSPEC
                                       ? nullptr
                                       : reinterpret_cast<sockaddr*>(&addresses_[i]);
            // The last entry ends the chain with null. With two interfaces, entry 0 points to
            // entry 1 and entry 1 to nothing.
            entries_[i].ifa_next = i + 1 < interfaces.size() ? &entries_[i + 1] : nullptr;
        }
    }
    // An empty list is a null pointer, just as a walk along ifa_next ends, so "no interfaces"
    // tests the null case.
    const ifaddrs* First() const { return entries_.empty() ? nullptr : &entries_[0]; }

private:
    std::vector<ifaddrs> entries_;
    std::vector<sockaddr_storage> addresses_;
};

// All the conditions must hold for one and the same entry. The last row shows that failing entries
// in front do not stop the search: the fourth one decides.
TEST(DesktopReachability, CountsOnlyAnInterfaceThatIsUpRunningNotLoopbackAndAddressed) {
    constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
    struct Case {
        const char* what;
        std::vector<Interface> interfaces;
        bool usable;
    };
    const std::vector<Case> cases = {
        {"no interfaces", {}, false},
        {"loopback only", {{kUp | IFF_LOOPBACK, AF_INET}, {kUp | IFF_LOOPBACK, AF_INET6}}, false},
        {"ethernet with IPv4", {{kUp, AF_INET}}, true},
        {"ethernet with IPv6", {{kUp, AF_INET6}}, true},
        {"up without a running link", {{IFF_UP, AF_INET}}, false},
        {"running but down", {{IFF_RUNNING, AF_INET}}, false},
        {"link-layer entry only", {{kUp, AF_PACKET}}, false},
        {"no address", {{kUp, AF_UNSPEC}}, false},
        {"a usable one after others",
         {{kUp | IFF_LOOPBACK, AF_INET}, {IFF_UP, AF_INET}, {kUp, AF_PACKET}, {kUp, AF_INET}},
         true},
    };
    for (const Case& c : cases) {
        // The list is a named local so that its entries live until the check below has walked
        // them.
        InterfaceList list(c.interfaces);
        EXPECT_EQ(DesktopReachability::HasUsableInterface(list.First()), c.usable) << c.what;
    }
}

TEST(DesktopReachability, ForcedOfflineIsUnreachableAndLiftingItGivesTheSystemsAnswerBack) {
    DesktopReachability reachability;
    // Whether the test machine has a network is unknown, so its own answer is read first and only
    // compared with the one given after the override is lifted.
    const bool system = reachability.IsReachable();
    reachability.SetForcedOffline(true);
    EXPECT_TRUE(reachability.ForcedOffline());
    EXPECT_FALSE(reachability.IsReachable());
    reachability.SetForcedOffline(false);
    EXPECT_EQ(reachability.IsReachable(), system);
}

}  // namespace
}  // namespace tv
