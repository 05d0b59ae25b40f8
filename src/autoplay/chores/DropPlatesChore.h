#pragma once
// Dropping the dirty plates in hand at a washer with room (only a washer takes plates; a
// bin hands them back).
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {
class DishWasher;
}  // namespace bistro::kitchen

namespace bistro::autoplay {

class DropPlatesChore final : public Chore {
public:
    static constexpr const char* kName = "drop plates";
    // Standing at the washer this long ends the chore even with plates in hand.
    static constexpr double kStandSeconds = 5.0;  // seconds [Limit: > 0]

    // The first washer with room, while plates are in hand.
    static std::unique_ptr<Chore> Choose(ChoreContext& ctx);

    DropPlatesChore(const Spot& spot, double now, kitchen::DishWasher* washer,
                    const platform::Component* dropAt);

    const char* Name() const override { return kName; }
    // Where the plates go in (the washer's transfer, else the washer).
    const platform::Component* Target() const override;
    kitchen::DishWasher* Washer() const;

private:
    bool Done(const ChoreContext& ctx) override;

    platform::Ref<kitchen::DishWasher> washer_;
    platform::Ref<platform::Component> dropAt_;
};

}  // namespace bistro::autoplay
