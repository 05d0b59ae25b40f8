/*
 * Small null-tolerant queries the chores share, on item kinds, scene hierarchy, item counts and
 * transfers.
 */
#include "autoplay/chores/Readings.h"

#include "autoplay/WorldView.h"
#include "items/IItemHolder.h"
#include "items/IItemInfo.h"
#include "items/ItemHolderTransferManager.h"
#include "items/TypedItemHolder.h"
#include "platform/core/SceneObject.h"

namespace bistro::autoplay {

using namespace bistro::platform;

bool SameKind(const items::IItemInfo* a, const items::IItemInfo* b) {
    // Two null kinds are not the same kind.
    return a && b && (a == b || a->Equals(b));
}

bool IsUnder(const SceneObject* o, const SceneObject* ancestor) {
    // The walk starts at the object itself, so an object counts as under itself.
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
        if (&t->sceneObject() == ancestor) return true;
    }
    return false;
}

int ItemsOf(const items::IItemHolder* h, const items::IItemInfo* kind) {
    return h ? h->GetUsableItemCount(kind) : 0;
}

void AddTransfersOf(const WorldView& view, const items::IItemHolder* holder,
                    std::vector<const Component*>& out) {
    // Without this, a null holder would match every transfer that has no holder.
    if (!holder) return;
    for (items::ItemHolderTransferManager* m : view.Transfers()) {
        // Appends without clearing, so DeliverChore can gather several trays in one list.
        if (m->itemHolder.Get() == holder) out.push_back(m);
    }
}

}  // namespace bistro::autoplay
