/*
 * Enters the classes that relay triggers, move items, and save or show what a holder contains,
 * along with the inventory classes, in the global class registry. The calls name only the class:
 * the fields, methods and rules a designer can wire are declared in the class's own Describe, as
 * in ItemHolderTransferManager, so a new field there needs no change here.
 */
#include "items/ItemTransferClasses.h"

#include "items/ItemGenerator.h"
#include "items/ItemHolderFullIndicator.h"
#include "items/ItemHolderTransferManager.h"
#include "items/ItemTransporter.h"
#include "items/ObjectTriggerDictionaryResetter.h"
#include "items/TriggerEnterRelay.h"
#include "items/TriggerExitRelay.h"
#include "items/TriggerStayRelay.h"
#include "items/TypedItemHolderCapacityDisplayer.h"
#include "items/TypedItemHolderSaveManager.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventoryStoringManager.h"
#include "items/inventory/ScriptableInventory.h"
#include "items/inventory/ScriptableInventoryConnector.h"
#include "platform/core/CallListCodec.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiClasses.h"

namespace bistro::items {

void RegisterItemTransferClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();

    r.AddComponent<ObjectTriggerDictionaryResetter>();
    r.AddComponent<TriggerEnterRelay>();
    r.AddComponent<TriggerStayRelay>();
    r.AddComponent<TriggerExitRelay>();
    r.AddComponent<ItemHolderTransferManager>();
    r.AddComponent<ItemGenerator>();
    r.AddComponent<ItemTransporter>();

    r.AddComponent<TypedItemHolderSaveManager>();
    r.AddComponent<ItemHolderFullIndicator>();
    r.AddComponent<TypedItemHolderCapacityDisplayer>();
    // The label the capacity displayer writes to.
    platform::RegisterUiClasses();

    namespace inv = TandriAssets::Inventory;
    r.AddComponent<inv::Inventory>();
    r.AddComponent<inv::InventoryStoringManager>();
    // Goes in through AddAsset because it is a data asset, unlike its neighbours, which are
    // components on scene objects.
    r.AddAsset<inv::ScriptableInventory>();
    r.AddComponent<inv::ScriptableInventoryConnector>();
}

}  // namespace bistro::items
