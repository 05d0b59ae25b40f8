#pragma once
// Clearing plates: picking up what customers left at a dining table's free seats, while a
// washer has room for it.
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::customers {
class DiningTable;
}  // namespace bistro::customers

namespace bistro::autoplay {

class ClearPlatesChore final : public Chore {
public:
    static constexpr const char* kName = "clear plates";
    // Standing at the table this long ends the chore even with plates left.
    static constexpr double kStandSeconds = 4.0;  // seconds [Limit: > 0]

    // The first dining table (scene order) with a free seat that has something left on it,
    // while a hand is free and a washer has room.
    static std::unique_ptr<Chore> Choose(ChoreContext& ctx);
    // The same, only while no seat is free: customers wait for a seat.
    static std::unique_ptr<Chore> ChooseWhenNoSeatIsFree(ChoreContext& ctx);

    ClearPlatesChore(const Spot& spot, double now, customers::DiningTable* table);

    const char* Name() const override { return kName; }
    const platform::Component* Target() const override;

private:
    bool Done(const ChoreContext& ctx) override;

    platform::Ref<customers::DiningTable> table_;
};

}  // namespace bistro::autoplay
