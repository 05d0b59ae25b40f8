/*
 * Passes items one at a time, spaced by an interval, between a station's holder and the
 * character's holder given to StayCallback. IsFromHumanoid picks the direction, then the receiver
 * is checked for room, the giver releases one item and Move starts its flight. Only a successful
 * move stamps lastTime, so a failed try does not restart the wait.
 */
#include "items/ItemHolderTransferManager.h"

#include "items/GameTime.h"
#include "items/ItemHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::items {

namespace Log = platform::Log;

void ItemHolderTransferManager::StayCallback(HumanoidItemHolder* humanoidHolder) {
    TypedItemHolder* station = itemHolder.Get();
    if (!station || !humanoidHolder) return;
    const double now = app().time().time;
    if (!GameTime::HasElapsed(lastTime, now, interval)) return;

    if (IsFromHumanoid()) {
        // Only the first allowed kind is asked for: the station's main ingredient.
        if (station->AllowedItems().empty() || !station->HasCapacity()) return;
        IItem* item = humanoidHolder->TryReleaseUsableItem(station->AllowedItems().front());
        if (!item || !Move(item, *humanoidHolder, *station)) return;
    } else {
        // Room is checked before the release, so full hands leave the station's stack untouched.
        if (!humanoidHolder->HasCapacity()) return;
        IItem* item = station->ReleaseUsableItem();
        if (!item || !Move(item, *station, *humanoidHolder)) return;
    }
    lastTime = now;
}

bool ItemHolderTransferManager::Move(IItem* item, IItemHolder& from, IItemHolder& to) {
    if (ItemHelper::AddItem(item, &to)) return true;
    // The item has already left its giver, so it goes back there without a flight.
    if (!ItemHelper::AddItemImmediate(item, &from)) {
        // Both sides refuse it: back to its pool rather than left lying in the world.
        Log::Error(
            "ItemHolderTransferManager: '{}' refused by '{}' and by '{}', where it came "
            "from; returned to its pool",
            item->sceneObject().name(), to.sceneObject().name(), from.sceneObject().name());
        item->sceneObject().SetActive(false);
    }
    return false;
}

}  // namespace bistro::items
