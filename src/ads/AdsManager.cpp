/*
 * Routes a request from a static entry point to the live manager, and from there to the first
 * usable engine whose state for that kind of ad is Ready. The instance and both events live in the
 * Application's state, so listeners can connect before a manager exists. Rewarded and interstitial
 * shows are guarded by a flag that the engine's answer clears before it runs the caller's callback
 * and then the event. The banner differs: a sequence looks for a ready engine frame after frame
 * until it is stopped.
 */
#include "ads/AdsManager.h"

#include "ads/AdsLoadingScreenManager.h"
#include "frame/loading/PersistentSingleton.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "services/remote/AdEngineRemote.h"

namespace bistro::ads {

using platform::Application;
using platform::Ref;
using platform::Sequence;

namespace {

struct Statics {
    Ref<AdsManager> instance;
    platform::Event<bool> rewardedAdCompleted;
    platform::Event<> interstitialAdFinished;
};

Statics& S() {
    return Application::Current().State<Statics>();
}

}  // namespace

AdsManager* AdsManager::Instance() {
    return S().instance.Get();
}
platform::Event<bool>& AdsManager::RewardedAdCompleted() {
    return S().rewardedAdCompleted;
}
platform::Event<>& AdsManager::InterstitialAdFinished() {
    return S().interstitialAdFinished;
}

int AdsManager::ViewedRewardedAdCount() {
    return Application::Current().prefs().GetInt(kViewedRewardedAdCountKey, 0);
}

void AdsManager::SetViewedRewardedAdCount(int count) {
    Application::Current().prefs().SetInt(kViewedRewardedAdCountKey, count);
}

void AdsManager::OnCreated() {
    if (!frame::ClaimPersistentInstance(*this, S().instance)) return;
    if (availableEngines.empty()) {
        for (AdEngine* e : sceneObject().GetComponentsInChildren<AdEngine>(true))
            availableEngines.emplace_back(e);
    }
}

void AdsManager::OnFirstActivated() {
    // A component that lost the claim in OnCreated stops here, so it neither builds a list nor
    // listens to the remote.
    if (S().instance.Get() != this) return;
    UpdateUsableEngineList();
    if (remote) Listen(remote->Fetched, &AdsManager::UpdateUsableEngineList);
}

void AdsManager::OnDestroyed() {
    frame::ReleasePersistentInstance(*this, S().instance);
}

// Rebuilds the list in the remote's order, not that of availableEngines: with A, B, C available
// and the names C, A, the result is C, A. Names without a matching engine are dropped, and with no
// remote the list is empty, so nothing is ready.
void AdsManager::UpdateUsableEngineList() {
    usableEngines_.clear();
    if (!remote) return;
    for (const std::string& name : remote->Engines()) {
        for (const Ref<AdEngine>& e : availableEngines) {
            if (e && name == e->EngineName()) {
                usableEngines_.push_back(e);
                break;
            }
        }
    }
}

bool AdsManager::IsRewardedAdReady() const {
    for (const Ref<AdEngine>& e : usableEngines_)
        if (e && e->RewardedAdState() == AdState::Ready) return true;
    return false;
}

bool AdsManager::IsInterstitialAdReady() const {
    for (const Ref<AdEngine>& e : usableEngines_)
        if (e && e->InterstitialAdState() == AdState::Ready) return true;
    return false;
}

void AdsManager::ShowRewardedAd(std::function<void(bool)> completed) {
    if (AdsManager* m = Instance()) {
        m->ShowRewarded(std::move(completed));
        return;
    }
    if (completed) completed(false);
    RewardedAdCompleted().Raise(false);
}

void AdsManager::ShowRewarded(std::function<void(bool)> completed) {
    if (isShowingRewardedAd_) {
        // Answered, so that no caller waits for ever; the ad on screen keeps its own.
        if (completed) completed(false);
        return;
    }
    AdsLoadingScreenManager::Show();
    for (const Ref<AdEngine>& ref : usableEngines_) {
        AdEngine* engine = ref.Get();
        if (!engine || engine->RewardedAdState() != AdState::Ready) continue;
        // Set before the call: if the engine answered at once, setting it afterwards would leave
        // it stuck at true and block later requests.
        isShowingRewardedAd_ = true;
        // A Ref is captured instead of a bare pointer, because the manager may be destroyed while
        // the ad is up; the caller still gets its answer then.
        Ref<AdsManager> self(this);
        engine->ShowRewardedAd([self, completed = std::move(completed)](bool success) {
            if (AdsManager* m = self.Get()) m->isShowingRewardedAd_ = false;
            AdsLoadingScreenManager::Hide();
            // Counted before the callback and the event, so both already read the new total, for
            // example 5 after 4.
            if (success) SetViewedRewardedAdCount(ViewedRewardedAdCount() + 1);
            if (completed) completed(success);
            RewardedAdCompleted().Raise(success);
        });
        return;
    }
    // The loading screen stays up until its time-out, which then says no ad came.
    if (completed) completed(false);
    RewardedAdCompleted().Raise(false);
}

void AdsManager::ShowInterstitialAd(std::function<void(bool)> finished) {
    if (AdsManager* m = Instance()) {
        m->ShowInterstitial(std::move(finished));
        return;
    }
    if (finished) finished(false);
}

void AdsManager::ShowInterstitial(std::function<void(bool)> finished) {
    if (isShowingInterstitialAd_) {
        if (finished) finished(false);
        return;
    }
    for (const Ref<AdEngine>& ref : usableEngines_) {
        AdEngine* engine = ref.Get();
        if (!engine || engine->InterstitialAdState() != AdState::Ready) continue;
        isShowingInterstitialAd_ = true;
        Ref<AdsManager> self(this);
        engine->ShowInterstitialAd([self, finished = std::move(finished)](bool shown) {
            if (AdsManager* m = self.Get()) m->isShowingInterstitialAd_ = false;
            if (finished) finished(shown);
            if (shown) InterstitialAdFinished().Raise();
        });
        return;
    }
    if (finished) finished(false);
}

void AdsManager::ShowBannerAd() {
    if (AdsManager* m = Instance()) m->StartBanner();
}

void AdsManager::HideBannerAd() {
    if (AdsManager* m = Instance()) m->StopBanner();
}

void AdsManager::StartBanner() {
    if (isShowingBannerAd_) return;
    isShowingBannerAd_ = true;
    banner_ = StartSequence("Banner", BannerSequence());
}

void AdsManager::StopBanner() {
    StopSequence(banner_);
    // Cleared before the engines hide, so that a callback arriving during or after HideBannerAd
    // does not set wantBanner_ again.
    isShowingBannerAd_ = false;
    wantBanner_ = false;
    for (const Ref<AdEngine>& e : usableEngines_)
        if (AdEngine* engine = e.Get()) engine->HideBannerAd();
}

Sequence AdsManager::BannerSequence() {
    wantBanner_ = true;
    // The loop has no exit of its own; StopBanner ends it through banner_. wantBanner_ goes false
    // just before an engine is asked to show and true again at its callback, and then the search
    // restarts from the top of the list. With no engine ready it stays true, and the next frame
    // tries again.
    for (;;) {
        co_await platform::EndOfFrame();
        if (!wantBanner_) continue;
        for (const Ref<AdEngine>& ref : usableEngines_) {
            AdEngine* engine = ref.Get();
            if (!engine || engine->BannerAdState() != AdState::Ready) continue;
            wantBanner_ = false;
            Ref<AdsManager> self(this);
            engine->ShowBannerAd([self] {
                if (AdsManager* m = self.Get(); m && m->isShowingBannerAd_) m->wantBanner_ = true;
            });
            break;
        }
    }
}

}  // namespace bistro::ads
