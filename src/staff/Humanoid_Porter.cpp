/*
 * Gives the shared target loop a task in stages: fetch from the sources in turn, deliver to the
 * destination, and trash what is left once patience runs out. RunTarget first sets the allowed
 * items and the load limit, and Fetch relies on that limit to know when to stop. The stages only
 * steer and watch the hands' contents, and they pass handles rather than pointers because objects
 * may disappear between frames.
 */
#include "staff/Humanoid_Porter.h"

#include <limits>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace bistro::staff {

using namespace bistro::platform;

bool Humanoid_Porter::IsRunnable(const PorterTarget& target) {
    const kitchen::CookingTableIngredientHolder* destination =
        target.destinationIngredientHolder.Get();
    if (!IsActive(destination) || !destination->HasCapacity()) return false;
    for (const Ref<items::GenericItemHolder>& s : target.ingredientHolders) {
        const items::GenericItemHolder* source = s.Get();
        if (IsActive(source) && source->HasItem()) return true;
    }
    return false;
}

kitchen::TrashCan* Humanoid_Porter::NearestTrashCan() const {
    const glm::vec3 here = transform().position();
    kitchen::TrashCan* best = nullptr;
    bool bestActive = false;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<kitchen::TrashCan>& r : trashCans_) {
        kitchen::TrashCan* can = r.Get();
        if (!can) continue;
        // A can still locked away would never take the load.
        const bool active = IsActive(can);
        const float d = glm::distance(here, can->transform().position());
        // Being active outranks distance: with an inactive can 2 units away and an active one 10
        // away, the active one wins in whichever order they come. Distance decides only between
        // cans in the same state.
        if ((active && !bestActive) || (active == bestActive && d < bestDistance)) {
            best = can;
            bestActive = active;
            bestDistance = d;
        }
    }
    return best;
}

void Humanoid_Porter::OnCreated() {
    Humanoid_Staff::OnCreated();
    FindHands("Porter");
    CollectTrashCans();
}

void Humanoid_Porter::CollectTrashCans() {
    trashCans_.clear();
    for (kitchen::TrashCan* can : app().FindObjectsOfType<kitchen::TrashCan>(true))
        trashCans_.emplace_back(can);
}

void Humanoid_Porter::OnEnabled() {
    Humanoid_Staff::OnEnabled();
    StartTargetLoop();
}

Sequence Humanoid_Porter::RunTarget(int index) {
    StaffItemHolder_Typed* hands = ItemHolder();
    if (!hands) co_return;
    // Copied: the loop must not hold a reference into the designer's list across frames.
    const PorterTarget target = targets[static_cast<std::size_t>(index)];
    kitchen::CookingTableIngredientHolder* destination = target.destinationIngredientHolder.Get();
    if (!destination) co_return;
    hands->SetAllowedItems(destination->ingredientInfo);
    // Measured once, at the start of the run: a capacity of 10 with 7 items present gives a limit
    // of 3. If the room shrinks afterwards, Dump's patience deals with the surplus.
    hands->SetCurrentTaskCapacity(destination->Capacity() - destination->TotalItemCount());
    for (const Ref<items::GenericItemHolder>& source : target.ingredientHolders) {
        // IsRunnable asks for just one active source with an item, so others in the list may be
        // inactive or gone.
        if (!IsActive(source.Get())) continue;
        co_await Fetch(source);
    }
    co_await Dump(target.destinationIngredientHolder);
}

Sequence Humanoid_Porter::Fetch(Ref<items::GenericItemHolder> source) {
    for (;;) {
        StaffItemHolder_Typed* hands = ItemHolder();
        items::GenericItemHolder* s = source.Get();
        if (!hands || !IsActive(s) || !hands->HasCapacityForCurrentTask() || !s->HasItem())
            co_return;
        HeadFor(s->transform().position());
        co_await NextFrame();
    }
}

Sequence Humanoid_Porter::Dump(Ref<kitchen::CookingTableIngredientHolder> destination) {
    float standing = 0.0f;
    for (;;) {
        StaffItemHolder_Typed* hands = ItemHolder();
        if (!hands || !hands->HasItem()) co_return;
        if (standing >= patience) break;
        // When the destination has gone no new course is set, but the clock below still runs once
        // the porter stands, so the load goes on to Trash.
        if (kitchen::CookingTableIngredientHolder* d = destination.Get())
            HeadFor(d->transform().position());
        // Walking time does not count, and the sum is not reset by it: 2 s of standing before a
        // walk and 3 s after it use up a patience of 5.
        if (!IsWalking()) standing += app().time().deltaTime;
        co_await NextFrame();
    }
    co_await Trash();
}

Sequence Humanoid_Porter::Trash() {
    if (trashCans_.empty()) CollectTrashCans();  // the scene may have gained one since
    kitchen::TrashCan* can = NearestTrashCan();
    if (!can) {
        // Nowhere to throw the load away: it stays in hand, and the porter goes back to work.
        if (!warnedNoTrashCan_)
            Log::Warning("Porter '{}' has no trash can for its leftovers", sceneObject().name());
        warnedNoTrashCan_ = true;
        co_return;
    }
    // The can is chosen once and not reconsidered on the way. Holding it by handle lets the loop
    // notice that it has gone and give up.
    const Ref<kitchen::TrashCan> target(can);
    for (;;) {
        StaffItemHolder_Typed* hands = ItemHolder();
        kitchen::TrashCan* c = target.Get();
        if (!hands || !hands->HasItem() || !c) co_return;
        HeadFor(c->transform().position());
        co_await NextFrame();
    }
}

}  // namespace bistro::staff
