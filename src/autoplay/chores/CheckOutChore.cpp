/*
 * Keeps the cook at an unstaffed register while customers wait, measuring progress by changes at
 * the head of the line. Choose and Done share the same conditions, so a chore ends once its
 * register would no longer be picked.
 */
#include "autoplay/chores/CheckOutChore.h"

#include "autoplay/WorldView.h"
#include "customers/CustomerQueue.h"
#include "customers/Register.h"

namespace bistro::autoplay {

using platform::Component;

CheckOutChore::CheckOutChore(const Spot& spot, double now, customers::Register* reg)
    : Chore(spot, now), register_(reg) {}

const Component* CheckOutChore::Target() const {
    return register_.Get();
}

std::unique_ptr<Chore> CheckOutChore::Choose(ChoreContext& ctx) {
    for (customers::Register* r : ctx.view.Registers()) {
        const customers::CustomerQueue* q = r->queue.Get();
        if (r->IsCashierPresent() || !q || q->PendingCustomers.empty()) continue;
        if (std::unique_ptr<Chore> c = MakeChore<CheckOutChore>(ctx, r, {r})) return c;
    }
    return nullptr;
}

bool CheckOutChore::Done(const ChoreContext& ctx) {
    const customers::Register* r = register_.Get();
    const customers::CustomerQueue* q = r->queue.Get();
    if (r->IsCashierPresent() || !q || q->PendingCustomers.empty()) return true;
    // The patience clock must not run during the walk; Arrive starts it.
    if (!Standing()) return false;
    // Progress is a new head of the line: the last one paid.
    const Component* head = q->PendingCustomers.front().Get();
    if (head != waitingFor_.Get()) {
        waitingFor_ = platform::Ref<Component>(const_cast<Component*>(head));
        lastProgress = ctx.now;
    }
    // With the same head since 40.0 s, the cook still waits at 55.0 s and gives up just after. A
    // new head restarts the count.
    gaveUp = ctx.now - lastProgress > kRegisterWaitSeconds;
    return gaveUp;
}

}  // namespace bistro::autoplay
