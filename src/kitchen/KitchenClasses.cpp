/*
 * Enters the kitchen's component classes in the global class registry, one call per class.
 */
#include "kitchen/KitchenClasses.h"

#include "kitchen/ChefManagerBase.h"
#include "kitchen/CookingRunSaveManager.h"
#include "kitchen/CookingTable.h"
#include "kitchen/CookingTableIngredientHolder.h"
#include "kitchen/PlayerChefManager.h"
#include "kitchen/StationStatusDisplay.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/Reflection.h"

namespace bistro::kitchen {

// A component class added to this folder needs its own AddComponent line here, and its header
// above, to be registered by this function.
void RegisterKitchenClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<CookingTableIngredientHolder>();
    r.AddComponent<CookingTable>();
    r.AddComponent<CookingRunSaveManager>();
    r.AddComponent<ChefManagerBase>();
    r.AddComponent<PlayerChefManager>();
    r.AddComponent<StationStatusDisplay>();
}

}  // namespace bistro::kitchen
