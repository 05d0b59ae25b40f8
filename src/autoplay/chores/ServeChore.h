#pragma once
// Serving: the dishes in hand onto the nearest serving table of that dish with room.
#include <memory>

#include "autoplay/chores/Chore.h"
#include "platform/core/Handle.h"

namespace bistro::customers {
class DishTable;
}  // namespace bistro::customers

namespace bistro::autoplay {

class ServeChore final : public Chore {
public:
    static constexpr const char* kName = "serve";
    // Standing at the serving table this long ends the chore even with dishes in hand.
    static constexpr double kStandSeconds = 4.0;  // seconds [Limit: > 0]

    // The nearest serving table with room for a dish in hand.
    static std::unique_ptr<Chore> Choose(ChoreContext& ctx);

    ServeChore(const Spot& spot, double now, customers::DishTable* table);

    const char* Name() const override { return kName; }
    const platform::Component* Target() const override;

private:
    bool Done(const ChoreContext& ctx) override;

    platform::Ref<customers::DishTable> table_;
};

}  // namespace bistro::autoplay
