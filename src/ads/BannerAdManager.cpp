/*
 * Turns the state of a set of conditions into show and hide calls on AdsManager. Once activated,
 * the claimed instance waits until its conditions are met, then subscribes to their changes and
 * asks for the banner; from there each change decides anew.
 */
#include "ads/BannerAdManager.h"

#include "ads/AdsManager.h"
#include "frame/loading/PersistentSingleton.h"
#include "platform/core/Application.h"

namespace bistro::ads {

using platform::Ref;

namespace {
struct Statics {
    Ref<BannerAdManager> instance;
};
}  // namespace

BannerAdManager* BannerAdManager::Instance() {
    return platform::Application::Current().State<Statics>().instance.Get();
}

void BannerAdManager::ShowBannerAd() {
    AdsManager::ShowBannerAd();
}
void BannerAdManager::HideBannerAd() {
    AdsManager::HideBannerAd();
}

void BannerAdManager::OnCreated() {
    if (!frame::ClaimPersistentInstance(*this, app().State<Statics>().instance)) return;
    for (frame::Condition* c : frame::Condition::GetConditions(*this)) conditions_.emplace_back(c);
}

void BannerAdManager::OnFirstActivated() {
    if (Instance() != this) return;
    StartSequence("WaitForConditions", WaitForConditions());
}

void BannerAdManager::OnDestroyed() {
    frame::ReleasePersistentInstance(*this, app().State<Statics>().instance);
}

platform::Sequence BannerAdManager::WaitForConditions() {
    auto met = [this] { return frame::Condition::ConditionsMet(conditions_); };
    co_await platform::Until(met);
    // Subscribing only after the wait means that changes before the first show cause no hide call.
    // A condition destroyed meanwhile yields null and is skipped.
    for (const Ref<frame::Condition>& c : conditions_)
        if (frame::Condition* condition = c.Get())
            Listen(condition->StateChanged, &BannerAdManager::OnConditionChanged);
    AdsManager::ShowBannerAd();
}

// The whole set is tested again, whichever condition changed; a repeated show has no effect,
// because StartBanner returns while a banner is already requested.
void BannerAdManager::OnConditionChanged() {
    if (frame::Condition::ConditionsMet(conditions_))
        AdsManager::ShowBannerAd();
    else
        AdsManager::HideBannerAd();
}

}  // namespace bistro::ads
