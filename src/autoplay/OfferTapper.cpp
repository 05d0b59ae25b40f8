/*
 * Taps the shown offer's button over two ticks: one presses, the next lifts at the same point,
 * with pressedAt_ carrying the state between them. A new press needs the retap interval to have
 * passed, no banner or ad in the way and an offer whose button takes input.
 */
#include "autoplay/OfferTapper.h"

#include "ads/AdsManager.h"
#include "autoplay/PromoBannerTap.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Pointer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "rewarded/UIRewardedManager.h"

namespace bistro::autoplay {

using platform::Pointer;

rewarded::UIRewardedManager* OfferTapper::ShownOffer() const {
    for (rewarded::UIRewardedManager* m : app_.FindObjectsOfType<rewarded::UIRewardedManager>())
        if (m->IsAvailableAndShown() && m->adButton && m->adButton->IsInteractable()) return m;
    return nullptr;
}

void OfferTapper::Tick() {
    // The lift comes before the other checks, so a press is ended even if a banner or an ad has
    // come up since.
    if (pressedAt_) {
        Pointer::Of(app_).PointerUp(kFinger, *pressedAt_);
        pressedAt_.reset();
        return;
    }
    const double now = app_.time().time;
    // lastTap_ starts at -15, so a tap is allowed from time 0 on.
    if (now - lastTap_ < kRetapSeconds || PromoBannerTap::BannerUp()) return;
    if (const ads::AdsManager* ads = ads::AdsManager::Instance();
        ads && (ads->isShowingRewardedAd() || ads->isShowingInterstitialAd()))
        return;
    rewarded::UIRewardedManager* offer = ShownOffer();
    if (!offer) return;
    const platform::RectTransform* rect =
        offer->adButton->sceneObject().GetComponent<platform::RectTransform>();
    const std::optional<platform::UiRect> r = rect ? rect->ScreenRect() : std::nullopt;
    if (!r) return;
    const glm::vec2 centre = r->center();
    Pointer::Of(app_).PointerDown(kFinger, centre);
    pressedAt_ = centre;
    lastTap_ = now;
    ++taps_;
}

}  // namespace bistro::autoplay
