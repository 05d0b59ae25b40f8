#include "engagement/EngagementClasses.h"

#include "engagement/network/InternetChecker.h"
#include "engagement/network/NetworkConnectionChecker.h"
#include "engagement/network/NetworkConnectionScreen.h"
#include "engagement/popups/StartPopupManager.h"
#include "engagement/popups/StartPopupScreen.h"
#include "engagement/popups/StartPopup_Screen.h"
#include "engagement/promo/Condition_PromoBannerNotShown.h"
#include "engagement/promo/PromoSample.h"
#include "engagement/promo/PromoVideoPlayer.h"
#include "engagement/rateus/RateUsPromptCondition.h"
#include "engagement/rateus/RateUsPrompters.h"
#include "engagement/rateus/RateUsScreen.h"
#include "engagement/rateus/RateUsStar.h"
#include "engagement/rateus/RateUs_Store.h"
#include "frame/scheduling/FrameSchedulingClasses.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "platform/core/ShotScreens.h"
#include "platform/ui/UiClasses.h"
#include "platform/video/VideoPlayer.h"

namespace bistro::engagement {

namespace {

bool InWorld(const platform::Application& app) {
    const platform::Scene* world = app.activeScene();
    return world && app.BuildIndexOf(world->name()) > 0;
}

void RegisterStartPopupClasses(platform::ClassRegistry& r) {
    r.AddAsset<StartPopup_Screen>();
    r.AddComponent<StartPopupScreen>();
    r.AddComponent<StartPopupManager>();
    platform::ShotScreens::Global().Add(
        {"start-popup", "the welcome-back popup that opens when a returning player starts",
         [](platform::Application& app) {
             auto* popup = app.FindObjectOfType<StartPopupScreen>(true);
             presentation::UIScreen* screen = popup ? popup->uiScreen.Get() : nullptr;
             if (!screen || !InWorld(app)) return false;
             screen->Show();
             return true;
         },
         // Just before the picture: the autoplayer's finger would press its buttons.
         0.1f, nullptr});
}

void RegisterRateUsClasses(platform::ClassRegistry& r) {
    r.AddAsset<RateUsPromptCondition_W1ServeDish2>();
    r.AddAsset<RateUsPromptCondition_W1UnlockCashier>();
    r.AddAsset<RateUsPromptCondition_W1UnlockCookingTable4>();
    r.AddAsset<RateUsPromptCondition_W1UnlockDiningTable5>();
    r.AddAsset<RateUsPromptCondition_W2CookDish1>();
    r.AddAsset<RateUsPromptCondition_W2CookDish2>();
    r.AddComponent<RateUsPrompter_ServeDish>();
    r.AddComponent<RateUsPrompter_CookDish>();
    r.AddComponent<RateUsPrompter_Unlockable>();
    r.AddComponent<RateUsStar>();
    r.AddComponent<RateUsScreen>();
    r.AddComponent<RateUs_Store>();
    platform::ShotScreens::Global().Add(
        {"rate-us", "the five-star rate-us screen, four stars picked",
         [](platform::Application& app) {
             auto* rate = app.FindObjectOfType<RateUsScreen>(true);
             presentation::UIScreen* screen = rate ? rate->uiScreen.Get() : nullptr;
             if (!screen || !InWorld(app)) return false;
             screen->Show();
             if (rate->stars.size() >= 4) {
                 if (RateUsStar* star = rate->stars[3].Get()) star->Click();
             }
             return true;
         },
         // Just before the picture: the autoplayer's finger would press its buttons.
         0.1f, nullptr});
}

}  // namespace

void RegisterEngagementClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<NetworkConnectionChecker>();
    r.AddComponent<NetworkConnectionScreen>();
    r.AddComponent<InternetChecker>();
    RegisterStartPopupClasses(r);
    RegisterRateUsClasses(r);

    platform::ShotScreens::Global().Add(
        {"network-check", "the no-connection screen that stops the game, with its retry button",
         [](platform::Application& app) {
             auto* screen = app.FindObjectOfType<NetworkConnectionScreen>();
             // Over the running world, as a player who lost the connection sees it.
             const platform::Scene* world = app.activeScene();
             if (!screen || !world || app.BuildIndexOf(world->name()) <= 0) return false;
             screen->SetIsShown(true);
             return true;
         },
         0.0f, nullptr});
    // A sample game's banner and video, painted into the shot's save as if downloaded, so
    // that they can be pictured without a network. They open shortly before the picture: the
    // video so that it shows a frame past its first, the banner once its close button is up
    // and before the autoplayer taps it (autoplay::PromoBannerTap::kLookSeconds).
    const auto promoOpener = [](bool video) {
        return [video](platform::Application&) {
            PromoVideoPlayer* promo = PromoVideoPlayer::Instance();
            return promo && (video ? promo->ShowVideo() : promo->ShowBanner());
        };
    };
    platform::ShotScreens::Global().Add({"promo-banner",
                                         "a promotional banner (a sample game's, painted in code)",
                                         promoOpener(false), 3.5f, WritePromoSample});
    platform::ShotScreens::Global().Add(
        {"promo-video", "the promotional video mode, playing a sample game's video",
         promoOpener(true), 0.2f, WritePromoSample});
    frame::RegisterFrameSchedulingClasses();
    platform::RegisterUiClasses();
    r.AddComponent<platform::VideoPlayer>();
    r.AddComponent<PromoVideoPlayer>();
    r.AddComponent<Condition_PromoBannerNotShown>();
}

}  // namespace bistro::engagement
