#pragma once
// Checking customers out: standing at a register without a cashier while its line waits,
// for as long as the line moves.
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::customers {
class Register;
}  // namespace bistro::customers

namespace bistro::autoplay {

class CheckOutChore final : public Chore {
public:
    static constexpr const char* kName = "check customers out";
    // Standing at the register this long with the same customer at the head of the line
    // (nobody paying): the cook gives up on it.
    static constexpr double kRegisterWaitSeconds = 15.0;  // seconds [Limit: > 0]

    // The first register (scene order) with customers in line and no cashier.
    static std::unique_ptr<Chore> Choose(ChoreContext& ctx);

    CheckOutChore(const Spot& spot, double now, customers::Register* reg);

    const char* Name() const override { return kName; }
    const platform::Component* Target() const override;

private:
    bool Done(const ChoreContext& ctx) override;

    platform::Ref<customers::Register> register_;
    platform::Ref<platform::Component> waitingFor_;  // the head of the line when last seen
};

}  // namespace bistro::autoplay
