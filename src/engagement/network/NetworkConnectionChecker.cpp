/*
 * Runs one probe loop that turns HTTP answers into a connection flag and raises an event when the
 * flag flips. OnCreated settles the address before OnFirstActivated starts the loop. Each pass
 * sends a request, sleeps on answered_ until OnProbe accepts the answer, then waits the interval.
 * Check replaces the loop, and the shared probeId_ tells its answers from older ones.
 */
#include "engagement/network/NetworkConnectionChecker.h"

#include <cstdlib>

#include "platform/core/Application.h"
#include "platform/net/HttpClient.h"

namespace bistro::engagement {

using namespace bistro::platform;

void NetworkConnectionChecker::SetHasNetworkConnection(bool value) {
    // Listeners hear changes only, so a second failure in a row raises nothing.
    if (hasNetworkConnection_ == value) return;
    hasNetworkConnection_ = value;
    NetworkConnectionStateChanged.Raise();
}

void NetworkConnectionChecker::OnCreated() {
    SetHasNetworkConnection(true);
    const char* overridden = std::getenv(kUrlVariable);
    probeUrl_ = overridden ? std::string(overridden) : targetUrl;
}

void NetworkConnectionChecker::OnFirstActivated() {
    loop_ = StartSequence("CheckLoop", CheckLoop(true));
}

void NetworkConnectionChecker::Check() {
    StopSequence(loop_);
    loop_ = StartSequence("CheckLoop", CheckLoop(false));
}

Sequence NetworkConnectionChecker::CheckLoop(bool waitFirst) {
    if (waitFirst) co_await WaitRealtime(kIntervalSeconds);
    while (!probeUrl_.empty()) {
        isChecking_ = true;
        // An answer to a probe of a loop since restarted is not this loop's answer.
        const std::uint64_t probe = ++probeId_;
        // The callback holds a Ref and tests it, since the answer may come after this component is
        // gone.
        Ref<NetworkConnectionChecker> self(this);
        HttpClient::Of(app()).Get(probeUrl_, kProbeTimeoutSeconds,
                                  [self, probe](const HttpResponse& r) {
                                      if (NetworkConnectionChecker* c = self.Get())
                                          c->OnProbe(probe, r.ok());
                                  });
        co_await answered_.Wait();
        co_await WaitRealtime(kIntervalSeconds);
    }
}

void NetworkConnectionChecker::OnProbe(std::uint64_t probe, bool ok) {
    if (probe != probeId_) return;
    SetHasNetworkConnection(ok);
    isChecking_ = false;
    answered_.Fire();
}

}  // namespace bistro::engagement
