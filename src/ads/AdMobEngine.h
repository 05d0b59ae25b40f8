#pragma once
// The engine in use: it asks for the player's consent before anything else, starts the ad
// network once consent allows ads, then keeps one ad of each kind loaded. A kind with
// nothing loaded is loaded again once kRetrySeconds have passed since the last load of any
// kind, so a fresh engine loads the rewarded ad first, the interstitial kRetrySeconds later
// and the banner after as long again. On the desktop the network is the house network.
#include <functional>
#include <string>

#include "ads/AdEngine.h"
#include "frame/events/PlatformBasedValue.h"
#include "platform/core/Describe.h"
#include "platform/sdk/AdNetwork.h"

namespace bistro::ads {

class AdMobEngine final : public AdEngine {
public:
    static constexpr const char* kClassName = "AdMobEngine";
    static constexpr float kRetrySeconds = 3.0f;  // game seconds [Limit: > 0]
    // The network's published sample units, which always fill and never pay.
    static constexpr const char* kTestRewardedId = "ca-app-pub-3940256099942544/5224354917";
    static constexpr const char* kTestInterstitialId = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kTestBannerId = "ca-app-pub-3940256099942544/6300978111";

    const char* EngineName() const override { return kClassName; }

    bool testMode = false;
    frame::PlatformBasedString rewardedAdId, interstitialAdId, bannerAdId;

    std::string rewardedAd_Id() const;
    std::string interstitial_Id() const;
    std::string banner_Id() const;
    bool initialized() const { return initialized_; }

    // The consent step of this run has ended (answered, not needed, or failed).
    static bool ConsentFinished();
    // Whether the settings should offer the consent form again.
    static bool IsShowConsentFormButtonRequired();
    // Shows the consent form again. A changed answer takes effect at the next start.
    static void ShowConsentForm();

    void ShowRewardedAd(RewardedCallback completed) override;
    void ShowInterstitialAd(InterstitialCallback finished) override;
    void ShowBannerAd(std::function<void()> onHide) override;
    void HideBannerAd() override;

    void OnCreated() override;
    void OnFirstActivated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("testMode", &AdMobEngine::testMode);
        b.Field("rewardedAdId", &AdMobEngine::rewardedAdId);
        b.Field("interstitialAdId", &AdMobEngine::interstitialAdId);
        b.Field("bannerAdId", &AdMobEngine::bannerAdId);
    }

private:
    void OnConsentInfo(const std::optional<std::string>& error);
    void OnConsentForm(const std::optional<std::string>& error);
    void Load(platform::AdFormat format);
    AdState& StateOf(platform::AdFormat format);
    platform::AdShowListener Listener(platform::AdFormat format);
    void EndRewarded();
    void EndInterstitial();

    bool initialized_ = false;
    float bannerLoad_dt_ = kRetrySeconds;
    float rewardedLoad_dt_ = kRetrySeconds;
    float interstitialLoad_dt_ = kRetrySeconds;
    RewardedCallback rewardedDone_;
    InterstitialCallback interstitialDone_;
    std::function<void()> bannerOnHide_;
};

}  // namespace bistro::ads
