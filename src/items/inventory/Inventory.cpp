/*
 * Keeps amounts by name beside a running total, and raises the change event after both are
 * updated, so that listeners read the new state.
 */
#include "items/inventory/Inventory.h"

namespace bistro::TandriAssets::Inventory {

void Inventory::Add(const std::string& name, int amount, platform::Transform* origin) {
    // Indexing creates a missing entry at 0, so a first Add of 3 reports a change from 0 to 3.
    int& entry = items_[name];
    const int old = entry;
    entry = old + amount;
    itemsCount_ += amount;
    ItemValueChangedEvent.Raise(name, old, entry, origin);
}

void Inventory::Remove(const std::string& name, int amount, platform::Transform* origin) {
    auto it = items_.find(name);
    if (it == items_.end() || it->second < amount) return;
    const int old = it->second;
    // An entry that reaches 0 is kept, and with it its place in the order.
    it->second = old - amount;
    itemsCount_ -= amount;
    ItemValueChangedEvent.Raise(name, old, it->second, origin);
}

bool Inventory::HasItem(const std::string& name, int& amount) const {
    amount = GetItemAmount(name);
    return amount != 0;
}

int Inventory::GetItemAmount(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? 0 : it->second;
}

}  // namespace bistro::TandriAssets::Inventory
