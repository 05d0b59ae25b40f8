#pragma once
// Keeps the Inventory on the same object in the preference store under inventoryPrefsKey,
// as one compact JSON object {"name":amount,...} in the inventory's order. Restores it when
// created, before the scene's other components run, so they see the saved contents.
#include <string>

#include "items/inventory/Inventory.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::TandriAssets::Inventory {

class InventoryStoringManager : public platform::Component {
public:
    static constexpr const char* kClassName = "InventoryStoringManager";
    static constexpr int kExecutionOrder = -3000;

    std::string inventoryPrefsKey;
    bool saveOnInventoryChanges = false;

    // Writes the whole inventory now.
    void Save();
    // Adds the stored entries, in their stored order. A stored value that is not a JSON
    // object of integers counts as never saved (one warning).
    void Load();

    // The stored text of `items`.
    static std::string ToStoredText(const Inventory::ItemMap& items);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnAutosave() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("inventoryPrefsKey", &InventoryStoringManager::inventoryPrefsKey);
        b.Field("saveOnInventoryChanges", &InventoryStoringManager::saveOnInventoryChanges);
        b.Rule("inventoryPrefsKey", "must name the preference key of the inventory",
               [](const InventoryStoringManager& m) { return !m.inventoryPrefsKey.empty(); });
    }

private:
    void OnItemValueChanged(const std::string& name, int oldAmount, int newAmount,
                            platform::Transform* origin);

    platform::Ref<Inventory> inventory_;
};

}  // namespace bistro::TandriAssets::Inventory
