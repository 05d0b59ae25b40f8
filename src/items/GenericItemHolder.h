#pragma once
// The standard holder: usable items in slot order (Items) and, when moveFirst is set, items
// accepted but still flying in (PendingItems). Slots are laid out by `formation`.
//
// Capacity is read from capacityUpgrade on every call, so raising the upgrade lets a full
// holder accept at once; lowering it never throws out items already held.
//
// Subclasses may override ItemHolder, UsableItemCount, TotalItemCount, OnItemMoved,
// ReleaseUsableItem, CanAddItem and TryReleaseUsableItem; the rest is fixed.
#include <vector>

#include "frame/upgrades/UpgradeInfo_Int.h"
#include "items/Formation.h"
#include "items/IItem.h"
#include "items/IItemHolder.h"
#include "items/IItemInfo.h"
#include "items/ItemHelperDataProvider.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace bistro::items {

class GenericItemHolder : public IItemHolder {
public:
    static constexpr const char* kClassName = "GenericItemHolder";

    platform::Event<> ItemAdded;     // an item became usable
    platform::Event<> ItemReleased;  // a usable item was released

    frame::UpgradeInfo_Int* capacityUpgrade = nullptr;  // when set, the capacity
    bool moveFirst = false;  // accepted items stay pending until their flight ends
    int capacity = 1;        // items, without an upgrade [Limit: >= 0]
    platform::Ref<Formation> formation;
    platform::Ref<platform::SceneObject> itemParent;  // none: the formation's object
    ItemHelperDataProvider* helperData = nullptr;     // none: the default tuning
    float itemScale = 1.0f;                           // scale factor [Limit: > 0]

    using IItemHolder::HasItem;
    using IItemHolder::HasUsableItem;

    // --- overridable
    platform::Transform& ItemHolder() const override;
    int UsableItemCount() const override;
    int TotalItemCount() const override;
    void OnItemMoved(IItem* item) override;
    IItem* ReleaseUsableItem() override;
    // May this item be accepted now? The base rule: there is room.
    virtual bool CanAddItem(IItem* item);
    IItem* TryReleaseUsableItem(const IItemInfo* kind) override;

    // --- fixed
    int Capacity() const final;
    float ItemScale() const final { return itemScale; }
    int GetItemIndex(const IItem* item) const final;
    glm::vec3 GetLocalPosition(int index) const final;
    glm::vec3 GetWorldPosition(int index) const final;
    glm::quat GetWorldRotation(int index) const final;
    bool TryAddItem(IItem* item) final;
    std::vector<IItem*> ReleaseAllUsableItems() final;
    std::vector<IItem*> ForceReleaseAllItems() final;
    bool HasUsableItem(const IItemInfo* kind) const final;
    bool HasUsableItem(const IItem* item) const final;
    bool HasItem(const IItemInfo* kind) const final;
    bool HasItem(const IItem* item) const final;
    int GetUsableItemCount(const IItemInfo* kind) const final;
    bool HasHelperData() const final { return helperData != nullptr; }
    ItemHelperDataProvider* HelperData() const final { return helperData; }

    bool HasCapacityUpgrade() const { return capacityUpgrade != nullptr; }
    frame::UpgradeInfo_Int* CapacityUpgrade() const { return capacityUpgrade; }
    const std::vector<platform::Ref<IItem>>& Items() const { return items; }
    const std::vector<platform::Ref<IItem>>& PendingItems() const { return pendingItems; }

    void InvokeItemReleased() { ItemReleased.Raise(); }
    // Puts every usable item at its slot's world position.
    void RepositionItems();
    // One log line per usable item: "Item $<slot> is <object name>".
    void PrintItems();

    template <class B>
    static void Describe(B& b) {
        b.Field("capacityUpgrade", &GenericItemHolder::capacityUpgrade);
        b.Field("moveFirst", &GenericItemHolder::moveFirst);
        b.Field("capacity", &GenericItemHolder::capacity, platform::FieldRange{0, 1000});
        b.Field("formation", &GenericItemHolder::formation);
        b.Field("itemParent", &GenericItemHolder::itemParent);
        b.Field("helperData", &GenericItemHolder::helperData);
        b.Field("itemScale", &GenericItemHolder::itemScale);
        b.Rule("capacity", "must not be negative",
               [](const GenericItemHolder& h) { return h.capacity >= 0; });
        b.Rule("itemScale", "must be above 0",
               [](const GenericItemHolder& h) { return h.itemScale > 0.0f; });
        b.Method("RepositionItems", &GenericItemHolder::RepositionItems);
        b.Method("PrintItems", &GenericItemHolder::PrintItems);
    }

protected:
    std::vector<platform::Ref<IItem>> items;         // usable, in slot order
    std::vector<platform::Ref<IItem>> pendingItems;  // accepted, still flying in

    // Position of `item` in `list`, or -1.
    static int IndexIn(const std::vector<platform::Ref<IItem>>& list, const IItem* item);
};

}  // namespace bistro::items
