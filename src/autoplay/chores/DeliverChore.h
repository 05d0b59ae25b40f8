#pragma once
// Bringing ingredients: everything in hand that a waiting station's trays take, in one
// delivery.
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {
class CookingTable;
}  // namespace bistro::kitchen

namespace bistro::autoplay {

struct StationNeed;

class DeliverChore final : public Chore {
public:
    static constexpr const char* kName = "bring ingredients";
    // Standing at the station this long ends the delivery even if the trays took nothing.
    static constexpr double kStandSeconds = 3.0;  // seconds [Limit: > 0]

    // The station, when it cannot run, its dish is needed and a tray with room takes
    // something in hand.
    static std::unique_ptr<Chore> ChooseAt(ChoreContext& ctx, const StationNeed& need);

    DeliverChore(const Spot& spot, double now, kitchen::CookingTable* table);

    const char* Name() const override { return kName; }
    const platform::Component* Target() const override;

private:
    bool Done(const ChoreContext& ctx) override;

    platform::Ref<kitchen::CookingTable> table_;
};

}  // namespace bistro::autoplay
