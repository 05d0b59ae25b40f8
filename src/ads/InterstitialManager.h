#pragma once
// Paces the interstitials: after the remote start delay, and then once every remote
// interval, it asks the ad manager for one, but only while every condition on its object
// holds (the timer stands still otherwise). A rewarded ad watched to the end restarts the
// interval, so a player who just watched one is left alone. When no interstitial could be
// shown, the promotional banner (if the game has one) takes its place.
#include <vector>

#include "frame/scheduling/Condition.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::services {
class InterstitialRemote;
}

namespace bistro::ads {

class InterstitialManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "InterstitialManager";
    static constexpr const char* kCountKey = "interstitialCount";

    services::InterstitialRemote* remote = nullptr;
    // Game seconds left until the next request.
    float Timer = 0.0f;

    static InterstitialManager* Instance();
    // Raised after each interstitial that was on screen.
    static platform::Event<>& Showed();
    // Interstitials shown over the installation's life.
    static int Count();
    static void SetCount(int count);

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("remote", &InterstitialManager::remote);
    }

private:
    void OnRewardedAdCompleted(bool completed);
    static void OnInterstitialAnswered(bool shown);

    std::vector<platform::Ref<frame::Condition>> conditions_;
};

}  // namespace bistro::ads
