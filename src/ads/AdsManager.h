#pragma once
// The one way the game shows ads. It keeps the engines that the remote engine list names,
// in that order, and always uses the first one with an ad of the kind ready; it tells the
// caller and the class-wide listeners how a show ended, and counts the rewarded ads watched
// to the end over the installation's life. Every static entry point is safe without a
// manager: the caller hears false (rewarded, interstitial) or nothing happens (banner).
#include <functional>
#include <vector>

#include "ads/AdEngine.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/sequence/Sequence.h"

namespace bistro::services {
class AdEngineRemote;
}

namespace bistro::ads {

class AdsManager final : public platform::Component {
public:
    static constexpr const char* kClassName = "AdsManager";
    static constexpr const char* kViewedRewardedAdCountKey = "rewardedAdCount";

    // Every engine component present; empty in data means those on this object and below.
    std::vector<platform::Ref<AdEngine>> availableEngines;
    services::AdEngineRemote* remote = nullptr;

    static AdsManager* Instance();
    // Raised after every rewarded request that reached an engine or found none ready.
    static platform::Event<bool>& RewardedAdCompleted();
    // Raised after every interstitial that was on screen.
    static platform::Event<>& InterstitialAdFinished();

    // completed(true) only when the reward was earned. A request while another is in
    // progress is answered false at once and leaves the one in progress alone.
    static void ShowRewardedAd(std::function<void(bool)> completed);
    // finished(true) when an interstitial was on screen; false when none was ready, it
    // failed to show, another was in progress, or there is no manager.
    static void ShowInterstitialAd(std::function<void(bool)> finished);
    static void ShowBannerAd();
    static void HideBannerAd();

    static int ViewedRewardedAdCount();
    static void SetViewedRewardedAdCount(int count);

    bool IsRewardedAdReady() const;
    bool IsInterstitialAdReady() const;
    bool isShowingRewardedAd() const { return isShowingRewardedAd_; }
    bool isShowingInterstitialAd() const { return isShowingInterstitialAd_; }
    bool isShowingBannerAd() const { return isShowingBannerAd_; }
    const std::vector<platform::Ref<AdEngine>>& usableEngines() const { return usableEngines_; }

    void UpdateUsableEngineList();

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("availableEngines", &AdsManager::availableEngines);
        b.Field("remote", &AdsManager::remote);
    }

private:
    void ShowRewarded(std::function<void(bool)> completed);
    void ShowInterstitial(std::function<void(bool)> finished);
    void StartBanner();
    void StopBanner();
    platform::Sequence BannerSequence();

    std::vector<platform::Ref<AdEngine>> usableEngines_;
    bool isShowingRewardedAd_ = false;
    bool isShowingInterstitialAd_ = false;
    bool isShowingBannerAd_ = false;
    bool wantBanner_ = false;
    platform::SequenceHandle banner_;
};

}  // namespace bistro::ads
