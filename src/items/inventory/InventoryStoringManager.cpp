/*
 * Copies the Inventory on the same object into the preference store as text, and back again.
 * Creation finds the inventory, subscribes to its changes if asked to, and then loads.
 * Destruction, pause, quit, autosave and the change event all end in the same Save, which rewrites
 * the whole object. Load adds to what the inventory holds and clears nothing first, so calling it
 * on a filled inventory raises the amounts.
 */
#include "items/inventory/InventoryStoringManager.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/data/BoundedJson.h"

namespace bistro::TandriAssets::Inventory {

namespace Log = platform::Log;

std::string InventoryStoringManager::ToStoredText(const Inventory::ItemMap& items) {
    // Starting from an object makes an empty inventory "{}" and not "null". The ordered type keeps
    // insertion order: bread 2, then apple 5, gives {"bread":2,"apple":5}.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [name, amount] : items) j[name] = amount;
    return j.dump();
}

void InventoryStoringManager::OnCreated() {
    inventory_ = platform::Ref<Inventory>(GetComponent<Inventory>());
    Inventory* inventory = inventory_.Get();
    if (!inventory) {
        Log::Error("InventoryStoringManager on '{}' finds no Inventory on its object",
                   sceneObject().name());
        return;
    }
    // Subscribed before Load, so each restored entry also saves. Load has copied the stored text
    // by then, so these writes cannot change what is still to be added.
    if (saveOnInventoryChanges)
        Listen(inventory->ItemValueChangedEvent, &InventoryStoringManager::OnItemValueChanged);
    Load();
}

void InventoryStoringManager::OnDestroyed() {
    Save();
}

void InventoryStoringManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void InventoryStoringManager::OnApplicationQuit() {
    Save();
}

void InventoryStoringManager::OnAutosave() {
    Save();
}

void InventoryStoringManager::OnItemValueChanged(const std::string&, int, int,
                                                 platform::Transform*) {
    Save();
}

void InventoryStoringManager::Save() {
    Inventory* inventory = inventory_.Get();
    // With the inventory gone there is nothing to write, and the last stored text stays as it is.
    if (!inventory) return;
    app().prefs().SetString(inventoryPrefsKey, ToStoredText(inventory->InventoryItems()));
}

void InventoryStoringManager::Load() {
    Inventory* inventory = inventory_.Get();
    platform::PrefsStore& prefs = app().prefs();
    if (!inventory) return;
    // A number under the key has been reported by the store already.
    const std::optional<std::string> text = prefs.FindString(inventoryPrefsKey);
    if (!text) return;

    // Validated as a whole before anything is added: a damaged value must not restore half
    // an inventory.
    const auto parsed =
        platform::ParseBoundedOrderedJson(*text, platform::JsonLimits::SavedValue());
    // A failed parse becomes a null value, which is no object, so it takes the same warning path
    // as a wrong type.
    const nlohmann::ordered_json j = parsed ? parsed.value() : nlohmann::ordered_json();
    bool valid = j.is_object();
    if (valid) {
        for (const auto& [name, value] : j.items()) {
            // 2.5 fails as a fraction and 3000000000 as too large for an int. One such entry
            // rejects the whole text.
            if (!value.is_number_integer() ||
                value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                value.get<std::int64_t>() > std::numeric_limits<int>::max()) {
                valid = false;
                break;
            }
        }
    }
    if (!valid) {
        Log::Warning("inventory '{}' holds no object of integers; read as never saved",
                     inventoryPrefsKey);
        return;
    }
    for (const auto& [name, value] : j.items()) inventory->Add(name, value.get<int>());
}

}  // namespace bistro::TandriAssets::Inventory
