#include "kitchen/supply/DishWasher.h"

#include "items/IItem.h"
#include "platform/core/SceneObject.h"

namespace bistro::kitchen {

using namespace bistro::platform;

items::IItemHolder* DishWasher::ItemHolder() const {
    return itemHolder.Get();
}

void DishWasher::SetIsWashing(bool washing) {
    isWashing_ = washing;
    if (Animator* a = animator.Get()) a->SetBool("Open", !washing);
    if (characters::ObjectShaker* s = shaker.Get()) s->SetShake(washing);
}

void DishWasher::TryWash() {
    if (isWashing_ || !isActiveAndEnabled()) return;
    washSequence_ = StartSequence("Wash", Wash());
}

Sequence DishWasher::Wash() {
    SetIsWashing(true);
    co_await WaitSeconds(duration);
    if (DishWasherItemHolder* rack = itemHolder.Get()) {
        for (items::IItem* dish : rack->ForceReleaseAllItems())
            dish->sceneObject().SetActive(false);
    }
    SetIsWashing(false);
}

void DishWasher::OnCreated() {
    if (DishWasherItemHolder* rack = itemHolder.Get())
        Listen(rack->ItemAdded, &DishWasher::TryWash);
}

// Does nothing before OnFirstActivated has run, because that method clears isWashing_ and would do
// so under a wash started earlier.
void DishWasher::OnEnabled() {
    // Plates left in the rack while the washer was switched off still get washed.
    if (wasFirstActivated_ && itemHolder && itemHolder->HasItem()) TryWash();
}

void DishWasher::OnFirstActivated() {
    wasFirstActivated_ = true;
    SetIsWashing(false);
}

void DishWasher::OnDisabled() {
    // The wash stops with the component; a washer left "washing" would never start again.
    if (isWashing_) SetIsWashing(false);
}

}  // namespace bistro::kitchen
