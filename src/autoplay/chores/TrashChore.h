#pragma once
// Throwing away: hands full of what nothing takes go into the trash can.
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {
class TrashCan;
}  // namespace bistro::kitchen

namespace bistro::autoplay {

class TrashChore final : public Chore {
public:
    static constexpr const char* kName = "throw away";
    // Standing at the can this long ends the chore even with something in hand.
    static constexpr double kStandSeconds = 4.0;  // seconds [Limit: > 0]

    // The first trash can, when no hand is free and no plates are in hand (plates on top
    // would block the bin). Coming after every other chore, full hands here are hands that
    // nothing else takes.
    static std::unique_ptr<Chore> Choose(ChoreContext& ctx);

    TrashChore(const Spot& spot, double now, kitchen::TrashCan* can,
               const platform::Component* dropAt);

    const char* Name() const override { return kName; }
    // Where things go in (the can's transfer, else the can).
    const platform::Component* Target() const override;
    kitchen::TrashCan* Can() const;

private:
    bool Done(const ChoreContext& ctx) override;

    platform::Ref<kitchen::TrashCan> can_;
    platform::Ref<platform::Component> dropAt_;
};

}  // namespace bistro::autoplay
