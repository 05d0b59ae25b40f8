/*
 * Runs the cleaner's endless round: gather plates from dirty seats, then unload at the washer. The
 * code here moves the worker and watches its hands and the seat's plates; it transfers no plate
 * itself. Gather picks seats and Collect walks to each, while DumpAtWasher stays at the washer
 * until the hands are empty.
 */
#include "staff/Humanoid_Cleaner.h"

#include "customers/DiningSeatProvider.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace bistro::staff {

using namespace bistro::platform;

void Humanoid_Cleaner::OnCreated() {
    Humanoid_Staff::OnCreated();
    if (FindHands("Cleaner")) ItemHolder()->SetCurrentTaskCapacity(kTaskCapacity);
    if (!dishWasher) {
        const std::vector<kitchen::DishWasher*> washers =
            app().FindObjectsOfType<kitchen::DishWasher>(true);
        if (!washers.empty()) dishWasher = washers.front();
    }
}

void Humanoid_Cleaner::OnEnabled() {
    Humanoid_Staff::OnEnabled();
    // A round cut short inside Collect leaves its seat recorded, so the new loop starts without
    // one.
    targetSeat_.Reset();
    StartSequence("WorkLoop", WorkLoop());
}

Sequence Humanoid_Cleaner::WorkLoop() {
    co_await NextFrame();
    for (;;) {
        const auto frame = app().time().frameCount;
        Halt();
        co_await Gather();
        co_await DumpAtWasher();
        // Both steps can end without waiting, for instance when there are no hands. This wait
        // keeps the loop from spinning forever within one frame.
        if (app().time().frameCount == frame) co_await NextFrame();
    }
}

Sequence Humanoid_Cleaner::Gather() {
    for (;;) {
        StaffItemHolder_Typed* hands = ItemHolder();
        if (!hands || !hands->HasCapacity()) co_return;
        customers::DiningSeat* seat = nullptr;
        // Empty hands wait here for a dirty seat, but loaded hands do not. Hands with room for
        // four that took two plates from the only dirty seat leave with two.
        if (!hands->HasItem()) {
            while (!customers::DiningSeatProvider::TryGetDirtySeat(tables, seat)) {
                StandAt(IdlePosition());
                co_await NextFrame();
            }
        } else if (!customers::DiningSeatProvider::TryGetDirtySeat(tables, seat)) {
            co_return;  // a partial load, and nothing else to clear: off to the washer
        }
        targetSeat_ = seat;
        co_await Collect();
        targetSeat_.Reset();
    }
}

Sequence Humanoid_Cleaner::Collect() {
    for (;;) {
        StaffItemHolder_Typed* hands = ItemHolder();
        customers::DiningSeat* seat = targetSeat_.Get();
        customers::DiningSeatItemHolder* plates = seat ? seat->ItemHolder() : nullptr;
        // Checked anew every frame, because the hands fill and the seat empties while the cleaner
        // stands there, and the seat itself may go away.
        if (!hands || !plates || !hands->HasCapacity() || !plates->HasItem()) break;
        HeadFor(seat->transform().position());
        co_await NextFrame();
    }
    Halt();
}

Sequence Humanoid_Cleaner::DumpAtWasher() {
    for (;;) {
        StaffItemHolder_Typed* hands = ItemHolder();
        if (!hands || !hands->HasItem()) co_return;
        if (kitchen::DishWasher* washer = dishWasher.Get()) {
            HeadFor(washer->transform().position());
        } else {
            if (!warnedNoWasher_)
                Log::Warning("Cleaner '{}' has no dish washer to unload at", sceneObject().name());
            // Set once and not cleared here, so the warning is logged once rather than every
            // frame.
            warnedNoWasher_ = true;
            StandAt(IdlePosition());
        }
        co_await NextFrame();
    }
}

}  // namespace bistro::staff
