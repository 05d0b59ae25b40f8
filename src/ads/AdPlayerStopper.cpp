/*
 * Joins the ads manager's two end-of-ad events into one call of playerStopAction, ignoring
 * rewarded ads that were not completed.
 */
#include "ads/AdPlayerStopper.h"

#include "ads/AdsManager.h"

namespace bistro::ads {

void AdPlayerStopper::OnCreated() {
    Listen(AdsManager::InterstitialAdFinished(), &AdPlayerStopper::Stop);
    Listen(AdsManager::RewardedAdCompleted(), &AdPlayerStopper::OnRewarded);
}

void AdPlayerStopper::OnRewarded(bool completed) {
    if (completed) Stop();
}

void AdPlayerStopper::Stop() {
    playerStopAction.Invoke();
}

}  // namespace bistro::ads
