/*
 * Resets all three ad states to None when the engine is created.
 */
#include "ads/AdEngine.h"

namespace bistro::ads {

void AdEngine::OnCreated() {
    rewardedAdState_ = AdState::None;
    interstitialAdState_ = AdState::None;
    bannerAdState_ = AdState::None;
}

}  // namespace bistro::ads
