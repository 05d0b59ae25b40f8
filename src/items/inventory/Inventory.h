#pragma once
// A named-count inventory: how many of each named thing the player owns. Every change
// raises ItemValueChangedEvent with the old and new amounts and, when the change came from
// somewhere in the world, the transform it came from (for fly-to-counter effects).
//
// InventoryItems is an insertion-ordered map: the stored form lists the entries in this
// order, so a save written, read back and written again is byte for byte the same.
#include <nlohmann/ordered_map.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::TandriAssets::Inventory {

class Inventory : public platform::Component {
public:
    static constexpr const char* kClassName = "Inventory";

    using ItemMap = nlohmann::ordered_map<std::string, int>;

    // (item name, old amount, new amount, origin or nullptr)
    platform::Event<const std::string&, int, int, platform::Transform*> ItemValueChangedEvent;

    const ItemMap& InventoryItems() const { return items_; }
    // Running sum of every amount added minus every amount removed.
    int ItemsCount() const { return itemsCount_; }

    void Add(const std::string& name, int amount, platform::Transform* origin);
    void Add(const std::string& name, int amount) { Add(name, amount, nullptr); }
    void Add(const std::string& name, platform::Transform* origin) { Add(name, 1, origin); }
    // Nothing happens (no event) when the entry is absent or holds less than `amount`.
    void Remove(const std::string& name, int amount, platform::Transform* origin);
    void Remove(const std::string& name, int amount) { Remove(name, amount, nullptr); }
    void Remove(const std::string& name, platform::Transform* origin) { Remove(name, 1, origin); }

    // False (amount 0) when the entry is absent or holds 0.
    bool HasItem(const std::string& name, int& amount) const;
    bool HasItem(const std::string& name) const {
        int unused = 0;
        return HasItem(name, unused);
    }
    int GetItemAmount(const std::string& name) const;

    template <class B>
    static void Describe(B&) {}

private:
    ItemMap items_;
    int itemsCount_ = 0;
};

}  // namespace bistro::TandriAssets::Inventory
