/*
 * Runs one chair through its cycle of free, occupied, dirty and free again. No state variable is
 * stored: the phase is worked out from two facts, whether customer_ is set and whether the plate
 * holder has an item. Clearing the customer while plates remain therefore makes the seat dirty,
 * and taking the last plate makes it available. The chair model moves separately, in a sequence
 * that SetSitting starts.
 */
#include "customers/DiningSeat.h"

#include "characters/player/PlayerItemHolder.h"
#include "customers/Humanoid_Customer.h"
#include "items/HumanoidItemHolder.h"
#include "items/ItemHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace bistro::customers {

using platform::Sequence;

void DiningSeat::OnCreated() {
    if (economy::ResourceManager* m = resourceManager.Get()) {
        offloader_ = platform::Ref<economy::ResourceOffloader>(
            m->GetComponent<economy::ResourceOffloader>());
    }
}

platform::Transform* DiningSeat::CustomerPosition() const {
    platform::SceneObject* o = customerPosition.Get();
    return o ? &o->transform() : nullptr;
}

bool DiningSeat::IsOccupied() const {
    return customer_.Get() != nullptr;
}

Humanoid_Customer* DiningSeat::Customer() const {
    return customer_.Get();
}

void DiningSeat::SetCustomer(Humanoid_Customer* customer) {
    customer_ = platform::Ref<Humanoid_Customer>(customer);
}

// Never true together with IsDirty, since the two need opposite answers from HasItem. A seat
// without a plate holder is neither.
bool DiningSeat::IsAvailable() const {
    const DiningSeatItemHolder* holder = itemHolder.Get();
    return !IsOccupied() && holder && !holder->HasItem() && sceneObject().activeInHierarchy();
}

bool DiningSeat::IsDirty() const {
    const DiningSeatItemHolder* holder = itemHolder.Get();
    return !IsOccupied() && holder && holder->HasItem();
}

void DiningSeat::SetSitting(bool sitting) {
    // Stopped first so that two movements never write the chair's position at once; the new one
    // starts from wherever the old one left the chair.
    StopSequence(chairMove_);
    if (!graphics) return;
    // Local zero is the pushed-in place, and also the target when no sitting position is set.
    glm::vec3 target(0.0f);
    if (sitting) {
        if (platform::SceneObject* p = graphicsSittingPosition.Get())
            target = p->transform().localPosition();
    }
    if (!isActiveAndEnabled()) {
        graphics->transform().SetLocalPosition(target);
        return;
    }
    chairMove_ = StartSequence("MoveGraphics", MoveGraphics(target, moveGraphicsDuration));
}

Sequence DiningSeat::MoveGraphics(glm::vec3 target, float duration) {
    platform::SceneObject* chair = graphics.Get();
    if (!chair) co_return;
    const glm::vec3 from = chair->transform().localPosition();
    float elapsed = 0.0f;
    // A duration of 0 skips the loop, and with it the division, and lands on the target directly.
    // With 0.25 seconds, an elapsed time of 0.1 puts the chair 40% of the way.
    while (elapsed < duration) {
        chair->transform().SetLocalPosition(glm::mix(from, target, elapsed / duration));
        co_await platform::NextFrame();
        // Fetched again after each wait, because the chair may have been destroyed in between.
        chair = graphics.Get();
        if (!chair) co_return;
        elapsed += app().time().deltaTime;
    }
    chair->transform().SetLocalPosition(target);
}

void DiningSeat::OffloadDirtyDishesCallback(items::HumanoidItemHolder* holder) {
    if (!holder) return;
    const float now = static_cast<float>(app().time().time);
    if (now - lastOffloadTime < offloadInterval) return;
    // Stamped before the checks below, so an attempt that moves no plate uses up the interval too.
    // At 0.1 seconds, a call at 2.00 counts, one at 2.05 returns early and one at 2.15 counts
    // again.
    lastOffloadTime = now;
    DiningSeatItemHolder* plates = itemHolder.Get();
    if (!plates || !holder->HasCapacity()) return;
    items::IItem* dish = plates->TryReleaseUsableItem(dirtyDishInfo);
    if (!dish) return;
    // Refused by the character's own rule: the plate stays on the table, never dropped.
    if (!items::ItemHelper::AddItem(dish, holder))
        items::ItemHelper::AddItemImmediate(dish, plates);
}

void DiningSeat::TryOffloadResource(characters::PlayerItemHolder* holder) {
    if (economy::ResourceOffloader* o = offloader_.Get()) o->TryOffloadResource(holder);
}

}  // namespace bistro::customers
