/*
 * Adds two component classes, FrenzyManager and FrenzyEffectManager, to the global class registry,
 * which makes them known to reflection.
 */
#include "rewarded/RewardedClasses.h"

#include "platform/core/Reflection.h"
#include "rewarded/FrenzyManager.h"

namespace bistro::rewarded {

void RegisterRewardedClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<FrenzyManager>();
    r.AddComponent<FrenzyEffectManager>();
}

}  // namespace bistro::rewarded
