/*
 * Adds the kitchen's supply components, from the dish washer to the farm patch's dummy holder, to
 * the one global class registry.
 */
#include "kitchen/supply/SupplyClasses.h"

#include "kitchen/supply/DishWasher.h"
#include "kitchen/supply/DishWasherItemHolder.h"
#include "kitchen/supply/FarmPatch.h"
#include "kitchen/supply/FarmPatchDummyItemHolder.h"
#include "kitchen/supply/TrashCan.h"
#include "kitchen/supply/TrashCanGraphicsManager.h"
#include "kitchen/supply/TrashCanItemholder.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/Reflection.h"

namespace bistro::kitchen {

// Animator::SendEvent asks this same registry for a component's class and skips a component that
// has none there.
void RegisterSupplyClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<DishWasherItemHolder>();
    r.AddComponent<DishWasher>();
    r.AddComponent<TrashCanItemholder>();
    r.AddComponent<TrashCan>();
    r.AddComponent<TrashCanGraphicsManager>();
    r.AddComponent<FarmPatch>();
    r.AddComponent<FarmPatchDummyItemHolder>();
}

}  // namespace bistro::kitchen
