/*
 * Taps the promotional banner after it has been up without a break for the whole look time,
 * pressing in one tick and releasing in the next, and starts the wait over whenever the banner is
 * missing or has just been tapped.
 */
#include "autoplay/PromoBannerTap.h"

#include "engagement/promo/PromoVideoPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Pointer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace bistro::autoplay {

using namespace bistro::platform;

bool PromoBannerTap::BannerUp() {
    const engagement::PromoVideoPlayer* player = engagement::PromoVideoPlayer::Instance();
    return player && player->IsBannerShown();
}

void PromoBannerTap::Tick() {
    Pointer& pointer = Pointer::Of(app_);
    // Handled before the banner is looked up, so the finger is lifted even if the banner has gone
    // since the press.
    if (fingerDown_) {
        // Lifted on the spot it went down on: a click.
        pointer.PointerUp(kFinger, at_);
        fingerDown_ = false;
        return;
    }
    const engagement::PromoVideoPlayer* player = engagement::PromoVideoPlayer::Instance();
    const RawImage* image = player && player->IsBannerShown() ? player->banner.Get() : nullptr;
    const RectTransform* rect =
        image ? image->sceneObject().GetComponent<RectTransform>() : nullptr;
    const std::optional<PlacedRect> placed = rect ? rect->Placed() : std::nullopt;
    if (!placed) {
        shownSince_ = -1.0;
        return;
    }
    const double now = app_.time().unscaledTime;
    if (shownSince_ < 0.0) shownSince_ = now;
    // Unscaled time is compared here, so the wait does not depend on the game's time scale.
    if (now - shownSince_ < kLookSeconds) return;
    at_ = placed->rect.center();
    pointer.PointerDown(kFinger, at_);
    fingerDown_ = true;
    shownSince_ = -1.0;
    ++taps_;
}

}  // namespace bistro::autoplay
