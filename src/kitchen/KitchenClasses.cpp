#include "kitchen/KitchenClasses.h"

#include "kitchen/ChefManagerBase.h"
#include "kitchen/CookingTable.h"
#include "kitchen/CookingTableIngredientHolder.h"
#include "kitchen/PlayerChefManager.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/Reflection.h"

namespace bistro::kitchen {

void RegisterKitchenClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<CookingTableIngredientHolder>();
    r.AddComponent<CookingTable>();
    r.AddComponent<ChefManagerBase>();
    r.AddComponent<PlayerChefManager>();
}

}  // namespace bistro::kitchen
