#pragma once
// The contract of every place that holds items: a character's hands, a shelf, a tray, a
// seat. A holder has a capacity and slots; an accepted item is either usable (in its slot,
// available for release) or pending (accepted and counted against the capacity, but still
// flying in). Slot index of a usable item = its place among the usable ones; pending items
// come after them.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace bistro::items {

class IItem;
class IItemInfo;
class ItemHelperDataProvider;

class IItemHolder : public platform::Component {
public:
    // Held items are parented under this transform.
    virtual platform::Transform& ItemHolder() const = 0;
    virtual int Capacity() const = 0;
    virtual int UsableItemCount() const = 0;
    // Usable + pending.
    virtual int TotalItemCount() const = 0;
    // World scale of a held item, on every axis.
    virtual float ItemScale() const = 0;
    // Slot index of an item of this holder, or -1.
    virtual int GetItemIndex(const IItem* item) const = 0;
    virtual glm::vec3 GetLocalPosition(int index) const = 0;
    virtual glm::vec3 GetWorldPosition(int index) const = 0;
    virtual glm::quat GetWorldRotation(int index) const = 0;
    // Accepts a free item (usable or pending); false, changing nothing, when refused.
    virtual bool TryAddItem(IItem* item) = 0;
    // The flight of `item` into this holder has ended.
    virtual void OnItemMoved(IItem* item) = 0;
    // The last usable item (last in, first out), or nullptr. It stays where it is.
    virtual IItem* ReleaseUsableItem() = 0;
    virtual std::vector<IItem*> ReleaseAllUsableItems() = 0;
    // Usable ones as ReleaseAllUsableItems, then the pending ones.
    virtual std::vector<IItem*> ForceReleaseAllItems() = 0;
    // By identity of the kind asset.
    virtual bool HasUsableItem(const IItemInfo* kind) const = 0;
    virtual bool HasUsableItem(const IItem* item) const = 0;
    // Usable or pending; by identity of the kind asset.
    virtual bool HasItem(const IItemInfo* kind) const = 0;
    virtual bool HasItem(const IItem* item) const = 0;
    // Usable items whose kind Equals `kind` (by id).
    virtual int GetUsableItemCount(const IItemInfo* kind) const = 0;
    // The last usable item of exactly that kind asset, or nullptr.
    virtual IItem* TryReleaseUsableItem(const IItemInfo* kind) = 0;
    virtual bool HasHelperData() const = 0;
    // Flight tuning of items flying into this holder; nullptr for the default.
    virtual ItemHelperDataProvider* HelperData() const = 0;

    // Shorthands of ItemHolderExtensions.
    bool HasCapacity() const { return TotalItemCount() < Capacity(); }
    bool HasUsableItem() const { return UsableItemCount() > 0; }
    bool HasItem() const { return TotalItemCount() > 0; }
};

}  // namespace bistro::items
