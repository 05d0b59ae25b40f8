/*
 * Walks the system's interface list for a usable network and keeps the answer between lookups. A
 * failed lookup counts as unreachable and is kept just as long.
 */
#include "platform/net/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>

namespace bistro::platform {

namespace {

bool LookUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* a = list; a && !found; a = a->ifa_next) {
        // getifaddrs may list an interface without an address, so the pointer is checked before
        // its family is read.
        if (!a->ifa_addr) continue;
        const int family = a->ifa_addr->sa_family;
        const bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        found = up && !(a->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

bool NetworkReachability::IsReachable() {
    // Process-wide: the answer is the machine's, whichever application asks.
    static std::chrono::steady_clock::time_point next{};
    static bool reachable = false;
    const auto now = std::chrono::steady_clock::now();
    // With a refresh of 2 seconds, a lookup at 10.0 serves calls until 12.0, when the next one
    // looks again.
    if (now >= next) {
        reachable = LookUp();
        next = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(kRefreshSeconds));
    }
    return reachable;
}

}  // namespace bistro::platform
