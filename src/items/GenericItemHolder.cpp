/*
 * Holds items in two lists: items, which can be released one by one, and pendingItems, which are
 * accepted but not yet usable. With moveFirst, TryAddItem puts an item in the pending list and
 * OnItemMoved later promotes it; without it, the item is usable at once and OnItemMoved only
 * attaches it to the holder. Slot indices run through the usable items first, then the pending
 * ones, and the formation turns them into positions. ItemAdded and ItemReleased follow the usable
 * list alone.
 */
#include "items/GenericItemHolder.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace bistro::items {

using platform::Ref;
using platform::Transform;

int GenericItemHolder::IndexIn(const std::vector<Ref<IItem>>& list, const IItem* item) {
    // Without this check a null item would match the first slot whose object has been destroyed.
    if (!item) return -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Get() == item) return static_cast<int>(i);
    }
    return -1;
}

Transform& GenericItemHolder::ItemHolder() const {
    if (platform::SceneObject* parent = itemParent.Get()) return parent->transform();
    if (Formation* f = formation.Get()) return f->transform();
    return transform();
}

int GenericItemHolder::Capacity() const {
    return capacityUpgrade ? capacityUpgrade->CurrentValue() : capacity;
}

int GenericItemHolder::UsableItemCount() const {
    return static_cast<int>(items.size());
}

int GenericItemHolder::TotalItemCount() const {
    return UsableItemCount() + static_cast<int>(pendingItems.size());
}

int GenericItemHolder::GetItemIndex(const IItem* item) const {
    if (int i = IndexIn(items, item); i >= 0) return i;
    // With three usable items, the second pending one gets index 3 + 1 = 4.
    if (int i = IndexIn(pendingItems, item); i >= 0) return static_cast<int>(items.size()) + i;
    return -1;
}

glm::vec3 GenericItemHolder::GetLocalPosition(int index) const {
    Formation* f = formation.Get();
    return f ? f->GetLocalPosition(index) : glm::vec3(0.0f);
}

glm::vec3 GenericItemHolder::GetWorldPosition(int index) const {
    Formation* f = formation.Get();
    return f ? f->GetWorldPosition(index) : transform().position();
}

glm::quat GenericItemHolder::GetWorldRotation(int index) const {
    Formation* f = formation.Get();
    return f ? f->GetWorldRotation(index) : transform().rotation();
}

bool GenericItemHolder::CanAddItem(IItem* /*item*/) {
    return HasCapacity();
}

bool GenericItemHolder::TryAddItem(IItem* item) {
    if (!item || !CanAddItem(item)) return false;
    if (moveFirst) {
        pendingItems.emplace_back(item);
    } else {
        items.emplace_back(item);
        ItemAdded.Raise();
    }
    return true;
}

void GenericItemHolder::OnItemMoved(IItem* item) {
    if (!item) return;
    if (moveFirst) {
        const int pending = IndexIn(pendingItems, item);
        if (pending < 0) return;
        item->transform().SetParent(&ItemHolder(), true);
        pendingItems.erase(pendingItems.begin() + pending);
        items.emplace_back(item);
        // The index is looked up after the move between lists, so it is the last usable slot. If
        // the second of two pending items arrives first, it takes the earlier slot.
        item->transform().SetPosition(GetWorldPosition(GetItemIndex(item)));
        ItemAdded.Raise();
    } else if (IndexIn(items, item) >= 0) {
        item->transform().SetParent(&ItemHolder(), true);
    }
}

IItem* GenericItemHolder::ReleaseUsableItem() {
    // A destroyed item is no longer anything to hand out: its slot is dropped on the way.
    while (!items.empty()) {
        IItem* item = items.back().Get();
        // Taking from the back leaves the other items' slots unchanged, so nothing is
        // repositioned. The item leaves the list before the event, so listeners see the reduced
        // count.
        items.pop_back();
        if (!item) continue;
        ItemReleased.Raise();
        return item;
    }
    return nullptr;
}

std::vector<IItem*> GenericItemHolder::ReleaseAllUsableItems() {
    std::vector<IItem*> released;
    while (IItem* item = ReleaseUsableItem()) released.push_back(item);
    return released;
}

std::vector<IItem*> GenericItemHolder::ForceReleaseAllItems() {
    std::vector<IItem*> released = ReleaseAllUsableItems();
    // Pending items are handed over without ItemReleased, as ItemAdded was not raised for them
    // either.
    for (const Ref<IItem>& r : pendingItems) {
        if (IItem* item = r.Get()) released.push_back(item);
    }
    pendingItems.clear();
    return released;
}

IItem* GenericItemHolder::TryReleaseUsableItem(const IItemInfo* kind) {
    // Searches from the back, so the match nearest the end is released.
    for (std::size_t i = items.size(); i-- > 0;) {
        IItem* item = items[i].Get();
        if (!item || item->ItemInfo() != kind) continue;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        // Erasing from the middle shifts later items down one index, so they are moved to their
        // new slots before listeners run.
        RepositionItems();
        ItemReleased.Raise();
        return item;
    }
    return nullptr;
}

bool GenericItemHolder::HasUsableItem(const IItemInfo* kind) const {
    return std::any_of(items.begin(), items.end(), [kind](const Ref<IItem>& r) {
        const IItem* item = r.Get();
        return item && item->ItemInfo() == kind;
    });
}

bool GenericItemHolder::HasUsableItem(const IItem* item) const {
    return IndexIn(items, item) >= 0;
}

bool GenericItemHolder::HasItem(const IItemInfo* kind) const {
    if (HasUsableItem(kind)) return true;
    return std::any_of(pendingItems.begin(), pendingItems.end(), [kind](const Ref<IItem>& r) {
        const IItem* item = r.Get();
        return item && item->ItemInfo() == kind;
    });
}

bool GenericItemHolder::HasItem(const IItem* item) const {
    return GetItemIndex(item) >= 0;
}

int GenericItemHolder::GetUsableItemCount(const IItemInfo* kind) const {
    // The kind is dereferenced below, as matching goes through its Equals here rather than the
    // pointer comparison HasUsableItem uses.
    if (!kind) return 0;
    return static_cast<int>(std::count_if(items.begin(), items.end(), [kind](const Ref<IItem>& r) {
        const IItem* item = r.Get();
        return item && kind->Equals(item->ItemInfo());
    }));
}

// A destroyed item keeps its index here, so its slot stays empty and the items after it do not
// close the gap.
void GenericItemHolder::RepositionItems() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (IItem* item = items[i].Get()) {
            item->transform().SetPosition(GetWorldPosition(static_cast<int>(i)));
        }
    }
}

void GenericItemHolder::PrintItems() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const IItem* item = items[i].Get();
        platform::Log::Info("Item ${} is {}", i, item ? item->sceneObject().name() : "(destroyed)");
    }
}

}  // namespace bistro::items
