#include "rewarded/RewardedClasses.h"

#include "platform/core/Reflection.h"
#include "rewarded/FreeTicketScreen.h"
#include "rewarded/TicketHelper.h"
#include "rewarded/TicketUIManager.h"
#include "rewarded/UIRewardedAdIconBackgroundChanger.h"
#include "rewarded/UIRewardedBoosts.h"
#include "rewarded/UIRewardedImpl_DishTableRefill.h"
#include "rewarded/UIRewardedManager.h"

namespace bistro::rewarded {

void RegisterRewardedClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<TicketHelper>();
    r.AddComponent<UIRewardedImpl_PlayerSpeedBoost>();
    r.AddComponent<UIRewardedImpl_CustomerRush>();
    r.AddComponent<UIRewardedImpl_Frenzy>();
    r.AddComponent<UIRewardedImpl_DishTableRefill>();
    r.AddComponent<UIRewardedManager>();
    r.AddComponent<TicketUIManager>();
    r.AddComponent<TicketButtonActiveManager>();
    r.AddComponent<FreeTicketScreen>();
    r.AddComponent<UIRewardedAdIconBackgroundChanger>();
}

}  // namespace bistro::rewarded
