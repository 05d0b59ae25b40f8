#pragma once
// Interstitial pacing, in seconds of game time.
#include <string>

#include "services/remote/RemoteConfigData.h"

namespace bistro::services {

struct Interstitial_RemoteData {
    // seconds [Limit: >= 0]
    float startDelay{};  // from the interstitial manager's first activation to the first request
    // seconds [Limit: >= 0]
    float interval{};  // between requests; also the pause after a completed rewarded ad
    // seconds [Limit: >= 0]
    int countdown{};  // countdown length; the on-screen countdown has its own setting

    template <class B>
    static void Describe(B& b) {
        b.Field("startDelay", &Interstitial_RemoteData::startDelay);
        b.Field("interval", &Interstitial_RemoteData::interval);
        b.Field("countdown", &Interstitial_RemoteData::countdown);
    }
};

class InterstitialRemote final : public RemoteConfigData<Interstitial_RemoteData> {
public:
    static constexpr const char* kClassName = "InterstitialRemote";

    float StartDelay() const { return Data().startDelay; }
    float Interval() const { return Data().interval; }
    int Countdown() const { return Data().countdown; }
};

}  // namespace bistro::services
