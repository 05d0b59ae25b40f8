/*
 * Runs the shuttle as one endless coroutine: Run fills the load, rides out, hands items over one
 * by one, rides back and waits. References are resolved again after the waits, because a holder or
 * point can disappear while the coroutine is suspended.
 */
#include "items/ItemTransporter.h"

#include <glm/gtx/norm.hpp>

#include "items/IItem.h"
#include "items/ItemHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::items {

using namespace bistro::platform;

void ItemTransporter::OnFirstActivated() {
    // Run dereferences from and to directly, so nothing starts without them. The upgrade is not
    // required: without one the refill wait is 0 seconds.
    if (!itemHolder || !targetItemHolder || !itemInfo || !from || !to) {
        Log::Error("ItemTransporter '{}' lacks its holder, target, kind or points; it stays put",
                   sceneObject().name());
        return;
    }
    StartSequence("Run", Run());
}

void ItemTransporter::Refill() {
    GenericItemHolder* holder = itemHolder.Get();
    IItem* source = itemInfo->Template();
    while (holder && source && holder->HasCapacity()) {
        IItem* item = source->Create();
        if (!item) return;
        if (!ItemHelper::AddItemImmediate(item, holder)) {
            // The shuttle's holder does not take this kind: nothing would ever fill it.
            item->sceneObject().SetActive(false);
            return;
        }
    }
}

// The point is resolved on each frame, so a moving point is followed and a destroyed one ends the
// trip.
Sequence ItemTransporter::TravelTo(Ref<SceneObject> point) {
    for (;;) {
        SceneObject* p = point.Get();
        if (!p) co_return;
        const glm::vec3 target = p->transform().position();
        const glm::vec3 here = transform().position();
        const glm::vec3 offset = target - here;
        const float distance2 = glm::length2(offset);
        if (distance2 < kArrivalSquaredDistance) co_return;
        const float step = linearSpeed * app().time().deltaTime;
        // Landing on the target prevents overshoot: at speed 1 and a 0.02 s frame, step is 0.02;
        // with 0.01 left, 0.0001 <= 0.0004 holds, and the next pass returns.
        transform().SetPosition(
            distance2 <= step * step ? target : here + offset / std::sqrt(distance2) * step);
        co_await NextFrame();
    }
}

Sequence ItemTransporter::Run() {
    transform().SetPositionAndRotation(from->transform().position(), to->transform().rotation());
    // Read once: the waiting time of this run of the shuttle.
    const float refillDuration =
        refillDurationUpgrade ? refillDurationUpgrade->CurrentValue() : 0.0f;
    for (;;) {
        Refill();
        co_await TravelTo(to);
        while (itemHolder && itemHolder->TotalItemCount() > 0) {
            co_await WaitSeconds(interval);
            auto targetHasRoom = [this] {
                // A vanished target also ends the wait; the check after it then stops the run
                // instead of waiting forever.
                return !targetItemHolder || targetItemHolder->HasCapacity();
            };
            co_await Until(targetHasRoom);
            if (!targetItemHolder || !itemHolder) co_return;
            ItemHelper::TransferItem(itemHolder.Get(), targetItemHolder.Get());
        }
        co_await TravelTo(from);
        co_await WaitSeconds(refillDuration);
    }
}

}  // namespace bistro::items
