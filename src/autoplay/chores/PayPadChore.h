#pragma once
// Paying into a pad: the cheapest payable pad, standing on it while the purse pays in.
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::progression {
class Unlockable;
}  // namespace bistro::progression

namespace bistro::autoplay {

class PayPadChore final : public Chore {
public:
    static constexpr const char* kName = "pay a pad";
    // Standing on the pad with no payment for this long: it takes no more (or the cook is
    // off it).
    static constexpr double kNoPaymentSeconds = 2.5;  // seconds [Limit: > 0]

    // The cheapest payable pad (among equals, the scene's, the designed, order), when the
    // purse holds its whole remaining price.
    static std::unique_ptr<Chore> ChooseWholePrice(ChoreContext& ctx);
    // The same pad with any cash at all: spare cash paid in bit by bit.
    static std::unique_ptr<Chore> ChoosePartPayment(ChoreContext& ctx);

    PayPadChore(const Spot& spot, double now, progression::Unlockable* pad);

    const char* Name() const override { return kName; }
    const platform::Component* Target() const override;

private:
    static std::unique_ptr<Chore> Choose(ChoreContext& ctx, bool partial);
    bool Done(const ChoreContext& ctx) override;
    void OnArrival(const ChoreContext& ctx) override;

    platform::Ref<progression::Unlockable> pad_;
    int lastCash_ = 0;  // the purse when last seen paying
};

}  // namespace bistro::autoplay
