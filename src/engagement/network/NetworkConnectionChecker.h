#pragma once
// Whether the internet can be reached: twenty real seconds after its first activation, and
// every twenty seconds after each answer, it GETs its probe address with a five-second
// time-out; a request that ends in an error (or a status other than 2xx) means no
// connection. It assumes a connection until the first answer. With no probe address (the
// desktop's data) it never probes, so a game that plays offline is never stopped.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceSignal.h"

namespace bistro::engagement {

class NetworkConnectionChecker final : public platform::Component {
public:
    static constexpr const char* kClassName = "NetworkConnectionChecker";
    // Overrides targetUrl when set (an empty value turns the probe off).
    static constexpr const char* kUrlVariable = "BISTRO_CONNECTIVITY_URL";
    static constexpr float kIntervalSeconds = 20.0f;     // real seconds [Limit: > 0]
    static constexpr double kProbeTimeoutSeconds = 5.0;  // seconds [Limit: > 0]

    std::string targetUrl;  // an http or https page that answers quickly; empty: no probe

    bool HasNetworkConnection() const { return hasNetworkConnection_; }
    void SetHasNetworkConnection(bool value);
    bool IsChecking() const { return isChecking_; }
    // Restarts the check loop now: a probe at once, then every interval.
    void Check();
    void CheckImmediate() { Check(); }
    // The probe address in use: targetUrl unless the environment overrides it.
    const std::string& probeUrl() const { return probeUrl_; }

    platform::Event<> NetworkConnectionStateChanged;

    void OnCreated() override;
    void OnFirstActivated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("targetUrl", &NetworkConnectionChecker::targetUrl);
        b.Method("Check", &NetworkConnectionChecker::Check);
        b.Method("CheckImmediate", &NetworkConnectionChecker::CheckImmediate);
    }

private:
    platform::Sequence CheckLoop(bool waitFirst);
    void OnProbe(std::uint64_t probe, bool ok);

    bool hasNetworkConnection_ = true;
    bool isChecking_ = false;
    std::string probeUrl_;
    std::uint64_t probeId_ = 0;
    platform::SequenceSignal answered_;
    platform::SequenceHandle loop_;
};

}  // namespace bistro::engagement
