#pragma once
// Stops the cook after every interstitial that was shown and every rewarded ad watched to
// the end, so that a finger still down when the ad came does not walk it off.
#include "platform/core/CallList.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::ads {

class AdPlayerStopper final : public platform::Component {
public:
    static constexpr const char* kClassName = "AdPlayerStopper";

    platform::CallList<> playerStopAction;

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("playerStopAction", &AdPlayerStopper::playerStopAction);
    }

private:
    void OnRewarded(bool completed);
    void Stop();
};

}  // namespace bistro::ads
