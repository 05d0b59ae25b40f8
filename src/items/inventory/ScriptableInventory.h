#pragma once
// Lets components of other scenes (and interface panels) reach the live inventory of the
// world through a shared asset. ConnectedInventory is set at run time by a connector.
#include "items/inventory/Inventory.h"
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::TandriAssets::Inventory {

class ScriptableInventory : public platform::Asset {
public:
    static constexpr const char* kClassName = "ScriptableInventory";

    // Empty until a connector's scene is created, and again once that inventory is destroyed.
    Inventory* ConnectedInventory() const { return connectedInventory_.Get(); }
    void SetConnectedInventory(Inventory* inventory) {
        connectedInventory_ = platform::Ref<Inventory>(inventory);
    }

    template <class B>
    static void Describe(B&) {}

private:
    platform::Ref<Inventory> connectedInventory_;
};

}  // namespace bistro::TandriAssets::Inventory
