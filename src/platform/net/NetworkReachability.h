#pragma once
// Whether the device has a network it could reach the internet through (not that the
// internet answers: NetworkConnectionChecker probes that). On the desktop: a network
// interface other than loopback that is up and running with an address. Looked up at most
// once per kRefreshSeconds, so a per-frame reader costs nothing. Main thread.
namespace bistro::platform {

class NetworkReachability {
public:
    static constexpr double kRefreshSeconds = 2.0;  // real seconds [Limit: > 0]

    static bool IsReachable();
};

}  // namespace bistro::platform
