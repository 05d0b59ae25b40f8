#pragma once
// Publishes the Inventory of its own object through a ScriptableInventory when created,
// early (with the storing manager) so that other components can use the asset at once.
#include "items/inventory/ScriptableInventory.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::TandriAssets::Inventory {

class ScriptableInventoryConnector : public platform::Component {
public:
    static constexpr const char* kClassName = "ScriptableInventoryConnector";
    static constexpr int kExecutionOrder = -3000;

    ScriptableInventory* scriptableInventory = nullptr;

    void OnCreated() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("scriptableInventory", &ScriptableInventoryConnector::scriptableInventory);
        b.Rule(
            "scriptableInventory", "must name the inventory asset",
            [](const ScriptableInventoryConnector& c) { return c.scriptableInventory != nullptr; });
    }
};

}  // namespace bistro::TandriAssets::Inventory
