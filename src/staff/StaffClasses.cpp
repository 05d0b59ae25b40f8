/*
 * Adds the staff components to the global class registry, once the characters' classes they build
 * on are registered.
 */
#include "staff/StaffClasses.h"

#include "characters/CharactersClasses.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/Reflection.h"
#include "staff/Humanoid_Cashier.h"
#include "staff/Humanoid_Chef.h"
#include "staff/Humanoid_Cleaner.h"
#include "staff/Humanoid_Porter.h"
#include "staff/Humanoid_Shelver.h"
#include "staff/Humanoid_Staff.h"
#include "staff/RewardedWorkerSpeedManager.h"
#include "staff/StaffItemHolderTrigger.h"
#include "staff/StaffItemHolder_Typed.h"

namespace bistro::staff {

void RegisterStaffClasses() {
    // Workers' hands are kinds of the characters' StaffItemHolder.
    characters::RegisterCharactersClasses();
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<StaffItemHolderTrigger>();
    // The shared worker base goes in ahead of the five kinds derived from it, and a new kind added
    // after it keeps that order. A component left out of this list is not registered by this
    // function, even if its header is included above.
    r.AddComponent<Humanoid_Staff>();
    r.AddComponent<StaffItemHolder_Typed>();
    r.AddComponent<Humanoid_Porter>();
    r.AddComponent<Humanoid_Shelver>();
    r.AddComponent<Humanoid_Cleaner>();
    r.AddComponent<Humanoid_Cashier>();
    r.AddComponent<Humanoid_Chef>();
    r.AddComponent<RewardedWorkerSpeedManager>();
}

}  // namespace bistro::staff
