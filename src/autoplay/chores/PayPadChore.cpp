/*
 * Stands the cook on the cheapest payable pad and watches the purse to see whether payment goes
 * on. Both choosers share Choose and differ in whether the purse must cover the whole remaining
 * price. OnArrival notes the purse, and Done compares against that note.
 */
#include "autoplay/chores/PayPadChore.h"

#include "autoplay/WorldView.h"
#include "characters/player/PlayerTrigger.h"
#include "progression/Unlockable.h"

namespace bistro::autoplay {

PayPadChore::PayPadChore(const Spot& spot, double now, progression::Unlockable* pad)
    : Chore(spot, now), pad_(pad) {}

const platform::Component* PayPadChore::Target() const {
    return pad_.Get();
}

std::unique_ptr<Chore> PayPadChore::ChooseWholePrice(ChoreContext& ctx) {
    return Choose(ctx, false);
}

std::unique_ptr<Chore> PayPadChore::ChoosePartPayment(ChoreContext& ctx) {
    return Choose(ctx, true);
}

std::unique_ptr<Chore> PayPadChore::Choose(ChoreContext& ctx, bool partial) {
    const int cash = ctx.view.Cash();
    if (cash <= 0) return nullptr;
    progression::Unlockable* best = nullptr;
    for (progression::Unlockable* u : ctx.view.PayablePads()) {
        // Strictly cheaper, so the first of equally priced pads stays.
        if (!best || u->RemainingPrice() < best->RemainingPrice()) best = u;
    }
    if (!best || (!partial && cash < best->RemainingPrice())) return nullptr;
    return MakeChore<PayPadChore>(ctx, best, {best->unlockTrigger.Get()});
}

void PayPadChore::OnArrival(const ChoreContext& ctx) {
    lastCash_ = ctx.view.Cash();
}

bool PayPadChore::Done(const ChoreContext& ctx) {
    const progression::Unlockable* u = pad_.Get();
    if (u->IsUnlocked() || !u->IsAvailable()) return true;
    // The purse and the payment clock matter only once the cook stands there.
    if (!Standing()) return false;
    const int cash = ctx.view.Cash();
    if (cash <= 0) return true;
    // Any change of the purse restarts the wait, a gain as well as a payment.
    if (cash != lastCash_) {
        lastCash_ = cash;
        lastProgress = ctx.now;
    }
    return ctx.now - lastProgress > kNoPaymentSeconds;
}

}  // namespace bistro::autoplay
