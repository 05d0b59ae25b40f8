/*
 * Counts a timer down in Update and, when it runs out, sends a request through AdsManager whose
 * answer either records a shown interstitial or falls back to the promotional banner. AdsManager's
 * rewarded event feeds back into the same timer. Only the instance that won the claim in OnCreated
 * listens, collects conditions and counts down.
 */
#include "ads/InterstitialManager.h"

#include "ads/AdsManager.h"
#include "ads/PromoBannerSource.h"
#include "frame/loading/PersistentSingleton.h"
#include "platform/core/Application.h"
#include "services/AnalyticsManager.h"
#include "services/remote/InterstitialRemote.h"

namespace bistro::ads {

using platform::Application;
using platform::Ref;

namespace {
struct Statics {
    Ref<InterstitialManager> instance;
    platform::Event<> showed;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

InterstitialManager* InterstitialManager::Instance() {
    return S().instance.Get();
}
platform::Event<>& InterstitialManager::Showed() {
    return S().showed;
}

int InterstitialManager::Count() {
    return Application::Current().prefs().GetInt(kCountKey, 0);
}

void InterstitialManager::SetCount(int count) {
    Application::Current().prefs().SetInt(kCountKey, count);
}

void InterstitialManager::OnCreated() {
    if (!frame::ClaimPersistentInstance(*this, S().instance)) return;
    Listen(AdsManager::RewardedAdCompleted(), &InterstitialManager::OnRewardedAdCompleted);
    for (frame::Condition* c : frame::Condition::GetConditions(*this)) conditions_.emplace_back(c);
}

void InterstitialManager::OnFirstActivated() {
    Timer = remote ? remote->StartDelay() : 0.0f;
}

void InterstitialManager::OnDestroyed() {
    frame::ReleasePersistentInstance(*this, S().instance);
}

void InterstitialManager::Update() {
    if (S().instance.Get() != this || !frame::Condition::ConditionsMet(conditions_)) return;
    // Overshoot is not carried over: from 0.01, a frame of 0.03 takes the timer to -0.02, and it
    // then starts again at the full interval.
    Timer -= app().time().deltaTime;
    if (Timer > 0.0f) return;
    // The timer is set before the request, whose answer may come at once.
    Timer = remote ? remote->Interval() : 0.0f;
    services::AnalyticsManager::TrackDesignEvent("InterstitialAd:Requested");
    AdsManager::ShowInterstitialAd(&InterstitialManager::OnInterstitialAnswered);
}

// Static, so the callback handed to AdsManager holds no pointer to this component and stays valid
// if it is destroyed before the answer.
void InterstitialManager::OnInterstitialAnswered(bool shown) {
    if (shown) {
        services::AnalyticsManager::TrackDesignEvent("InterstitialAd:Finished");
        // Stored before Showed is raised, so listeners read the new count.
        SetCount(Count() + 1);
        Showed().Raise();
    } else if (PromoBannerSource* promo = PromoBannerSource::Of(Application::Current())) {
        (void)promo->ShowPromoBanner();
    }
}

void InterstitialManager::OnRewardedAdCompleted(bool completed) {
    if (completed && remote) Timer = remote->Interval();
}

}  // namespace bistro::ads
