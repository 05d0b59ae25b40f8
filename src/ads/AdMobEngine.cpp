/*
 * Takes ads from consent through loading to showing. Activation starts a chain of callbacks
 * (consent information, form, network start) that ends by setting initialized_, and from then on
 * Update requests loads. The three AdState fields tie the parts together: Update loads only a kind
 * at None, the load callback moves Loading to Ready or back to None, and the show methods accept
 * only Ready. Network and consent callbacks that touch the engine hold a Ref and resolve it on
 * arrival, because the engine may be gone by then.
 */
#include "ads/AdMobEngine.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/ConsentService.h"
#include "services/AnalyticsManager.h"

namespace bistro::ads {

using platform::AdFormat;
using platform::Application;
using platform::Ref;

namespace {

// Kept in the application's state and not in the engine, so the static queries work without an
// engine at hand.
struct Statics {
    bool consentFinished = false;
};

platform::ConsentService& Consent() {
    return platform::ConsentService::Of(Application::Current());
}

services::AnalyticsManager::AdType AdTypeOf(AdFormat format) {
    using T = services::AnalyticsManager::AdType;
    switch (format) {
        case AdFormat::Banner:
            return T::Banner;
        case AdFormat::Interstitial:
            return T::Interstitial;
        case AdFormat::Rewarded:
            return T::Rewarded;
    }
    // Reached only for a value outside the enumerators handled above.
    return T::Undefined;
}

}  // namespace

std::string AdMobEngine::rewardedAd_Id() const {
    return testMode ? kTestRewardedId : rewardedAdId.CurrentValue();
}
std::string AdMobEngine::interstitial_Id() const {
    return testMode ? kTestInterstitialId : interstitialAdId.CurrentValue();
}
std::string AdMobEngine::banner_Id() const {
    return testMode ? kTestBannerId : bannerAdId.CurrentValue();
}

bool AdMobEngine::ConsentFinished() {
    return Application::Current().State<Statics>().consentFinished;
}

bool AdMobEngine::IsShowConsentFormButtonRequired() {
    return ConsentFinished() && Consent().PrivacyOptionsRequired();
}

void AdMobEngine::ShowConsentForm() {
    Consent().ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
        if (error)
            platform::Log::Warning("{}: Dismissal of manual consent form failed with error {}: {}",
                                   kClassName, 0, *error);
    });
}

void AdMobEngine::OnCreated() {
    AdEngine::OnCreated();
}

// First link of the consent chain; OnConsentInfo and OnConsentForm follow from the service's
// callbacks.
void AdMobEngine::OnFirstActivated() {
    Ref<AdMobEngine> self(this);
    Consent().RequestInfoUpdate([self](const std::optional<std::string>& error) {
        if (AdMobEngine* e = self.Get()) e->OnConsentInfo(error);
    });
}

void AdMobEngine::OnConsentInfo(const std::optional<std::string>& error) {
    if (error) {
        platform::Log::Warning("{}: updating consent information failed with error {}: {}",
                               kClassName, 0, *error);
        return;
    }
    Ref<AdMobEngine> self(this);
    Consent().LoadAndShowFormIfRequired([self](const std::optional<std::string>& e) {
        if (AdMobEngine* engine = self.Get()) engine->OnConsentForm(e);
    });
}

void AdMobEngine::OnConsentForm(const std::optional<std::string>& error) {
    if (error) {
        platform::Log::Warning("{}: Dismissal of automatic consent form failed with error {}: {}",
                               kClassName, 0, *error);
    } else if (Consent().CanRequestAds() && !initialized_) {
        Ref<AdMobEngine> self(this);
        // initialized_ changes only when the network reports back, so Update requests nothing
        // while the start is pending.
        platform::AdNetwork::Of(app()).Initialize([self] {
            if (AdMobEngine* e = self.Get()) e->initialized_ = true;
        });
    }
    // Set whether the form succeeded or failed, since either way this step is over.
    app().State<Statics>().consentFinished = true;
}

void AdMobEngine::Update() {
    // Consent is checked every frame, not just at the start, so loading stops as soon as the
    // service no longer allows ads.
    if (!initialized_ || !Consent().CanRequestAds()) return;
    const float dt = app().time().deltaTime;
    struct Kind {
        AdFormat format;
        float* timer;
    };
    // The order decides who loads first when several timers are due in the same frame.
    const Kind kinds[] = {{AdFormat::Rewarded, &rewardedLoad_dt_},
                          {AdFormat::Interstitial, &interstitialLoad_dt_},
                          {AdFormat::Banner, &bannerLoad_dt_}};
    for (const Kind& k : kinds) {
        // A kind that is loading, ready or showing does not advance its timer.
        if (StateOf(k.format) != AdState::None) continue;
        *k.timer += dt;
        // All timers start at 3.0, so a first step of 0.02 s makes the rewarded timer 3.02 and
        // loads that kind. The reset then leaves interstitial and banner at 0.02 after the same
        // pass, and they must wait out the interval again.
        if (*k.timer > kRetrySeconds) {
            rewardedLoad_dt_ = interstitialLoad_dt_ = bannerLoad_dt_ = 0.0f;
            Load(k.format);
        }
    }
}

// Returns a reference so that callers can assign the state as well as read it. Rewarded leaves the
// switch and shares the final return.
AdState& AdMobEngine::StateOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return bannerAdState_;
        case AdFormat::Interstitial:
            return interstitialAdState_;
        case AdFormat::Rewarded:
            break;
    }
    return rewardedAdState_;
}

void AdMobEngine::Load(AdFormat format) {
    // Set before the network is asked, because the callback discards its answer unless the state
    // is Loading.
    StateOf(format) = AdState::Loading;
    const std::string unit = format == AdFormat::Rewarded       ? rewardedAd_Id()
                             : format == AdFormat::Interstitial ? interstitial_Id()
                                                                : banner_Id();
    Ref<AdMobEngine> self(this);
    platform::AdNetwork::Of(app()).Load(
        format, unit, [self, format](bool ok, const std::string& /*error*/) {
            AdMobEngine* e = self.Get();
            // An answer that finds the kind in another state is ignored, so it cannot overwrite
            // that state.
            if (!e || e->StateOf(format) != AdState::Loading) return;
            // A failure goes back to None, which makes Update try again after the retry interval.
            e->StateOf(format) = ok ? AdState::Ready : AdState::None;
        });
}

// Builds the part common to all kinds, the revenue report; the show methods add their own end
// handlers.
platform::AdShowListener AdMobEngine::Listener(AdFormat format) {
    platform::AdShowListener l;
    l.paid = [format](const platform::AdPaidEvent& paid) {
        // Precisions 1 to 3 pass through and anything else is reported as 0.
        const int p = paid.precision >= 1 && paid.precision <= 3 ? paid.precision : 0;
        // The value arrives in millionths of the currency unit: 2500 micros become 0.0025.
        services::AnalyticsManager::TrackAdImpressionEvent(
            static_cast<double>(paid.valueMicros) / 1'000'000.0, paid.currencyCode, p,
            AdTypeOf(format));
    };
    return l;
}

void AdMobEngine::ShowRewardedAd(RewardedCallback completed) {
    // The caller still gets an answer, immediately and negative, so it never waits for an ad that
    // was not started.
    if (rewardedAdState_ != AdState::Ready) {
        if (completed) completed(false);
        return;
    }
    rewardedAdState_ = AdState::Showing;
    // State and callback are in place before Show, so a notification arriving during that call
    // finds both.
    rewardedDone_ = std::move(completed);
    Ref<AdMobEngine> self(this);
    platform::AdShowListener l = Listener(AdFormat::Rewarded);
    // Every notification arrives on the main thread, so the reward and the close cannot
    // race: the reward always lands before the close that follows it.
    l.rewarded = [self] {
        if (AdMobEngine* e = self.Get(); e && e->rewardedAdState_ == AdState::Showing)
            e->rewardedAdState_ = AdState::Completed;
    };
    l.closed = [self] {
        AdMobEngine* e = self.Get();
        if (!e) return;
        // A state of Completed is left alone here; it is how EndRewarded knows that the reward was
        // earned.
        if (e->rewardedAdState_ == AdState::Showing) e->rewardedAdState_ = AdState::Closed;
        e->EndRewarded();
    };
    l.failedToShow = [self](const std::string&) {
        AdMobEngine* e = self.Get();
        if (!e) return;
        // None is not Completed, so the caller is told false.
        e->rewardedAdState_ = AdState::None;
        e->EndRewarded();
    };
    platform::AdNetwork::Of(app()).Show(AdFormat::Rewarded, std::move(l));
}

// The outcome must be read before the state is reset. The callback runs last, from a local, when
// the engine is already back at None and holds no stored callback.
void AdMobEngine::EndRewarded() {
    const bool completed = rewardedAdState_ == AdState::Completed;
    rewardedAdState_ = AdState::None;
    RewardedCallback done = std::move(rewardedDone_);
    rewardedDone_ = nullptr;
    if (done) done(completed);
}

void AdMobEngine::ShowInterstitialAd(InterstitialCallback finished) {
    if (interstitialAdState_ != AdState::Ready) {
        if (finished) finished(false);
        return;
    }
    interstitialAdState_ = AdState::Showing;
    interstitialDone_ = std::move(finished);
    Ref<AdMobEngine> self(this);
    platform::AdShowListener l = Listener(AdFormat::Interstitial);
    l.closed = [self] {
        AdMobEngine* e = self.Get();
        if (!e) return;
        // Closed marks an interstitial that was on screen; the failure path uses None, and
        // EndInterstitial tells the two apart by this.
        e->interstitialAdState_ = AdState::Closed;
        e->EndInterstitial();
    };
    l.failedToShow = [self](const std::string&) {
        AdMobEngine* e = self.Get();
        if (!e) return;
        e->interstitialAdState_ = AdState::None;
        e->EndInterstitial();
    };
    platform::AdNetwork::Of(app()).Show(AdFormat::Interstitial, std::move(l));
}

void AdMobEngine::EndInterstitial() {
    const bool shown = interstitialAdState_ == AdState::Closed;
    interstitialAdState_ = AdState::None;
    InterstitialCallback done = std::move(interstitialDone_);
    interstitialDone_ = nullptr;
    if (done) done(shown);
}

void AdMobEngine::ShowBannerAd(std::function<void()> onHide) {
    // A refused banner drops onHide without running it, as nothing was shown that could be hidden.
    if (bannerAdState_ != AdState::Ready) return;
    bannerAdState_ = AdState::Showing;
    bannerOnHide_ = std::move(onHide);
    platform::AdNetwork::Of(app()).Show(AdFormat::Banner, Listener(AdFormat::Banner));
}

void AdMobEngine::HideBannerAd() {
    if (bannerAdState_ != AdState::Showing) return;
    platform::AdNetwork::Of(app()).HideBanner();
    // Hidden on request: the loaded banner stays for the next show.
    bannerAdState_ = AdState::Ready;
    // Moved out and cleared before the call: the state is Ready again, so onHide may show the
    // banner anew and store a new callback, which a later clear would erase.
    std::function<void()> onHide = std::move(bannerOnHide_);
    bannerOnHide_ = nullptr;
    if (onHide) onHide();
}

}  // namespace bistro::ads
