#include "rewarded/RewardedClasses.h"

#include "platform/core/Reflection.h"
#include "rewarded/TicketHelper.h"

namespace bistro::rewarded {

void RegisterRewardedClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<TicketHelper>();
}

}  // namespace bistro::rewarded
