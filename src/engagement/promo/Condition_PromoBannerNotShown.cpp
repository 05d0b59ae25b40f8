/*
 * Asks the player for its banner state at each question, and passes the player's banner event on
 * as a change of this condition.
 */
#include "engagement/promo/Condition_PromoBannerNotShown.h"

#include "engagement/promo/PromoVideoPlayer.h"

namespace bistro::engagement {

bool Condition_PromoBannerNotShown::ConditionMet() {
    const PromoVideoPlayer* player = PromoVideoPlayer::Instance();
    return !player || !player->IsBannerShown();
}

void Condition_PromoBannerNotShown::OnFirstActivated() {
    // The event's own flag is ignored, since ConditionMet asks the player.
    if (PromoVideoPlayer* player = PromoVideoPlayer::Instance())
        Listen(player->BannerStateChangedEvent, [this](bool) { InvokeStateChanged(); });
}

}  // namespace bistro::engagement
