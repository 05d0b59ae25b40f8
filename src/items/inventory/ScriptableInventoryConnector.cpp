/*
 * Hands the inventory found on its own object to the shared asset, if one is set.
 */
#include "items/inventory/ScriptableInventoryConnector.h"

#include "platform/core/SceneObject.h"

namespace bistro::TandriAssets::Inventory {

void ScriptableInventoryConnector::OnCreated() {
    if (scriptableInventory) scriptableInventory->SetConnectedInventory(GetComponent<Inventory>());
}

}  // namespace bistro::TandriAssets::Inventory
