#pragma once
// Collecting cash: the nearest cash pile, standing where its hand-over reaches the cook
// until the pile is empty.
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::economy {
class ResourceStack;
}  // namespace bistro::economy

namespace bistro::autoplay {

class CollectCashChore final : public Chore {
public:
    static constexpr const char* kName = "collect cash";
    // Cash lying about worth a trip of its own, while no pad is in reach.
    static constexpr int kWorthATripCash = 25;  // cash [Limit: >= 1]
    // Standing at a pile this long ends the chore even if cash is left.
    static constexpr double kStandSeconds = 4.0;  // seconds [Limit: > 0]

    // The nearest pile worth a walk: one that pays for the cheapest payable pad (with the
    // purse), or else one of kWorthATripCash or more.
    static std::unique_ptr<Chore> ChooseWorthATrip(ChoreContext& ctx);
    // The nearest pile with any cash.
    static std::unique_ptr<Chore> ChooseAny(ChoreContext& ctx);

    CollectCashChore(const Spot& spot, double now, economy::ResourceStack* pile);

    const char* Name() const override { return kName; }
    const platform::Component* Target() const override;

private:
    static std::unique_ptr<Chore> Choose(ChoreContext& ctx, int minimum);
    bool Done(const ChoreContext& ctx) override;

    platform::Ref<economy::ResourceStack> pile_;
};

}  // namespace bistro::autoplay
