#pragma once
// One advertising network as the ad manager sees it: for each kind of ad a state that the
// engine moves as it loads in the background, and a show request per kind. The base
// versions of the show requests do nothing, which is all a placeholder engine does.
#include <functional>

#include "ads/AdState.h"
#include "platform/core/Component.h"

namespace bistro::ads {

class AdEngine : public platform::Component {
public:
    // True only when the reward was earned.
    using RewardedCallback = std::function<void(bool completed)>;
    // True when an interstitial was on screen (however it ended); false when it could not
    // be shown, so that a failed show is never counted as one.
    using InterstitialCallback = std::function<void(bool shown)>;

    AdState RewardedAdState() const { return rewardedAdState_; }
    AdState InterstitialAdState() const { return interstitialAdState_; }
    AdState BannerAdState() const { return bannerAdState_; }

    // The class name that the remote engine list names this engine by.
    virtual const char* EngineName() const = 0;

    // Taken by value: an engine keeps the callback until its ad ends. A placeholder drops it,
    // which is safe because the manager only asks an engine whose ad is Ready.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void ShowRewardedAd(RewardedCallback /*completed*/) {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void ShowInterstitialAd(InterstitialCallback /*finished*/) {}
    // onHide runs when the banner leaves the screen, whether hidden or lost.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void ShowBannerAd(std::function<void()> /*onHide*/) {}
    virtual void HideBannerAd() {}

    void OnCreated() override;

protected:
    AdState rewardedAdState_ = AdState::None;
    AdState interstitialAdState_ = AdState::None;
    AdState bannerAdState_ = AdState::None;
};

}  // namespace bistro::ads
