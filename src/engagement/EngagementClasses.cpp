#include "engagement/EngagementClasses.h"

#include "engagement/network/InternetChecker.h"
#include "engagement/network/NetworkConnectionChecker.h"
#include "engagement/network/NetworkConnectionScreen.h"
#include "engagement/promo/Condition_PromoBannerNotShown.h"
#include "engagement/promo/PromoSample.h"
#include "engagement/promo/PromoVideoPlayer.h"
#include "frame/scheduling/FrameSchedulingClasses.h"
#include "platform/core/Application.h"
#include "platform/core/Reflection.h"
#include "platform/core/ShotScreens.h"
#include "platform/ui/UiClasses.h"
#include "platform/video/VideoPlayer.h"

namespace bistro::engagement {

void RegisterEngagementClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<NetworkConnectionChecker>();
    r.AddComponent<NetworkConnectionScreen>();
    r.AddComponent<InternetChecker>();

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
