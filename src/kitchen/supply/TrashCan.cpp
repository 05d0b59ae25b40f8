/*
 * Moves items one at a time from a staff member's hands into the bin, and empties the bin when it
 * reports a landing. StayCallback does the taking; the bin's two events, hooked up in OnCreated,
 * drive the animation and the disposal.
 */
#include "kitchen/supply/TrashCan.h"

#include "items/GameTime.h"
#include "items/IItem.h"
#include "items/ItemHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

using namespace bistro::platform;

items::IItemHolder* TrashCan::ItemHolder() const {
    return itemHolder.Get();
}

void TrashCan::StayCallback(characters::StaffItemHolder* holder) {
    TrashCanItemholder* bin = itemHolder.Get();
    if (!bin || !holder) return;
    const double now = app().time().time;
    if (!items::GameTime::HasElapsed(lastTime, now, interval)) return;
    // Tested before the release, so a bin without room leaves the item in the hands.
    if (!bin->HasCapacity() || !holder->HasUsableItem()) return;
    // Once released, the item has to be placed by one of the paths below: in the bin, back in the
    // hands, or deactivated.
    items::IItem* item = holder->ReleaseUsableItem();
    if (!item) return;
    if (items::ItemHelper::AddItem(item, bin, 0.0f)) {
        lastTime = now;
        return;
    }
    // Refused (a dirty plate): back on top of the stack at once, and no interval spent.
    if (!items::ItemHelper::AddItemImmediate(item, holder)) {
        Log::Error(
            "TrashCan: '{}' refused '{}', and '{}' would not take it back; it returns to its pool",
            bin->sceneObject().name(), item->sceneObject().name(), holder->sceneObject().name());
        item->sceneObject().SetActive(false);
    }
}

void TrashCan::DiscardAllitems() {
    TrashCanItemholder* bin = itemHolder.Get();
    if (!bin) return;
    for (items::IItem* item : bin->ForceReleaseAllItems()) item->sceneObject().SetActive(false);
}

void TrashCan::Animate() {
    if (Animator* a = animator.Get()) a->SetTrigger("Animate");
}

void TrashCan::OnCreated() {
    if (TrashCanItemholder* bin = itemHolder.Get()) {
        Listen(bin->ItemMoved, &TrashCan::DiscardAllitems);
        Listen(bin->ItemAdded, &TrashCan::Animate);
    }
}

}  // namespace bistro::kitchen
