/*
 * Refills a holder on a timer: Update makes an item from the kind's template and flies it in from
 * the generator's position, and spawns and releases both stamp lastSpawnTime, so the wait runs
 * from whichever came last.
 */
#include "items/ItemGenerator.h"

#include "items/GameTime.h"
#include "items/IItem.h"
#include "items/ItemHelper.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"

namespace bistro::items {

void ItemGenerator::OnCreated() {
    TypedItemHolder* holder = itemHolder.Get();
    if (!holder) return;
    Listen(holder->ItemReleased, &ItemGenerator::OnItemReleased);
    if (itemInfo) holder->SetAllowedItems(itemInfo);
}

void ItemGenerator::OnItemReleased() {
    lastSpawnTime = app().time().time;
}

void ItemGenerator::Update() {
    TypedItemHolder* holder = itemHolder.Get();
    if (!holder || !itemInfo || !holder->HasCapacity()) return;
    const double now = app().time().time;
    if (!GameTime::HasElapsed(lastSpawnTime, now, spawnInterval)) return;
    // Stamped before creation is tried, so a missing template or a failed Create is retried after
    // another interval.
    lastSpawnTime = now;
    IItem* source = itemInfo->Template();
    IItem* item = source ? source->Create() : nullptr;
    if (!item) return;
    // A pooled instance sits wherever it was last freed; it appears at the generator.
    item->transform().SetPosition(transform().position());
    if (!ItemHelper::AddItem(item, holder)) item->sceneObject().SetActive(false);
}

}  // namespace bistro::items
