/*
 * Makes the ad components known to the class registry and adds the ad screens that can be
 * pictured. RegisterAdsClasses is the entry point and does both. Each screen brings an opener that
 * checks whether its ad or dialog can appear now, returns false if not, and otherwise requests it
 * and returns true.
 */
#include "ads/AdsClasses.h"

#include "ads/AdMobEngine.h"
#include "ads/AdMobManualConsentFormButton.h"
#include "ads/AdPlayerStopper.h"
#include "ads/AdsLoadingScreenManager.h"
#include "ads/AdsManager.h"
#include "ads/BannerAdManager.h"
#include "ads/InterstitialCountdown.h"
#include "ads/InterstitialManager.h"
#include "ads/PlaceholderAdEngines.h"
#include "ads/ToastManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/Reflection.h"
#include "platform/core/ShotScreens.h"
#include "platform/sdk/ConsentService.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/Text.h"
#include "services/remote/AdEngineRemote.h"
#include "services/remote/InterstitialRemote.h"

namespace bistro::ads {

namespace {

using platform::Application;

// A picture shows an ad as a player sees it: it stays up until someone presses close.
void AttendHouseAds(Application& app) {
    // Only the house network can be attended; with any other network the cast gives null and
    // nothing changes.
    if (auto* house = dynamic_cast<platform::HouseAdNetwork*>(&platform::AdNetwork::Of(app)))
        house->SetAttended(true);
}

// The consent form opens over a game already under way, reopened as from its button (which
// shows behind it); the rewarded ad a few seconds before the picture, its ring part filled.
constexpr float kConsentLeadSeconds = 2.0f;
constexpr float kRewardedLeadSeconds = 4.0f;

// The scene at build index 0 does not count as a world, nor does having no active scene.
bool InWorld(Application& app) {
    const platform::Scene* world = app.activeScene();
    return world && app.BuildIndexOf(world->name()) > 0;
}

void AddShotScreens() {
    // The number in each entry is the lead between opening and picture: 2 s for consent, 4 s for
    // the rewarded ad and 0 for the other two.
    platform::ShotScreens& screens = platform::ShotScreens::Global();
    screens.Add({"consent", "the dialog that asks the player's consent to ads",
                 [](Application& app) {
                     if (!InWorld(app)) return false;
                     // The service has to be replaced before the next statement, which looks it up
                     // again to open the form.
                     platform::ConsentService::Set(
                         app, std::make_unique<platform::DesktopConsent>(app, true));
                     platform::ConsentService::Of(app).ShowPrivacyOptionsForm(nullptr);
                     return true;
                 },
                 kConsentLeadSeconds, nullptr});
    screens.Add({"interstitial", "a house interstitial over the running world",
                 [](Application& app) {
                     // Set ahead of the readiness checks, so it takes effect even when this
                     // attempt returns false; setting it again changes nothing.
                     AttendHouseAds(app);
                     AdsManager* m = AdsManager::Instance();
                     if (!InWorld(app) || !m || !m->IsInterstitialAdReady()) return false;
                     // No callback is passed because the picture does not depend on how the ad
                     // ends.
                     AdsManager::ShowInterstitialAd(nullptr);
                     return true;
                 },
                 0.0f, nullptr});
    screens.Add({"rewarded", "a house rewarded ad with its progress ring",
                 [](Application& app) {
                     AttendHouseAds(app);
                     AdsManager* m = AdsManager::Instance();
                     // The null test must come before the readiness call, as there may be no
                     // manager yet.
                     if (!InWorld(app) || !m || !m->IsRewardedAdReady()) return false;
                     AdsManager::ShowRewardedAd(nullptr);
                     return true;
                 },
                 kRewardedLeadSeconds, nullptr});
    screens.Add({"banner", "the house banner along the bottom edge of the world",
                 [](Application& app) {
                     AdsManager* m = AdsManager::Instance();
                     if (!InWorld(app) || !m) return false;
                     // The loop only establishes that some engine has a banner ready; the show
                     // request itself goes through the manager. Empty references are skipped.
                     for (const platform::Ref<AdEngine>& e : m->usableEngines())
                         if (e && e->BannerAdState() == AdState::Ready) {
                             AdsManager::ShowBannerAd();
                             return true;
                         }
                     return false;
                 },
                 0.0f, nullptr});
}

}  // namespace

void RegisterAdsClasses() {
    // The registry is global, so this serves every application in the process.
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<AdsManager>();
    r.AddComponent<AdMobEngine>();
    r.AddComponent<AppLovinEngine>();
    r.AddComponent<IronSourceEngine>();
    r.AddComponent<VideoNetworkAdEngine>();
    r.AddComponent<AdsLoadingScreenManager>();
    r.AddComponent<ToastManager>();
    r.AddComponent<InterstitialManager>();
    r.AddComponent<InterstitialCountdown>();
    r.AddComponent<BannerAdManager>();
    r.AddComponent<AdPlayerStopper>();
    r.AddComponent<AdMobManualConsentFormButton>();
    AddShotScreens();
}

}  // namespace bistro::ads
